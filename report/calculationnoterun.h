// Drives the two passes of a calculation note: a counting pass drawn into a throw-away file, whose last page index
// gives the page total, then the drawing pass, whose pages are written to the note's path in one safe write once
// whole; the note is then opened in the system viewer.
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

    // True when the note was written to outputPath. A note that cannot be written is a failure, said with its reason
    // through the writer's last failure; it is not opened, and a file already at outputPath is left as it was.
    static bool generate(const QString &outputPath, const QString &label, int kind, QObject *parent, const Draw &draw);
};
