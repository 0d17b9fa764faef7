// The road design window of a road project with its frost side, without its screens: the session, the road and frost
// structure rows, the materials library window and what the window does with the structure its two sides share, the
// project's save and opening included (StructureCoupling, which the window itself calls). The suites drive it as the
// pages do.
#pragma once

#include "froststructuremodel.h"
#include "materiallibrarybrowser.h"
#include "roadstructuremodel.h"
#include "session.h"
#include "structurecoupling.h"

#include <QString>
#include <QStringList>
#include <QUrl>

class FrostProject;
class MaterialDB;
class StdRoadProject;
class Structure;

class CoupledDesk
{
public:
    // The projects the window is shown over: both sides on one structure (as the start screen makes them), both
    // uncoupled (the frost side on a structure of its own), or one side without the other's project.
    enum class Setup { Coupled, Uncoupled, RoadAlone, FrostAlone };

    // A new road project with its frost side in folder, as the start screen and the new-project form make it, the
    // mechanical side shown; setup leaves out a side's project or the coupling before the window is shown.
    explicit CoupledDesk(const QString &folder, Setup setup = Setup::Coupled);
    // The project file opened from the start screen (its open's code: opened()), then the window shown over it.
    CoupledDesk(const QString &folder, const QUrl &file);
    int opened() const { return m_opened; }

    Session &session() { return m_session; }
    StdRoadProject *road() const { return m_session.getStdRoadProject(); }
    FrostProject *frostProject() const { return m_session.getFrostProject(); }
    Structure *structure() const;
    MaterialDB *db() const { return m_session.getMaterialDB(); }
    RoadStructureModel &roadModel() { return m_roadModel; }
    FrostStructureModel &frostModel() { return m_frostModel; }
    // The window's operations on the shared structure.
    StructureCoupling &coupling() { return m_coupling; }
    bool frostShown() const { return m_coupling.frostShown(); }

    // The mechanics / frost switch.
    void showFrost(bool on) { m_coupling.showFrost(on); }
    // The materials library window's "Charger", then the window's handler of a loaded library; what the handler said
    // of the layers, or why the file was refused.
    QStringList loadUserLibrary(const QUrl &file);
    // The window's "Enregistrer" of the project at its address: empty when it went well, else what failed.
    QString save();
    // The project saved at its address, then opened as the window opens a project; empty when both went well, else
    // what failed.
    QString saveAndReopen();
    // The project file's address.
    QUrl projectUrl() const;
    // The e a fresh calculation gives structure 0 at its layer of e with that criterion (1 εT, 0 σT), to the
    // millimetre as the Qpf page holds it; -1 when it finds none.
    double freshE(int criterion);

private:
    // The road design window made over the session's projects.
    void showWindow();

    Session m_session;
    RoadStructureModel m_roadModel;
    FrostStructureModel m_frostModel;
    StructureCoupling m_coupling;
    MaterialLibraryBrowser m_browser;
    QString m_folder;
    int m_opened = 0;
};
