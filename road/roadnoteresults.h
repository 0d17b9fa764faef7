// The results tables of the road calculation note, drawn on a note handler from one quick calculation: the design
// values (table 0), the stresses (table 1) and the strains (table 2), one block of rows per layer.
#pragma once

#include <QList>
#include <QString>

class CalculationNoteHandler;
class StdRoadResults;
class Structure;

class RoadNoteResults
{
public:
    // Point selection of tables 1 and 2.
    static constexpr int POINT_WHEEL = 0;
    static constexpr int POINT_MIDDLE = 1;
    static constexpr int POINT_BOTH = 2;

    explicit RoadNoteResults(CalculationNoteHandler &handler) : m_h(handler) {}

    // Draws table `table` when its bit (4 + table) is set.
    void writeResultats(const StdRoadResults *result, const Structure *structure, int table, int points);

    // Cell texts: strains to the nearest 0.1, stresses to the nearest 0.001 (halves away from zero), then at most six
    // significant digits.
    static QString strainText(double microStrain);
    static QString stressText(double mpa);
    static QString plainText(double value);
    static QString thicknessText(double metres);
    static QString directionLocation(double direction, double location);
    // Rows of the layer blocks of a quick result of `planes` calculation planes: 2, 2, ..., then 1.
    static QList<int> blockRows(int planes);

private:
    void designHeader(int y, int c);
    void componentHeader(int y, int c, bool stresses);
    void layerCells(int y, int c, int rows, const StdRoadResults *result, const Structure *structure, int block);
    void cell(int x, int y, int w, int h, const QString &text);

    CalculationNoteHandler &m_h;
};
