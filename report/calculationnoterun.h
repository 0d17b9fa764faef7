// Drives the two passes of a calculation note: a counting pass drawn into a throw-away file, whose last page index
// gives the page total, then the drawing pass into the note's file, which is then opened in the system viewer.
#pragma once

#include <QString>

#include <functional>

class CalculationNoteHandler;
class QObject;

class CalculationNoteRun
{
public:
    // Draws the cover, the sections and the conclusion of one pass; painting has begun on a portrait first sheet.
    using Draw = std::function<void(CalculationNoteHandler &)>;

    // True when the note was written to outputPath. A note that cannot be written is a failure and is not opened.
    static bool generate(const QString &outputPath, const QString &label, int kind, QObject *parent, const Draw &draw);
};
