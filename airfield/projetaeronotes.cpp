// The airfield project's two PDF calculation notes: the design note and the ACR/PCR note.
#include "aerostructuremodel.h"
#include "airfieldnotesections.h"
#include "avion2.h"
#include "calculationnotehandler.h"
#include "calculationnoterun.h"
#include "calculgrille.h"
#include "canvasdata.h"
#include "consoletrace.h"
#include "layer.h"
#include "noteoutputpath.h"
#include "platform.h"
#include "projetaero.h"
#include "structure.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <limits>

namespace {

// The note's path in the project's folder, or empty with the reason traced.
QString notePath(const QString &projectDirectory, const QString &nom)
{
    QString refusal;
    const QString path = NoteOutputPath::newNotePath(Platform::withoutDriveSlash(projectDirectory), nom, &refusal);
    if (path.isEmpty())
        ConsoleTrace::line(QStringLiteral("Note de calcul non écrite : ") + refusal);
    else
        ConsoleTrace::line(QStringLiteral("INITIALISATION DU NOM REUSSITE"));
    return path;
}

} // namespace

double ProjetAero::largestCumulativeDamage(const CanvasData *store, int nbAvions)
{
    // The design is judged on the cumulative damage of the whole traffic with wander, the first curve of each
    // plane's group; the curves without wander and those of single aircraft say how it comes about.
    const int nbFct = store ? store->getNbFct() : 0;
    const int group = 2 + 2 * std::max(nbAvions, 0);
    // A store that does not hold whole groups for this traffic cannot be read by plane: every curve counts.
    const bool grouped = nbFct % group == 0;
    double largest = 0.0;
    for (int i = 0; i < nbFct; i += grouped ? group : 1) {
        for (int j = 0; j < store->getNbP(i); ++j)
            largest = std::max(largest, store->getX(i, j));
    }
    return largest;
}

QString ProjetAero::generateCalculationNote(const QString &nom, const QString &conclusion, bool checkedStructure,
                                            bool checkedTraficAero, bool checkedValeursAdmissibles,
                                            bool checkedResultPAvions, bool checkedCourbes, bool checkedSynt)
{
    const QString date = QDate::currentDate().toString(tr("dd/MM/yyyy"));
    const QString time = QTime::currentTime().toString(tr("hh:mm:ss"));
    const QString path = notePath(m_projectDirectory, nom);
    Structure *structure = m_structures.value(0);
    if (path.isEmpty() || !structure)
        return QString();

    for (int i = 0; i < m_dataDamage->getNbFct(); ++i)
        m_dataDamage->rmvFctAffich(i);
    const bool damageBelowOne = largestCumulativeDamage(m_dataDamage, m_avions.size()) <= 1.0;
    bool userMaterial = false;
    for (int i = 0; i < structure->getLayerNb(); ++i)
        userMaterial = userMaterial || structure->getLayer(i)->getBibNum() >= 5;
    // Before any damage calculation (or after an optimisation) there is no grid: its RseR is then the user's value
    // when the user gives it, else 0.
    const double rser = m_calculGrille ? m_calculGrille->getRseR() : (m_isRserCalculated ? 0.0 : m_userRser);
    // The load the damages were counted with, when one is known: it sets the Kc the criteria print.
    const bool rserKnown = m_calculGrille || !m_isRserCalculated;
    const double lawRser = rserKnown ? rser : std::numeric_limits<double>::quiet_NaN();
    const QList<Avion2 *> avions = m_avions;

    const auto draw = [&](CalculationNoteHandler &h) {
        h.setSectionFlagsAero(checkedStructure, checkedTraficAero, checkedValeursAdmissibles, checkedResultPAvions,
                              checkedCourbes, checkedSynt);
        h.writeCoverPageAero(nom, m_projectAuthor, date, time, m_projectDescriptive, m_projectWarning, damageBelowOne,
                             userMaterial);
        AirfieldNoteSections sections(h);
        if (checkedTraficAero || checkedStructure || checkedValeursAdmissibles) {
            sections.writeStructureAero(structure);
            ConsoleTrace::line(QStringLiteral("WRITE CRITERES"));
            sections.writeCriteres(structure, lawRser);
            ConsoleTrace::line(QStringLiteral("WRITE TRAFIC"));
            sections.writeTraficAero(avions, m_avionDB, m_periodeCalcul);
        }
        if (checkedSynt || checkedCourbes || checkedResultPAvions) {
            ConsoleTrace::line(QStringLiteral("WRITE RESULTS"));
            sections.writeResultsAero(m_dataDamage, structure);
            ConsoleTrace::line(QStringLiteral("WRITE SYNTHESE"));
            sections.writeSynthese(m_dataDamage, avions, m_avionDB, structure, m_isRserCalculated, rser,
                                   m_verifStatique);
        }
        ConsoleTrace::line(QStringLiteral("WRITE CONCLUSION"));
        h.setPortrait();
        h.nextPage();
        h.writeConclusion(conclusion);
    };
    if (!CalculationNoteRun::generate(path, m_myVersion, CalculationNoteHandler::KIND_AIRFIELD, this, draw))
        return QString();
    return path;
}

