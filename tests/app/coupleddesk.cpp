/*
 * Fills a session with a road project, a frost project or both, then attaches the structure
 * models, the coupling and the library browser to it. Both constructors prepare the session first
 * and end in showWindow(), which takes the projects and the material database from it. Saving and
 * reopening go through the coupling and report failure as text.
 */
#include "coupleddesk.h"

#include "frostproject.h"
#include "jumelage.h"
#include "stdroadproject.h"
#include "structure.h"
#include "traficroutier.h"

#include <cmath>

CoupledDesk::CoupledDesk(const QString &folder, Setup setup) : m_folder(folder)
{
    if (setup != Setup::FrostAlone) {
        m_session.createStdRoadProject();
        road()->addNewJumelage();
        road()->setProjectName(QStringLiteral("suite"));
        m_session.setMdrProjectUrl(projectUrl());
        // Emptied first, so that the structure added next is number 0, the one structure()
        // returns.
        road()->clearStructureList();
        road()->addNewStructure();
        structure()->initMStruct();
        road()->getJumelage(0)->initCharge();
        road()->getTraficRoutier()->initTrafic();
    }
    if (setup != Setup::RoadAlone) {
        m_session.createFrostProject();
        frostProject()->initDefaultStruct();
    }
    // Set before showWindow(), so that windowOpened() runs on a session already uncoupled.
    if (setup == Setup::Uncoupled)
        m_session.setCouplingMG(0);
    showWindow();
}

CoupledDesk::CoupledDesk(const QString &folder, const QUrl &file) : m_folder(folder)
{
    m_session.createStdRoadProject();
    m_session.createFrostProject();
    // A failed opening does not stop the window being shown: the caller has to check opened().
    m_opened = m_session.openSTDRFF(file, 1);
    showWindow();
}

// The road design window, its mechanical window, and what it does with the structure both sides share.
void CoupledDesk::showWindow()
{
    m_roadModel.setMaterialDB(db());
    m_roadModel.setProject(road());
    m_frostModel.setMaterialDB(db());
    m_frostModel.setProject(frostProject());
    m_coupling.setSession(&m_session);
    // A side without its project has no rows for the window to work on.
    if (road())
        m_coupling.setRoadModel(&m_roadModel);
    if (frostProject())
        m_coupling.setFrostModel(&m_frostModel);
    m_browser.setMaterialDB(db());
    // Comes last, once the session and the models are in place.
    m_coupling.windowOpened();
}

Structure *CoupledDesk::structure() const
{
    return road() ? road()->getStruct(0) : nullptr;
}

double CoupledDesk::freshE(int criterion)
{
    // A temporary project over the desk's own structure. That structure is dereferenced below, so
    // a road project is required.
    FrostProject fresh;
    fresh.setMaterialDB(db());
    fresh.setMechKernelLibrary(m_session.mechKernelLibrary());
    fresh.setStructure(structure());
    fresh.calculateE(structure(), structure()->getIndexLayerE(), criterion);
    // The last of the getEn() values, rounded to three decimals: 0.2347 becomes 234.7, then 235,
    // and returns as 0.235.
    return fresh.getEFound() ? std::round(fresh.getEl(fresh.getEn() - 1) * 1000.0) / 1000.0 : -1.0;
}

QUrl CoupledDesk::projectUrl() const
{
    return QUrl::fromLocalFile(m_folder + QStringLiteral("/suite.zmsp"));
}

QStringList CoupledDesk::loadUserLibrary(const QUrl &file)
{
    const QString said = m_browser.loadUserLibrary(file, false);
    // The browser's flag decides, not its text, which only gives the reason for a refusal.
    if (!m_browser.lastLoadFilled())
        return {QStringLiteral("refused: ") + said};
    // The window's handler of a loaded library; what it then says of the layers is the notice it shows.
    m_coupling.userLibraryLoaded();
    return m_roadModel.userLayersNotice().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString CoupledDesk::save()
{
    if (m_coupling.saveProject(projectUrl()) != 0)
        return QStringLiteral("project save failed: ") + m_session.lastWriteFailure();
    return QString();
}

QString CoupledDesk::saveAndReopen()
{
    const QString failed = save();
    // Stopping here keeps an older file at the same address from being opened as if just saved.
    if (!failed.isEmpty())
        return failed;
    const int read = m_coupling.openProject(projectUrl(), 1);
    if (read != 0)
        return QStringLiteral("the project reported saved does not open again (code %1): %2")
            .arg(read)
            .arg(m_session.lastReadRefusal());
    return QString();
}
