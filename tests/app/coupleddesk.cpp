#include "coupleddesk.h"

#include "frostproject.h"
#include "jumelage.h"
#include "stdroadproject.h"
#include "structure.h"
#include "traficroutier.h"

#include <QMetaMethod>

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
                     [this](const QStringList &notes) { road()->addHandOverNotes(notes); });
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
        updateMStruct();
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
    QStringList told;
    // What the handler returns about the layers, if it returns anything, is what the window says of them.
    const QMetaObject *meta = m_roadModel.metaObject();
    const QMetaMethod method = meta->method(meta->indexOfMethod("userLayersToOther()"));
    if (method.returnType() == QMetaType::QStringList) {
        method.invoke(&m_roadModel, Qt::DirectConnection, Q_RETURN_ARG(QStringList, told));
    } else if (method.returnType() == QMetaType::QString) {
        QString text;
        method.invoke(&m_roadModel, Qt::DirectConnection, Q_RETURN_ARG(QString, text));
        told = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    } else {
        method.invoke(&m_roadModel, Qt::DirectConnection);
    }
    m_roadModel.reloadLibraries();
    updateMStruct();
    return told;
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
