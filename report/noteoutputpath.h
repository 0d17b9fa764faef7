// Where a calculation note is written: a file name made from the user's text that can only name a file inside the
// project's folder, and never the name of a note already there.
#pragma once

#include <QString>

class NoteOutputPath
{
public:
    // The user's text made safe as a file base name: separators, "..", control characters and leading dots removed,
    // surrounding spaces trimmed. Empty when nothing usable is left.
    static QString safeBaseName(const QString &userText);

    // The path of a new note "<base>.pdf" in projectDir, base being the safe form of the user's text; when that file
    // exists, "<base>_2.pdf", "<base>_3.pdf", ... Empty, with the reason in *error, when the folder is not an existing
    // absolute folder or nothing usable is left of the name.
    static QString newNotePath(const QString &projectDir, const QString &userText, QString *error = nullptr);
};
