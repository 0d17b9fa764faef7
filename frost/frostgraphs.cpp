/*
 * Reads the series of a frost result and adds them to a canvas store as curves of five graphs,
 * numbered 0 to 4. A curve carries its whole description in its name, a tab-separated text that
 * Namer puts together from the graph number, the curve's label, the axes, the graph's label and
 * the curve's number. Ordinary curves are numbered from 1, while the single points added for the
 * note have negative numbers. The store is only added to, so emptying it beforehand is up to the
 * caller.
 */
#include "frostgraphs.h"

#include "canvasdata.h"
#include "frostproject.h"
#include "frostresult.h"
#include "layer.h"
#include "messagenumber.h"
#include "structure.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// The texts this file shows, under their context in the English catalogue; a struct, since the translation tool
// files a text by the class its call names.
struct GraphTexts
{
    // Gives the struct a static tr() in the FrostProject context, the same one the AXES entries
    // are marked with. With another context here those entries would no longer find their
    // translations.
    Q_DECLARE_TR_FUNCTIONS(FrostProject)
};

// The axes' titles and units of each graph, after the frost graphs' key "Gel", which the translations keep.
const char *const AXES[] = {
    QT_TRANSLATE_NOOP("FrostProject", "Gel\tQuantité de gel Qpf\t√(°C.h)\tIndice de gel\t°C.j\t"),
    QT_TRANSLATE_NOOP("FrostProject", "Gel\tTemps\tjours\tQuantité de gel\t√(°C.h)\t"),
    QT_TRANSLATE_NOOP("FrostProject", "Gel\tTempérature\t°C\tProfondeur\tm\t"),
    QT_TRANSLATE_NOOP("FrostProject", "Gel\tTemps\tjours\tTempérature\t°C\t"),
    QT_TRANSLATE_NOOP("FrostProject", "Gel\tTemps\tjours\tProfondeur\tm\t")};

// Builds curve names for one fill. The graph labels are copied at construction, so the project
// must have its labels set before fill() is called.
class Namer
{
public:
    Namer(const FrostProject &project, bool forNote) : m_labels(project.graphLabels()), m_forNote(forNote) {}

    // With tabs shown as "/", graph 4, label "X", number 1 and graph label "L" give
    // "4/X/Gel/Temps/jours/Profondeur/m/L/1" when untranslated. The AXES texts end with a tab, so
    // a translation that drops it would merge two fields.
    QString operator()(int graph, const QString &label, int number) const
    {
        QString name =
            QString::number(graph) + QLatin1Char('\t') + label + QLatin1Char('\t') + GraphTexts::tr(AXES[graph]);
        // On screen, graph 0 has one more field ahead of its label, so its later fields sit one
        // place further on than in the note.
        if (graph == 0 && !m_forNote)
            name += GraphTexts::tr("Ia et Is = f(Qpf)") + QLatin1Char('\t');
        // value() gives an empty text when the project has fewer labels than graphs, so the number
        // of fields stays the same.
        return name + m_labels.value(graph) + QLatin1Char('\t') + QString::number(number);
    }

private:
    QStringList m_labels;
    bool m_forNote;
};

QString depthLabel(double depth)
{
    return QStringLiteral("z = ") + MessageNumber::cellFixed(depth, 3) + QStringLiteral(" m");
}

QString two(double value)
{
    return MessageNumber::cellFixed(value, 2);
}

} // namespace

