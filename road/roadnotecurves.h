// The "Courbes 2D" pages of the road calculation note: one landscape page per depth profile of the road curve store,
// the curve on a ruled grid beside a drawing of the structure at the same depth scale. Drawn when bit 7 is set.
#pragma once

#include <QString>

class CalculationNoteHandler;
class CanvasData;
class Structure;

class RoadNoteCurves
{
public:
    explicit RoadNoteCurves(CalculationNoteHandler &handler) : m_h(handler) {}

    void writeSchema(CanvasData *curves, const Structure *structure);

    // Texture picture of a material type name, and the colour (0xRRGGBB, or -1 for none) and label of an interface.
    static QString textureOf(const QString &matType);
    static int interfaceColour(int code);
    static QString interfaceLabel(int code);

private:
    void drawCurve(const CanvasData *curves, int i, double graphWidth, double graphHeight, const Structure *structure);
    void drawStructure(const Structure *structure, int x0, int y0, double graphWidth, double depthScale);

    CalculationNoteHandler &m_h;
};
