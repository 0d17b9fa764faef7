// What the airfield module window does with its project and its structure page's model for the user's steps beyond
// one page: the window shown over a project (new, or read from its file), the structure page's "+" and "−" and the
// refresh after them, a user library loaded, and the design switch. The window calls these, and the suites call the
// same, so that both run one sequence.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class AeroStructureModel;
class ProjetAero;

class AeroWindowSteps : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ProjetAero *project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(AeroStructureModel *model READ model WRITE setModel NOTIFY modelChanged)

public:
    explicit AeroWindowSteps(QObject *parent = nullptr);

    ProjetAero *project() const { return m_project; }
    void setProject(ProjetAero *project);
    AeroStructureModel *model() const { return m_model; }
    void setModel(AeroStructureModel *model);

    // The window shown over its project, or a project file just read into it: a new project's structure is set by
    // the page's rules, one read from its file is shown as saved, but for the layers whose user library now gives
    // other values (AeroStructureModel::openFromProject): what the window says of them, one line each, empty when
    // nothing changed. A project so changed differs from its file until it is saved (ProjetAero::changedOnOpen).
    Q_INVOKABLE QString projectRead();
    // The structure refreshed by the page's rules after layers were added or removed, a switch, an optimisation.
    Q_INVOKABLE void updateStruct();
    // The structure page's "+" of a row: a layer added after it, then the refresh.
    Q_INVOKABLE void addLayer(int row);
    // The structure page's "−" of a row: the layer taken away, then the refresh; true, with nothing done yet, where
    // the user is asked first, who then confirms with removeLayerConfirmed.
    Q_INVOKABLE bool removeLayer(int row);
    Q_INVOKABLE void removeLayerConfirmed(int row);
    // The materials library window loaded a user library over the one in memory: the layers bound to it follow it.
    // What the window says of the layers (one line each), empty when it has nothing to say.
    Q_INVOKABLE QString userLibraryLoaded();
    // The design switch would replace a structure that holds something of the user's: it is not the default structure
    // of the mode shown (layers, materials, a rigid bedrock, criteria, values typed).
    Q_INVOKABLE bool designSwitchLoses() const;
    // The design switch (on: design mode): the structure is replaced by the default one of the mode chosen.
    Q_INVOKABLE void setDesign(bool on);

signals:
    void projectChanged();
    void modelChanged();

private:
    QPointer<ProjetAero> m_project;
    QPointer<AeroStructureModel> m_model;
};
