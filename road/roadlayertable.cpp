#include "roadlayertable.h"

#include "layerlimits.h"
#include "messagenumber.h"
#include "noyau5interfacecode.h"
#include "noyau5layertable.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The texts this file shows, under their context in the English catalogue; a struct, since the translation tool
// files a text by the class its call names.
struct LayerTableTexts
{
    Q_DECLARE_TR_FUNCTIONS(RoadLayerTable)
};

} // namespace

QString RoadLayerTable::refusal(const QList<RoadLayerInput> &layers)
{
    if (layers.isEmpty())
        return LayerTableTexts::tr("la structure n'a aucune couche");
    if (layers.size() > ROWS)
        return LayerTableTexts::tr("la structure a %1 couches, le calcul en admet au plus %2")
            .arg(layers.size())
            .arg(ROWS);
    for (int i = 0; i < layers.size(); ++i) {
        const RoadLayerInput &l = layers.at(i);
        const int number = i + 1;
        // A layer given no thickness or no modulus (the frost side makes such layers, the pages take 0 for a value
        // not given) is named with what the user has to give it. The platform's thickness is not used: it is
        // semi-infinite.
        if (i < layers.size() - 1 && l.thickness == 0.0)
            return LayerTableTexts::tr(
                       "la couche %1 a une épaisseur nulle : donnez-lui une épaisseur sur la page Structure")
                .arg(number);
        // A number that is not one (infinite, not a number) or the libraries' mark of a value not given is no value
        // to name: the refusal says what the layer lacks without it.
        if (i < layers.size() - 1 && !(std::isfinite(l.thickness) && l.thickness > 0.0))
            return std::isfinite(l.thickness)
                       ? LayerTableTexts::tr("la couche %1 a une épaisseur invalide (%2 m)")
                             .arg(number)
                             .arg(MessageNumber::held(l.thickness))
                       : LayerTableTexts::tr(
                             "la couche %1 n'a pas d'épaisseur valide : donnez-lui une épaisseur sur la page "
                             "Structure")
                             .arg(number);
        if (l.modulus == 0.0)
            return LayerTableTexts::tr("la couche %1 a un module nul : donnez-lui un module sur la page Structure")
                .arg(number);
        if (!LayerLimits::modulusGiven(l.modulus))
            return LayerTableTexts::tr(
                       "la couche %1 n'a pas de module valide : donnez-lui un module sur la page Structure")
                .arg(number);
        // Above 0.5 an elastic layer has no physical meaning, and no pavement material has a negative ratio: such a
        // value is a typing error.
        if (!(std::isfinite(l.poisson) && l.poisson >= 0.0 && l.poisson <= 0.5))
            return std::isfinite(l.poisson)
                       ? LayerTableTexts::tr("la couche %1 a un coefficient de Poisson hors de [0 ; 0,5] (%2)")
                             .arg(number)
                             .arg(MessageNumber::held(l.poisson))
                       : LayerTableTexts::tr("la couche %1 n'a pas de coefficient de Poisson valide : "
                                             "donnez-lui-en un sur la page Structure")
                             .arg(number);
    }
    return QString();
}

RoadLayerTable::RoadLayerTable(const QList<RoadLayerInput> &layers, int pointsPerLayer)
    : m_columns(5 + pointsPerLayer), m_points(pointsPerLayer), m_layerCount(std::min<int>(layers.size(), ROWS))
{
    m_cells.assign(static_cast<size_t>(ROWS * m_columns), 0.0);
    auto cell = [this](int row, int column) -> double & {
        return m_cells[static_cast<size_t>(row * m_columns + column)];
    };
    double top = 0.0; // depth of the top of the running layer, m
    for (int i = 0; i < m_layerCount; ++i) {
        const RoadLayerInput &l = layers.at(i);
        cell(i, 1) = l.modulus;
        cell(i, 2) = l.poisson;
        if (i == m_layerCount - 1) {
            cell(i, 0) = SEMI_INFINITE_THICKNESS;
            cell(i, 3) = 0.0;
            cell(i, 4) = 1.0;
            cell(i, 5) = top;
            break;
        }
        cell(i, 0) = l.thickness;
        cell(i, 3) = noyau5InterfaceValue(l.interfaceCode);
        cell(i, 4) = pointsPerLayer;
        if (pointsPerLayer == FAST_POINTS) {
            cell(i, 5) = top;
            cell(i, 6) = top + l.thickness;
            top += l.thickness;
        } else {
            // Equal steps accumulated from the top: the bottom of the layer is the running depth after the last step,
            // and the next layer starts there.
            const double step = l.thickness / (pointsPerLayer - 1);
            double depth = top;
            for (int k = 0; k < pointsPerLayer - 1; ++k) {
                cell(i, 5 + k) = depth;
                depth += step;
            }
            cell(i, 5 + pointsPerLayer - 1) = depth;
            top = depth;
        }
    }
}

double **RoadLayerTable::newRows() const
{
    auto **rows = new double *[ROWS];
    for (int i = 0; i < ROWS; ++i) {
        rows[i] = new double[static_cast<size_t>(m_columns)];
        for (int j = 0; j < m_columns; ++j)
            rows[i][j] = value(i, j);
    }
    return rows;
}

void RoadLayerTable::deleteRows(double **rows)
{
    if (!rows)
        return;
    for (int i = 0; i < ROWS; ++i)
        delete[] rows[i];
    delete[] rows;
}
