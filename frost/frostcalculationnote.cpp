// The frost calculation note of a frost project: the cover, the text sections, the graph pages and the conclusion,
// drawn twice (a counting pass, then the file) from the results of the last calculation as they stand.
#include "calculationnotehandler.h"
#include "calculationnoterun.h"
#include "canvasdata.h"
#include "consoletrace.h"
#include "frostnotegraphs.h"
#include "frostnotesections.h"
#include "frostproject.h"
#include "frostresult.h"
#include "frostverdict.h"
#include "layer.h"
#include "mirtdolvemodel.h"
#include "noteoutputpath.h"
#include "qpf.h"
#include "specialmodel.h"
#include "structure.h"
#include "wallclock.h"

#include <QDateTime>

namespace {

// Flattens the Qpf into the plain values the note's Qpf section prints. It leaves eReason at its
// default: the caller fills it in, and only for an automatic e.
FrostNoteSections::QpfData qpfData(const Qpf &q, const Structure *structure)
{
    FrostNoteSections::QpfData d;
    d.config = q.getConfigPlatForm();
    d.qpf = q.getQpf();
    d.qm = q.getQm();
    d.qg = q.getQg();
    d.qng = q.getQng();
    d.e = q.getE();
    d.hn = q.getHn();
    d.hp = q.getHp();
    d.an = q.getAn();
    d.ap = q.getAp();
    d.pSGp = q.getPSGp();
    d.pSGt = q.getPSGT();
    d.matSGn = q.getMatSGnTxt();
    d.matSGp = q.getMatSGpTxt();
    d.heavyRoadWay = q.getIsHeavyRoadWay();
    d.eAutomatic = q.getECalculAuto();
    d.eOriginKnown = q.getEOriginKnown();
    d.eLayer = q.getIndiceCouchePourCalculerE();
    d.eCriterion = q.getIndiceCriterePourCalculerE();
    // A null structure, a negative layer index or a null layer all leave eLayerName at its
    // default, so the layer name is an optional part of the data.
    const Layer *layer = structure && d.eLayer >= 0 ? structure->getLayer(d.eLayer) : nullptr;
    if (layer)
        d.eLayerName = layer->getMateriau();
    return d;
}

// Copies the functions of the store point by point, in store order, so the drawing works on its
// own list and not on the CanvasData. A null store gives an empty list.
QList<FrostNoteGraphs::Curve> curvesOf(const CanvasData *store)
{
    QList<FrostNoteGraphs::Curve> curves;
    if (!store)
        return curves;
    for (int i = 0; i < store->getNbFct(); ++i) {
        FrostNoteGraphs::Curve c;
        c.name = store->getNomFct(i);
        c.unit = store->getUnit(i);
        for (int j = 0; j < store->getNbP(i); ++j) {
            c.x.append(store->getX(i, j));
            c.y.append(store->getY(i, j));
        }
        curves.append(c);
    }
    return curves;
}

} // namespace

