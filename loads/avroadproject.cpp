/*
 * Creates the project's two records and destroys them with it.
 */
#include "avroadproject.h"

#include "avstdroad.h"
#include "traficroutier.h"

AVRoadProject::AVRoadProject(QObject *parent) : QObject(parent)
{
    m_avStdRoad = new AVStdRoad(this);
    m_traficRoutier = new TraficRoutier(this);
}

AVRoadProject::~AVRoadProject()
{
    // Deleting a child removes it from its parent's list, so ~QObject does not free it twice.
    delete m_avStdRoad;
    m_avStdRoad = nullptr;
    delete m_traficRoutier;
    m_traficRoutier = nullptr;
}
