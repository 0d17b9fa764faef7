// The project of the stand-alone admissible-values calculator: one admissible-value record and the heavy traffic
// behind it, with no structure, no file and no results of its own.
#pragma once

#include <QObject>

class AVStdRoad;
class TraficRoutier;

class AVRoadProject : public QObject
{
    Q_OBJECT
public:
    explicit AVRoadProject(QObject *parent = nullptr);
    ~AVRoadProject() override;

    Q_INVOKABLE AVStdRoad *getAVStdRoad() const { return m_avStdRoad; }
    Q_INVOKABLE TraficRoutier *getTraficRoutier() const { return m_traficRoutier; }

private:
    TraficRoutier *m_traficRoutier = nullptr;
    AVStdRoad *m_avStdRoad = nullptr;
};