// Returns the path of the written note, or an empty string when no file name could be had or the
// writing failed. The checkboxes choose the sections, and the lib texts are the graph labels.
// m_qpf and m_frostResult are used without a null test, so both must exist before the call;
// m_mirtDolveModel must too as soon as a text section is ticked.
QString FrostProject::generateFrostCalculationNote(const QString &conclusion, bool bcChkdStruct, bool bcChkdModTemp,
                                                   bool bcChkdMeteo, bool bcChkdQpf, bool bcChkdValCalc,
                                                   bool bcChkdVerif, bool bcChkdGraph1, bool bcChkdGraph2,
                                                   const QString &lib5Gel, const QString &lib6Gel,
                                                   const QString &lib7Gel, const QString &lib8Gel)
{
    Q_UNUSED(lib8Gel); // its graph is printed as two pages with fixed titles
    // The note prints the Qpf of the structure as it is.
    followAutomaticE();
    ConsoleTrace::line(QStringLiteral("Note de calcul gel : ") + m_name + QStringLiteral(" / ") + m_author +
                       QStringLiteral(" / configuration ") + QString::number(m_qpf->getConfigPlatForm()) +
                       QStringLiteral(" / version ") + m_version);
    // The clock is read once, so the date and the time on the cover belong to the same instant,
    // even around midnight. Both formats go through tr(), which lets a translation reorder them.
    const QDateTime now = WallClock::now();
    const QString dateText = now.date().toString(tr("dd/MM/yyyy"));
    const QString timeText = now.time().toString(tr("hh:mm:ss"));
    const QString base = tr("Note_de_calcul_Gel_") + getCurrentDate() + QLatin1Char('_') + getCurrentHour();
    QString refusal;
    // The path is settled before any label is stored or curve gathered. On a refusal the reason
    // goes to the trace only, and the caller just sees the empty string.
    const QString path = NoteOutputPath::newNotePath(m_projectDirectory, base, &refusal);
    if (path.isEmpty()) {
        ConsoleTrace::line(QStringLiteral("Note de calcul gel non écrite : ") + refusal);
        return QString();
    }

    // The position in this list is the graph number, 0 to 4, under which the curves of FrostGraphs
    // are named. The first three labels come from the caller, the last two are fixed.
    m_graphLabels = QStringList{lib5Gel, lib6Gel, lib7Gel, tr("θz = f(t)"), tr("Profondeur de gel = f(t)")};
    // One flag per label, in the same order. bcChkdGraph2 stands twice because that one checkbox
    // covers the last two graphs. The loop runs over the labels and indexes this array unchecked,
    // so both must grow together.
    const bool graphs[] = {bcChkdValCalc, bcChkdVerif, bcChkdGraph1, bcChkdGraph2, bcChkdGraph2};
    for (int g = 0; g < m_graphLabels.size(); ++g)
        ConsoleTrace::line(QStringLiteral("Libelle graphe %1 : ").arg(g + 1) + m_graphLabels.at(g) +
                           (graphs[g] ? QStringLiteral(" a tracer") : QStringLiteral(" RIEN a tracer")));
    update2DDataForNote();
    // The curves are copied once, ahead of the drawing, so both passes draw the same points and
    // arrive at the same pages.
    const QList<FrostNoteGraphs::Curve> curves = curvesOf(m_noteGraphData);

    Structure *structure = getStructure();
    FrostNoteSections::QpfData qpf = qpfData(*m_qpf, structure);
    // The note says of the automatic e what the Qpf page says.
    if (qpf.eAutomatic) {
        // Empty messages are removed before joining, so a single message gets no stray line break:
        // "" and "b" give "b", while "a" and "b" give two lines. With both empty the reason is
        // empty.
        QStringList reasons{getELayerNote(), getEMessage()};
        reasons.removeAll(QString());
        qpf.eReason = reasons.join(QLatin1Char('\n'));
    }
    FrostNoteSections::Result result;
    result.qpf = m_frostResult->getQpfVal();
    result.time = m_frostResult->getTimeVal();
    result.depth = m_frostResult->getPgelVal();
    result.ia = m_frostResult->getIatmVal();
    // A negative Qpf marks a value that could not be computed; zero still counts as computable.
    // The test reads the Qpf object's value, not the one of the frost result.
    result.qpfComputable = qpf.qpf >= 0.0;
    // The whole series of times, Qpf and air indices are handed over together with the Qpf
    // reached, and the findings on the end of the run are copied into the result for the section
    // on frost results.
    const FrostVerdict::RunEnd end = FrostVerdict::runEnd(m_frostResult->getTabJour(), m_frostResult->getQpfTab(),
                                                          m_frostResult->getIatmTab(), result.qpf);
    result.beyondRun = end.beyond;
    result.lastQpf = end.qpf;
    result.lastTime = end.time;
    result.lastIa = end.ia;
    result.risingRun = end.rising;
    const bool anyText = bcChkdStruct || bcChkdModTemp || bcChkdMeteo || bcChkdQpf;
    const bool anyGraph = bcChkdValCalc || bcChkdVerif || bcChkdGraph1 || bcChkdGraph2;

    // The lambda captures the locals by reference, so it may only be called while this method is
    // running. Since it is drawn more than once, it must stay free of side effects on the project:
    // a pass that changed a value would make the next one differ from the count.
    const auto draw = [&](CalculationNoteHandler &h) {
        h.setSectionFlags(bcChkdStruct, bcChkdModTemp, bcChkdMeteo, bcChkdQpf, bcChkdValCalc, bcChkdVerif, bcChkdGraph1,
                          bcChkdGraph2);
        h.setPlatformConfig(qpf.config);
        h.writeCoverPage(m_name, m_author, dateText, timeText, m_descriptive, m_warning);
        // One ticked text box is enough to call all five section writers. The single choices
        // travel only through setSectionFlags(), which is why the flags are set before anything is
        // written.
        if (anyText) {
            h.setPortrait();
            h.nextPage();
            FrostNoteSections sections(h);
            sections.writeStructureFrost(structure);
            sections.writeModelTemp(m_isSpecialModel ? 1 : 0);
            // The index is computed with the special hypotheses' A and B when they are in use: the note says those.
            const bool special = m_isSpecialModel && m_specialModel;
            // The standard model's A is passed in either case, with the special A and B beside it.
            // The conditionals also keep a null m_specialModel from being read; 0.0 then merely
            // fills the place.
            sections.writeMeteo(m_mirtDolveModel->getA(), m_ki, m_meteoStationName, m_meteoIRType, m_meteoIRVal,
                                special, special ? m_specialModel->getA() : 0.0,
                                special ? m_specialModel->getB() : 0.0);
            sections.writeQpf(qpf);
            sections.writeFrostResults(result, m_meteoStationName, m_meteoIRVal);
        }
        if (anyGraph) {
            h.startPage();
            FrostNoteGraphs(h).writeSchemaGroupe(curves, CalculationNoteHandler::KIND_FROST);
        }
        // The conclusion gets a portrait page of its own whatever was ticked, so with no box
        // ticked the note consists of the cover and the conclusion.
        h.setPortrait();
        h.nextPage();
        h.writeConclusion(conclusion);
    };
    const bool written = CalculationNoteRun::generate(path, m_version, CalculationNoteHandler::KIND_FROST, this, draw);
    ConsoleTrace::line(QStringLiteral("generateFrostCalculationNote (FIN)"));
    return written ? path : QString();
}
