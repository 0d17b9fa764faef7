/*
 * Output path, date, project data and dropped values are all settled first; the page drawing is
 * then packed into one lambda that CalculationNoteRun::generate runs. The lambda only reads what
 * was prepared, so its passes lay out the same content and the page count holds for the written
 * file. An empty path from either the naming step or the run ends as an empty return value.
 */
#include "roadcalculationnote.h"

#include "admissibleledger.h"
#include "calculationnotehandler.h"
#include "calculationnoterun.h"
#include "consoletrace.h"
#include "noteoutputpath.h"
#include "roadnotecurves.h"
#include "roadnotedata.h"
#include "roadnoteresults.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

QString RoadCalculationNote::generate(StdRoadProject &project, const QString &name, const QString &conclusion,
                                      const Sections &sections)
{
    QString refusal;
    // Asked for before any calculation, so a refused name costs no computing and leaves the
    // project's results untouched.
    const QString path = NoteOutputPath::newNotePath(project.getProjectDir(), name, &refusal);
    if (path.isEmpty()) {
        ConsoleTrace::line(QStringLiteral("Note de calcul non écrite : ") + refusal);
        return QString();
    }
    // Both texts are taken once, outside the lambda: read inside it, the time could differ between
    // the counting pass and the file.
    const QString dateText = QDate::currentDate().toString(QCoreApplication::translate("StdRoadProject", "dd/MM/yyyy"));
    const QString timeText = QTime::currentTime().toString(QCoreApplication::translate("StdRoadProject", "hh:mm:ss"));

    project.calculateHeavy(0, 0);
    project.update2DData();
    Structure *structure = project.getStruct(0);
    const StdRoadResults *fastResult = project.getFastResult(0);
    const Sections s = sections;
    // The values dropped since their calculation, with the inputs that changed: the note says why their cells are
    // empty, as the pages do.
    QHash<int, QStringList> dropped;
    // The key is the layer's index from 0, and a layer that lost nothing has no entry. Without a
    // structure the loop does not run and the map stays empty.
    for (int i = 0; structure && i < structure->getLayerNb(); ++i) {
        const QStringList changed = project.admissibleLedger()->droppedFor(structure->getLayer(i));
        if (!changed.isEmpty())
            dropped.insert(i, changed);
    }

    // Captures by reference, so it must not be kept beyond this call.
    const auto draw = [&](CalculationNoteHandler &h) {
        // The curves flag goes last here but stands fifth in Sections; all are bool, so a swapped
        // pair would compile unnoticed.
        h.setSectionFlags(s.structure, s.chargement, s.trafic, s.valeursAdmissibles, s.dimensionnement, s.contraintes,
                          s.deformations, s.courbes);
        h.writeCoverPage(name, project.getProjectAuthor(), dateText, timeText, project.getProjectDescriptive(),
                         project.getProjectWarning());
        // One chosen section opens the page and all four writers run: with trafic alone, the
        // choice among them is carried only by the flags given to the handler.
        if (s.structure || s.chargement || s.trafic || s.valeursAdmissibles) {
            h.setPortrait();
            h.nextPage();
            RoadNoteData data(h);
            data.writeStructure(structure);
            data.writeChargement(project.getJumelage(0));
            data.writeTrafic(project.getTraficRoutier());
            data.writeValeursAdmissibles(structure, dropped);
        }
        if (s.dimensionnement || s.contraintes || s.deformations) {
            h.setLandscape();
            h.nextPage();
            h.writeSection(CalculationNoteHandler::tr("RÉSULTATS"));
            RoadNoteResults results(h);
            for (int t = 0; t < 3; ++t) {
                ConsoleTrace::line(QStringLiteral("RÉSULTATS %1").arg(t));
                // Without a quick calculation there is nothing to tabulate: the tables are left out.
                results.writeResultats(fastResult, structure, t, RoadNoteResults::POINT_BOTH);
            }
        }
        RoadNoteCurves(h).writeSchema(project.get2DData(), structure);
        h.setPortrait();
        h.nextPage();
        h.writeConclusion(conclusion);
    };
    if (!CalculationNoteRun::generate(path, project.getProjectVersion(), CalculationNoteHandler::KIND_ROAD, &project,
                                      draw))
        return QString();
    return path;
}
