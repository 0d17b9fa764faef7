// The airfield project's services to its result screens: the damage and line graphs rebuilt from the current grid
// calculation, the design guides and the single-point kernel run.
#include "avion2.h"
#include "aviondb.h"
#include "calculavion.h"
#include "calculgrille.h"
#include "canvasdata.h"
#include "charge.h"
#include "consoletrace.h"
#include "layer.h"
#include "materialdb.h"
#include "mechkernellibrary.h"
#include "noyau5layertable.h"
#include "platform.h"
#include "projetaero.h"
#include "structure.h"

#include <QCoreApplication>

#include <vector>

namespace {
// Every graph is replaced, not refilled: a screen holding the former object fetches the new one after the call.
CanvasData *renewGraph(CanvasData *&graph, QObject *parent)
{
    // Deleting a null graph does nothing, so the first call works like later ones. The pointer
    // comes in by reference, so the project's own member ends up on the new, empty graph.
    delete graph;
    graph = new CanvasData(parent);
    return graph;
}
} // namespace

MaterialDB *ProjetAero::materialDB() const
{
    return m_materialDB;
}

// Recomputes the damages on the current grid, then draws them. Without a grid the graph is still
// renewed, so the screen gets an empty one instead of old curves.
void ProjetAero::initDamageResult()
{
    renewGraph(m_dataDamage, this);
    if (!m_calculGrille)
        return;
    // Has to come before the fill, which only reads the lists the grid holds.
    m_calculGrille->calculateDommages2(1);
    fillDamageGraph();
}

// Redraws from the damages the grid already holds, without computing them again.
void ProjetAero::initDamageResultElem()
{
    renewGraph(m_dataDamage, this);
    if (!m_calculGrille)
        return;
    fillDamageGraph();
}

// Per calculated plane: the two cumulated curves, then each aircraft with and without wander. Damages are the
// abscissas and the lateral positions the ordinates, so the cross-section reads vertically.
void ProjetAero::fillDamageGraph()
{
    // Both callers have checked the grid and renewed the graph by now; this method checks neither,
    // and on a used graph it would append to the old curves.
    const QList<double> y = m_calculGrille->getYDomm();
    const int planes = m_calculGrille->getCalculatedPlans().size();
    const int n = m_avions.size();
    const QString withWander = tr(" dommages avec balayage");
    const QString withoutWander = tr(" dommages sans balayage");
    // Each plane adds a group of 2 + 2n curves. With 3 aircraft that is 8, so the second plane
    // starts at curve 8. largestCumulativeDamage steps by this size and reads the first curve of
    // each group, so the order and the count must change in both places together.
    for (int p = 0; p < planes; ++p) {
        m_dataDamage->ajouterFonction(tr("dommages cumulés avec balayage"), m_calculGrille->getDommCumAB(p), y);
        m_dataDamage->ajouterFonction(tr("dommages cumulés sans balayage"), m_calculGrille->getDommCumSB(p), y);
        for (int i = 0; i < n; ++i) {
            const CalculAvion *avion = m_calculGrille->getCalculAvion(i);
            const QString label = libelleAvion(i);
            // An aircraft without a calculation passes empty abscissas instead of being skipped,
            // since a skip would shift the groups that follow.
            m_dataDamage->ajouterFonction(label + withWander, avion ? avion->getListDommAB(p) : QList<double>(), y);
            m_dataDamage->ajouterFonction(label + withoutWander, avion ? avion->getListDommSB(p) : QList<double>(), y);
        }
    }
}

void ProjetAero::resultDetailLine2DData(const QList<int> &avions, int codeProfil, double coord1, double coord2,
                                        int noCouche, int abscisse, int ordonnee)
{
    // The zero limits and point count are ignored, because the unbounded branch doesn't pass them
    // on.
    fillLineGraph(avions, codeProfil, coord1, coord2, noCouche, abscisse, ordonnee, false, 0.0, 0.0, 0);
}

void ProjetAero::resultDetailLine2DData2(const QList<int> &avions, int codeProfil, double coord1, double coord2,
                                         int noCouche, int abscisse, int ordonnee, double limiteInf, double limiteSup,
                                         int quantPoints)
{
    fillLineGraph(avions, codeProfil, coord1, coord2, noCouche, abscisse, ordonnee, true, limiteInf, limiteSup,
                  quantPoints);
}

