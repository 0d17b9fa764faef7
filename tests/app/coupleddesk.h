// The road design window of a road project with its frost side, without its screens: the session, the road and frost
// structure rows and the materials library window, and the handlers the window runs when a page is shown, a frost
// structure is handed over, a user library is loaded and a project is opened. The suites drive it as the pages do.
#pragma once

#include "froststructuremodel.h"
#include "materiallibrarybrowser.h"
#include "roadstructuremodel.h"
#include "session.h"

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
    // A new road project with its frost side in folder, as the start screen and the new-project form make it, the
    // mechanical side shown.
    explicit CoupledDesk(const QString &folder);

    StdRoadProject *road() const { return m_session.getStdRoadProject(); }
    FrostProject *frostProject() const { return m_session.getFrostProject(); }
    Structure *structure() const;
    MaterialDB *db() const { return m_session.getMaterialDB(); }
    RoadStructureModel &roadModel() { return m_roadModel; }
    FrostStructureModel &frostModel() { return m_frostModel; }
    bool frostShown() const { return m_frostShown; }

    void updateMStruct();
    void updateGStruct();
    // The mechanics / frost switch.
    void showFrost(bool on);
    // 1: the frost structure becomes the road one; 0: the road structure is handed to the frost side when it is shown.
    void coupling(int direction);
    // The materials library window's "Charger", then the window's handler of a loaded library; what the handler said
    // of the layers, or why the file was refused.
    QStringList loadUserLibrary(const QUrl &file);
    // The project saved at its address, then opened as the window opens a project; empty when both went well, else
    // what failed.
    QString saveAndReopen();

private:
    Session m_session;
    RoadStructureModel m_roadModel;
    FrostStructureModel m_frostModel;
    MaterialLibraryBrowser m_browser;
    bool m_frostShown = false;
    QString m_folder;
};
