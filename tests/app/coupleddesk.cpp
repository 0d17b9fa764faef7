#include "coupleddesk.h"

#include "frostproject.h"
#include "jumelage.h"
#include "stdroadproject.h"
#include "structure.h"
#include "traficroutier.h"

CoupledDesk::CoupledDesk(const QString &folder) : m_folder(folder)
{
    m_session.createStdRoadProject();
    road()->addNewJumelage();
    m_session.createFrostProject();
    road()->setProjectName(QStringLiteral("suite"));
    m_session.setMdrProjectUrl(QUrl::fromLocalFile(m_folder + QStringLiteral("/suite.zmsp")));
    road()->clearStructureList();
    road()->addNewStructure();
    structure()->initMStruct();
    road()->getJumelage(0)->initCharge();
    road()->getTraficRoutier()->initTrafic();
    frostProject()->initDefaultStruct();
    // The road design window and its mechanical window; the road page says what the frost page gave a shared layer.
    m_roadModel.setMaterialDB(db());
    m_roadModel.setProject(road());
    m_frostModel.setMaterialDB(db());
    m_frostModel.setProject(frostProject());
    m_frostModel.setCoupled(m_session.getCouplingMG() == 1);
    QObject::connect(&m_frostModel, &FrostStructureModel::carriedToRoad, road(),
                     [this](int row, const QString &said) { road()->noteHandOver(row, said); });
    // The road side reads the layers both sides share: what it derives from them follows each frost-page change.
    QObject::connect(&m_frostModel, &FrostStructureModel::modified, road(), [this] {
        if (m_session.getCouplingMG() == 1)
            m_roadModel.followSharedLayers();
    });
    m_browser.setMaterialDB(db());
    if (road()->getIsNewProject())
        m_roadModel.fromLibToCppVaAll();
    m_roadModel.calculateAutoSh();
    m_session.keepStdRoadState();
}

Structure *CoupledDesk::structure() const
{
    return road() ? road()->getStruct(0) : nullptr;
}

void CoupledDesk::updateMStruct()
{
    m_roadModel.reload();
    m_roadModel.calculateAutoSh();
}

void CoupledDesk::updateGStruct()
{
    m_frostModel.reload();
    if (m_frostShown) {
        if (m_session.getCouplingMG() == 1)
            road()->beginFrostForm();
        m_frostModel.fitLastLayer();
    }
}

void CoupledDesk::showFrost(bool on)
{
    m_frostShown = on;
    if (on) {
        if (m_session.getCouplingMG() == 1)
            m_session.stdRoadToFrost();
        updateGStruct();
        m_frostModel.completeThermalData();
    } else {
        if (m_session.getCouplingMG() == 1)
            road()->endFrostForm();
        updateMStruct();
    }
}

void CoupledDesk::coupling(int direction)
{
    if (direction == 1) {
        m_session.frostTostdRoad();
        m_roadModel.takeHandOver();
    } else if (m_frostShown) {
        m_session.stdRoadToFrost();
        updateGStruct();
    }
}

QStringList CoupledDesk::loadUserLibrary(const QUrl &file)
{
    const QString said = m_browser.loadUserLibrary(file, false);
    if (!m_browser.lastLoadFilled())
        return {QStringLiteral("refused: ") + said};
    // The window's handler of a loaded library; what it then says of the layers is the notice it shows.
    m_roadModel.reloadLibraries();
    m_roadModel.userLayersToOther();
    m_roadModel.calculateAutoSh();
    return m_roadModel.userLayersNotice().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString CoupledDesk::saveAndReopen()
{
    const QUrl url = QUrl::fromLocalFile(m_folder + QStringLiteral("/suite.zmsp"));
    m_session.setMdrProjectUrl(url);
    if (m_session.saveSTDRIF() != 0)
        return QStringLiteral("project save failed: ") + m_session.lastWriteFailure();
    const int read = m_session.openSTDRFF(url, 1);
    if (read != 0)
        return QStringLiteral("the project reported saved does not open again (code %1): %2")
            .arg(read)
            .arg(m_session.lastReadRefusal());
    // The window after an opening: libraries, road rows, and the frost side again when it was shown.
    m_roadModel.reloadLibraries();
    updateMStruct();
    m_frostModel.reload();
    if (m_frostShown)
        showFrost(true);
    m_session.keepStdRoadState();
    return QString();
}