// The result is used without a null test and must exist. For the note, number -1 marks the
// calculated point or axis, -2 the platform and -3 downwards the layer bottoms.
void FrostGraphs::fill(CanvasData *store, const FrostProject &project, bool forNote)
{
    const FrostResult *r = project.getFrostResult();
    const Namer name(project, forNote);
    const QList<double> times = r->getTabJour();

    const QList<double> qpf = r->getQpfTab();
    store->ajouterFonction(name(0, GraphTexts::tr("Ia = (1/Ki)*(Is/A+B)"), 1), qpf, r->getIatmTab());
    store->ajouterFonction(name(0, GraphTexts::tr("Ia simplifié"), 2), qpf, r->getIsimpTab());
    store->ajouterFonction(name(0, GraphTexts::tr("Is = f(Qpf)"), 3), qpf, r->getIsurfTab());
    if (forNote)
        store->ajouterFonction(name(0,
                                    GraphTexts::tr("Point calculé") + QStringLiteral("\n(") + two(r->getQpfVal()) +
                                        QStringLiteral(" √(°C.h) ; ") + two(r->getIatmVal()) + GraphTexts::tr(" °C.j") +
                                        QLatin1Char(')'),
                                    -1),
                               {r->getQpfVal()}, {r->getIatmVal()});

    const int interfaces = r->getQGLen();
    // Curve numbers rise while the interface index falls: with three interfaces, curves 1, 2 and 3
    // read indices 2, 1 and 0. The label and the series must use the same index, or a curve would
    // be shown under another depth.
    for (int k = 1; k <= interfaces; ++k)
        store->ajouterFonction(name(1, depthLabel(r->getInterfaceDepthFromBase(interfaces - k)), k), times,
                               r->getQG(interfaces - k));
    if (forNote)
        store->ajouterFonction(name(1,
                                    GraphTexts::tr("Point calculé") + QStringLiteral("\n(") + two(r->getTimeVal()) +
                                        GraphTexts::tr(" j ; ") + two(r->getQpfVal()) + QStringLiteral(" √(°C.h))"),
                                    -1),
                               {r->getTimeVal()}, {r->getQpfVal()});

    const QList<int> days = r->getDayProfilesZ();
    for (int p = 0; p < r->getNbProfiles(); ++p) {
        // value() yields day 0 instead of reading out of range if there are fewer days than
        // profiles.
        const int day = days.value(p);
        const QString label = QStringLiteral("t = ") + QString::number(day) +
                              (day == 0 ? GraphTexts::tr(" jour") : GraphTexts::tr(" jours"));
        store->ajouterFonction(name(2, label, p + 1), r->getProfileTemperatures(p), r->getProfileDepths(p));
    }

    const int series = r->getTabTetaInterSurfNb();
    // The same reversal as for graph 1, but bounded by the number of temperature series.
    for (int k = 1; k <= series; ++k)
        store->ajouterFonction(name(3, depthLabel(r->getInterfaceDepthFromBase(series - k)), k), times,
                               r->getTabTetaInterSurf(series - k));
    if (forNote)
        store->ajouterFonction(
            name(3, GraphTexts::tr("Axe calculé = ") + two(r->getTimeVal()) + GraphTexts::tr(" jours"), -1),
            {r->getTimeVal()}, {0.0});

    // The store refuses the depth curve when several frost fronts make the list longer than the times.
    const QList<double> depths = r->getTabDepthFrost();
    store->ajouterFonction(name(4, GraphTexts::tr("Profondeur de gel = f(t)"), 1), times, depths);
    if (!forNote)
        return;
    store->ajouterFonction(name(4,
                                GraphTexts::tr("Point calculé") + QStringLiteral("\n(") + two(r->getTimeVal()) +
                                    GraphTexts::tr(" jours ; ") + two(r->getPgelVal()) + QStringLiteral(" m)"),
                                -1),
                           {r->getTimeVal()}, {r->getPgelVal()});
    // Without a structure the note still has its depth curve and calculated point, and loses only
    // the platform and layer markers.
    const Structure *s = project.getStructure();
    if (!s)
        return;
    const double zpf = s->getDepthZpf();
    store->ajouterFonction(name(4, QStringLiteral("Zpf = ") + two(zpf) + QStringLiteral(" m"), -2), {0.0}, {zpf});
    // Starting from zero keeps the limit defined for an empty depth list; the layer markers then
    // all sit at 0.
    double deepest = 0.0;
    for (double d : depths)
        deepest = std::max(deepest, d);
    double bottom = 0.0;
    for (int j = 0; j < s->getLayerNb(); ++j) {
        // Thicknesses add up to the depth of each layer's bottom, which is capped at the deepest
        // frost. Layers of 0.06, 0.20 and 0.50 m with frost down to 0.40 m give markers at 0.06,
        // 0.26 and 0.40, numbered -3, -4 and -5.
        bottom += s->getLayer(j)->getEpaisseur();
        store->ajouterFonction(name(4, s->getLayer(j)->getMateriau(), -3 - j), {0.0}, {std::min(bottom, deepest)});
    }
}
