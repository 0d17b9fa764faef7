#include "aerowindowsteps.h"

#include "aerostructuremodel.h"
#include "projetaero.h"

AeroWindowSteps::AeroWindowSteps(QObject *parent) : QObject(parent) {}

void AeroWindowSteps::setProject(ProjetAero *project)
{
    if (m_project == project)
        return;
    m_project = project;
    emit projectChanged();
}

void AeroWindowSteps::setModel(AeroStructureModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    emit modelChanged();
}

QString AeroWindowSteps::projectRead()
{
    if (!m_model)
        return QString();
    // The model may be shown the project before it was read: it shows the structure the reading left.
    m_model->setProject(m_project);
    m_model->openFromProject();
    const QString said = m_model->openNotice();
    if (m_project && !said.isEmpty())
        m_project->setChangedOnOpen(true);
    return said;
}

void AeroWindowSteps::updateStruct()
{
    if (m_model)
        m_model->updateStruct();
}

void AeroWindowSteps::addLayer(int row)
{
    if (!m_model)
        return;
    m_model->addLayer(row);
    m_model->updateStruct();
}

bool AeroWindowSteps::removeLayer(int row)
{
    if (!m_model)
        return false;
    if (m_model->removeLayer(row))
        return true;
    m_model->updateStruct();
    return false;
}

void AeroWindowSteps::removeLayerConfirmed(int row)
{
    if (!m_model)
        return;
    m_model->removeLayerConfirmed(row);
    m_model->updateStruct();
}

QString AeroWindowSteps::userLibraryLoaded()
{
    if (!m_model)
        return QString();
    // Every layer is refreshed by the page's rules once the layers bound to the library took what it now gives.
    m_model->userLayersToOther();
    m_model->updateStruct();
    return m_model->userLayersNotice();
}

bool AeroWindowSteps::designSwitchLoses() const
{
    return m_model && !m_model->isDefaultStructure();
}

void AeroWindowSteps::setDesign(bool on)
{
    if (!m_model)
        return;
    m_model->setDimensionnement(on);
    m_model->updateStruct();
}
