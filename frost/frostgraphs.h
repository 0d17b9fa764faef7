// Turns the series of the last frost calculation into the named curves of the five result graphs, for the screen
// and, with the picked points, the platform line and the layer bottoms, for the calculation note.
#pragma once

class CanvasData;
class FrostProject;

class FrostGraphs
{
public:
    static void fill(CanvasData *store, const FrostProject &project, bool forNote);
};
