// Reads the mechanical part of a road project file: the section of the current ".zmsp" file or the whole stand-alone
// file of version 1.0, which share their items. The items are first read into plain values and checked to the end of
// the section; only a complete reading is then applied to the project, which replaces its structure 0 and takes the
// load, traffic and admissible values found.
#pragma once

#include "mechsectiondata.h"

#include <QString>
#include <QStringList>

class QIODevice;
class StdRoadProject;
class Structure;

class MechSectionReader
{
public:
    enum class Dialect { Mech, V1 };
    // Read and CannotOpen are the codes of the operations; Damaged is a file that ends inside a block or the section,
    // holds an item that cannot be decoded or a count larger than its data.
    enum Result { Read = 0, CannotOpen = 1, Damaged = 4 };

    // Largest project file read: a road project holds a few kilobytes.
    static constexpr qint64 MAX_FILE_BYTES = 16 * 1024 * 1024;
    // Most layers a structure of the file may announce.
    static constexpr int MAX_LAYERS = 64;
    // The key of a layer block whose value names the values typed on the layer, separated by spaces.
    static constexpr const char *TYPED_KEY = "SaisiesStructure\n";

    // Reads the items of device from its position. currentLoadOption is the option of the project's first load: the
    // load values are taken only while the option in force is not 0. A value the writer cannot have written (a text
    // where a number belongs, a thickness or a modulus no page takes) makes the file Damaged, and refusal (when
    // given) says which; it is empty for any other outcome.
    static int parse(QIODevice *device, Dialect dialect, int currentLoadOption, MechSectionData &data,
                     QString *refusal = nullptr);
    static int parseFile(const QString &path, Dialect dialect, int currentLoadOption, MechSectionData &data,
                         QString *refusal = nullptr);

    // Applies a complete reading: structure 0 is replaced, the load, traffic, flags and (version 1.0) project texts
    // take the values found. With Dialect::Mech, a layer from a user library is kept only when userLibLoaded and a
    // library of its name is loaded; any other becomes a layer without library that keeps its values, said in
    // `detached` (when given), one line each.
    static void apply(StdRoadProject &project, const MechSectionData &data, Dialect dialect, bool userLibLoaded,
                      QStringList *detached = nullptr);

    // The admissible value of every checked layer of s, calculated from the inputs its record holds, as a reading of
    // the file gives them: S_h from the base-course height where it comes from there.
    static void calculateChecked(const StdRoadProject &project, Structure *s);

    // The user-library path named in the file: Read with the path in library (empty when the file names none), or the
    // failure code.
    static int findUserLibrary(const QString &path, QString &library);
};