void ProjetAero::fillLineGraph(const QList<int> &avions, int codeProfil, double coord1, double coord2, int noCouche,
                               int abscisse, int ordonnee, bool bounded, double limiteInf, double limiteSup,
                               int quantPoints)
{
    renewGraph(m_dataLine, this);
    if (!m_calculGrille)
        return;
    // Column 3 is the distance along the line, which no axis offers; 0 is the coordinate that varies.
    auto column = [codeProfil](int quantity) { return quantity != 0 ? quantity + 3 : codeProfil; };
    for (int j = 0; j < avions.size(); ++j) {
        const int a = avions.at(j);
        const QList<QList<double>> profile =
            bounded ? m_calculGrille->calculateVecteur3(a, codeProfil, coord1, coord2, noCouche, limiteInf, limiteSup,
                                                        quantPoints)
                    : m_calculGrille->calculateVecteur2(a, codeProfil, coord1, coord2, noCouche);
        // For aircraft 2, profile 1, coordinates 0.5 and 0 and layer 3 the key is 2/1/0.5/0/3.
        // Limits and point count are not part of it, and coordinates that agree to six significant
        // digits give the same text.
        const QString key = QString::number(a) + QLatin1Char('/') + QString::number(codeProfil) + QLatin1Char('/') +
                            QString::number(coord1, 'g', 6) + QLatin1Char('/') + QString::number(coord2, 'g', 6) +
                            QLatin1Char('/') + QString::number(noCouche);
        // With codeProfil 1, abscisse 0 reads column 1 and ordonnee 2 reads column 5. A column the
        // profile lacks gives an empty list, not an out-of-range access.
        m_dataLine->ajouterFonction(key, profile.value(column(abscisse)), profile.value(column(ordonnee)));
        m_dataLine->addFctAffich(j);
    }
}

void ProjetAero::openGuide(const QUrl &url)
{
    // The trace is written only when the viewer call reports success; a failure leaves no message
    // here.
    if (Platform::openInViewer(url.toLocalFile()))
        ConsoleTrace::line(QStringLiteral("FICHIER OUVERT"));
}

void ProjetAero::openStructurePDFGuide()
{
    openGuide(m_urlStructureGuide);
}

void ProjetAero::openTrafficPDFGuide()
{
    openGuide(m_urlTraficGuide);
}

void ProjetAero::openRserPDFGuide()
{
    openGuide(m_modeResearch ? m_urlRserResearchGuide : m_urlRserGuide);
}

void ProjetAero::calculerPointFast(Structure *structure, Charge *charge, double distance)
{
    if (!structure || !charge || !m_mechKernel)
        return;
    // The kernel's table has room for 18 layers; a taller structure is not a problem it can take.
    const int n = structure->getLayerNb();
    if (n < 1 || n > Noyau5LayerTable::ROWS)
        return;
    constexpr int COLUMNS = 7;
    // The table is stored column by column with a stride of ROWS, so it keeps its full height even
    // for a short structure: with 18 rows, row 2 of column 1 is at index 20.
    std::vector<double> table(Noyau5LayerTable::ROWS * COLUMNS, 0.0);
    auto cell = [&table](int row, int column) -> double & { return table[column * Noyau5LayerTable::ROWS + row]; };
    double top = 0.0; // m
    for (int i = 0; i < n; ++i) {
        const Layer *layer = structure->getLayer(i);
        const bool last = i == n - 1;
        const double thickness = last ? SEMI_INFINITE_THICKNESS : layer->getEpaisseur();
        const int interface = layer->getInterface();
        cell(i, 0) = thickness;
        cell(i, 1) = layer->getModule();
        cell(i, 2) = layer->getNu();
        // Codes other than 1 and 2 become 0, as does the last layer, which has no layer beneath
        // it.
        cell(i, 3) = last ? 0 : (interface == 1 || interface == 2 ? interface : 0);
        cell(i, 4) = last ? 1 : 2;
        // Depths of top and bottom: thicknesses 0.06 and 0.14 over a last layer give tops 0, 0.06
        // and 0.20, and bottoms 0.06, 0.20 and 0 for the last.
        cell(i, 5) = top;
        cell(i, 6) = last ? 0.0 : top + thickness;
        top += last ? 0.0 : thickness;
    }
    // Sized for the single radial distance passed below: three layers take 24 stress and 36
    // displacement values, with work arrays of equal size.
    std::vector<double> stresses(n * 8, 0.0), stressWork(n * 8, 0.0);
    std::vector<double> displacements(n * 12, 0.0), displacementWork(n * 12, 0.0);
    double radial = distance;
    double radius = charge->getRx();
    int layers = n;
    int radialCount = 1;
    m_mechKernel->callNoyau5(stresses.data(), stressWork.data(), displacements.data(), displacementWork.data(),
                             table.data(), &radial, &radius, &layers, &radialCount);
}