QString ProjetAero::generateCalculationNotePCR(const QString &nom, const QString &conclusion, bool checkedStructure,
                                               bool checkedTraficAero, bool checkedValeursAdmissibles,
                                               bool checkedResultPAvions)
{
    const QString date = QDate::currentDate().toString(tr("dd/MM/yyyy"));
    const QString time = QTime::currentTime().toString(tr("hh:mm:ss"));
    const QString path = notePath(m_projectDirectory, nom);
    Structure *structure = m_structures.value(0);
    if (path.isEmpty() || !structure)
        return QString();
    const Layer *platform = structure->getLayer(structure->getLayerNb() - 1);
    const double platformModulus = platform ? platform->getModule() : 0.0;
    const QList<Avion2 *> avions = m_avions;
    const QList<Avion2 *> admissible = m_avionsAdm;
    // Every aircraft's ACR at its mass on the structure's subgrade, however and wherever it was added.
    const int category = AeroStructureModel::indexCategorieFor(platformModulus);
    for (Avion2 *a : avions + admissible)
        a->calculateAcr(category);

    const auto draw = [&](CalculationNoteHandler &h) {
        h.setSectionFlagsAero(checkedStructure, checkedTraficAero, checkedValeursAdmissibles, checkedResultPAvions,
                              false, false);
        h.writeCoverPagePCR(nom, m_projectAuthor, date, time, m_projectDescriptive, m_projectWarning);
        AirfieldNoteSections sections(h);
        if (checkedValeursAdmissibles || checkedStructure) {
            sections.writeStructureAero(structure);
            ConsoleTrace::line(QStringLiteral("WRITE CRITERES"));
            sections.writeCriteres(structure);
        }
        if (checkedResultPAvions || checkedTraficAero) {
            ConsoleTrace::line(QStringLiteral("WRITE TRAFIC PCR"));
            sections.writeTraficPCR(avions, m_avionDB, m_periodeCalcul, m_valuePCR, platformModulus, m_ddvr,
                                    m_pcrRatingNote);
            ConsoleTrace::line(QStringLiteral("WRITE TRAFIC ADM PCR"));
            // The admissible traffic's own residual life: the one the rating window computed with it.
            sections.writeTraficAdmPCR(admissible, m_avionDB, m_periodeCalcul, m_ddvrAdm);
        }
        ConsoleTrace::line(QStringLiteral("WRITE CONCLUSION"));
        h.setPortrait();
        h.nextPage();
        h.writeConclusion(conclusion);
    };
    if (!CalculationNoteRun::generate(path, m_myVersion, CalculationNoteHandler::KIND_AIRFIELD, this, draw))
        return QString();
    return path;
}
