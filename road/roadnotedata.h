// The data sections of the road calculation note, drawn on a note handler: the structure table, the wheel load, the
// heavy traffic and the admissible values of the verified layers. Each draws only when its section bit is set.
#pragma once

#include "messagenumber.h"

#include <QHash>
#include <QString>
#include <QStringList>

class AVStdRoad;
class CalculationNoteHandler;
class Jumelage;
class Structure;
class TraficRoutier;

class RoadNoteData
{
public:
    explicit RoadNoteData(CalculationNoteHandler &handler) : m_h(handler) {}

    void writeStructure(const Structure *structure); // bit 0
    void writeChargement(const Jumelage *load);      // bit 1
    void writeTrafic(const TraficRoutier *trafic);   // bit 2
    // `dropped`: by layer index, the inputs whose change dropped the layer's value since it was calculated; the
    // table says the value was withdrawn and why instead of leaving its cell empty.
    void writeValeursAdmissibles(const Structure *structure, const QHash<int, QStringList> &dropped = {}); // bit 3

    // Numbers as the note prints them, in the decimal mark of the language it is written in.
    static QString g6(double value) { return MessageNumber::marked(QString::number(value, 'g', 6)); }
    static QString f(double value, int decimals) { return MessageNumber::cellFixed(value, decimals); }

private:
    void structureHeader(int y);
    void admissibleHeader(int y);
    void admissibleParameters(int index, int critere, const AVStdRoad *av);
    void paragraph(const QString &text);
    static QString riskText(const AVStdRoad *av);

    CalculationNoteHandler &m_h;
};
