// What each admissible value of the road structure was calculated from. A layer's value and its Kr belong to the
// inputs its record held when they were calculated; once any of them changes (the criterion, a fatigue or
// calibration coefficient of the material, the risk, CAM, NE or the traffic NE came from) they belong to none of the
// inputs shown, and are dropped rather than kept on the pages, in the note and in the file beside other inputs. A
// material is its coefficients: another one with the same leaves the value as it is; another one with others is named
// as the change, not the criterion or the coefficients it brought.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class Layer;
class StdRoadProject;
class Structure;

class AdmissibleLedger : public QObject
{
    Q_OBJECT

public:
    explicit AdmissibleLedger(StdRoadProject *project);

    // The layer's admissible value and Kr were just calculated from the inputs its record holds now.
    void calculated(Layer *layer);
    // The same for every checked layer of a structure whose values a project file's reading calculated.
    void calculatedChecked(const Structure *structure);
    // Drops the admissible value and the Kr of every layer of structure 0 whose inputs are no longer those they were
    // calculated from; each such layer then keeps the names of the inputs that changed. True when a value went.
    bool dropStale();
    // True when the layer's value and Kr were calculated from the inputs its record holds now.
    bool isCurrent(const Layer *layer) const;
    // The inputs whose change dropped the layer's value, until it is calculated again, named in the language shown
    // now; empty when none did.
    QStringList droppedFor(const Layer *layer) const;
    // True when the inputs that droppedFor names changed on a layer whose last calculation gave no value (an input
    // was missing): nothing was taken from the pages, the layer is still to be calculated.
    bool droppedWithoutValue(const Layer *layer) const;

    // The inputs of a layer's admissible value as its record holds them, with their names.
    struct Inputs
    {
        int criterion = 0;
        // The layer's material as its library and name tell it.
        QString material;
        QVector<double> values;
        // Untranslated: the names are put in the language of the page when they are shown.
        QStringList names;
        // The project's cumulated heavy traffic, when NE is the one it gives with CAM: NE then came from it.
        double trafficPl = 0.0;
        bool fromTraffic = false;

        // The names of the inputs that differ from an earlier state of the same layer.
        QStringList changedSince(const Inputs &earlier) const;
    };
    Inputs inputsOf(const Layer *layer) const;

signals:
    // Values were dropped: the pages that show them read them again.
    void dropped();

private:
    void forget(QObject *layer);

    QPointer<StdRoadProject> m_project;
    QHash<const QObject *, Inputs> m_calculatedFrom;
    QHash<const QObject *, QStringList> m_droppedFor;
    QSet<const QObject *> m_withoutValue;
};
