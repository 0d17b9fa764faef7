// Writes the mechanical part of a road project file: the section of the current ".zmsp" file, or the whole stand-alone
// file of version 1.0, which share their items (string items, keywords ending with a line feed, numbers as text).
#pragma once

class QIODevice;
class StdRoadProject;

class MechSectionWriter
{
public:
    // The section of structure 0, the first load, the traffic, the automatic-Sh flag and the admissible values, at
    // the device's position. False when a write failed.
    static bool writeMech(QIODevice *device, const StdRoadProject &project);

    // The version 1.0 file: its header from the project's texts and dates, then, unless headerOnly, the mechanical
    // data. The file made by headerOnly has no warning pair.
    static bool writeV1(QIODevice *device, const StdRoadProject &project, bool headerOnly);
};
