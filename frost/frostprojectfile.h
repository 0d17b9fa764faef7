// The stand-alone frost project file of the first version (".zmgp"): the project texts and dates, Kcr, then the
// structure, the admissible frost quantity and the special temperature model as in the frost part of the road project
// file.
// Written whole or not at all; read whole into a record and applied only when complete.
#pragma once

#include <QString>

class FrostProject;

class FrostProjectFile
{
public:
    enum Result { Read = 0, CannotOpen = 1, Damaged = 4 };

    // The head only (file and version marks, project texts and dates); false when the file was not written.
    static bool writeHead(const FrostProject &project, const QString &path);
    // The whole project; false when the file was not written.
    static bool write(const FrostProject &project, const QString &path);
    // Reads the file into project: the structure, the special model and Kcr are replaced by what the file holds, the
    // fields absent from the file (Ki, the weather choice, Kcr in a file written before it was kept) are kept. On
    // failure the project is untouched; refusal (when given) says why a value was refused, and is empty otherwise.
    static int read(FrostProject &project, const QString &path, QString *refusal = nullptr);
};
