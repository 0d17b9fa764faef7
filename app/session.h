// The one central object of the program: the interface creates it once and reaches everything through it. A registry
// of projects and services: it owns them and hands them to the pages, and leaves the work to classes of their own
// (recent lists, screen settings, the configuration file). It reads the per-user configuration when it is created and
// writes it when it is destroyed, and finds the computation kernels.
#pragma once

#include "recentprojects.h"
#include "screensettings.h"
#include "userconffile.h"
#include "userconfiguration.h"
#include "usermatlibreader.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

class AVRoadProject;
class AvionDB;
class ExpRoadProject;
class FrostKernelLibrary;
class FrostProject;
class MaterialDB;
class MechKernelLibrary;
class ProjetAero;
class ProjetRC;
class ProjetTEq;
class StdRoadProject;
class StructureDB;
class ProjectDB;

class Session : public QObject
{
    Q_OBJECT

public:
    explicit Session(QObject *parent = nullptr);
    ~Session() override;

    // Rights: a value nothing else reads.
    Q_INVOKABLE int getRights();
    void setRights(int rights) { m_rights = rights; }
    void initializeRights();

    // Libraries owned by the session.
    Q_INVOKABLE MaterialDB *getMaterialDB() const { return m_materialDB; }
    Q_INVOKABLE AvionDB *getAvionDB() const { return m_avionDB; }
    Q_INVOKABLE StructureDB *getStructureDB() const { return m_structureDB; }

    // Projects: a creation makes the new project current (an earlier one stays a child of the session until it ends);
    // a removal deletes the project once control is back in the event loop.
    Q_INVOKABLE void createStdRoadProject();
    Q_INVOKABLE void removeStdRoadProject();
    Q_INVOKABLE StdRoadProject *getStdRoadProject() const { return m_stdRoadProject; }
    // A road and a frost project may share one structure (the road project's first): removing either removes both.
    Q_INVOKABLE void createFrostProject();
    Q_INVOKABLE void removeFrostProject();
    Q_INVOKABLE FrostProject *getFrostProject() const { return m_frostProject; }
    // Hand the road structure to the frost module and back: afterwards both projects work on one structure object,
    // owned by the road project; the frost project only points at it.
    Q_INVOKABLE void stdRoadToFrost();
    Q_INVOKABLE void frostTostdRoad();
    // A coupled project's frost side works on the road structure: when it holds another (the road side made or read
    // a new one, or the frost side was never shown), the road structure is handed to it now, and stays in road form.
    void shareRoadStructure();
    // The road project as it was last saved or opened (with its frost part): the road window asks before leaving only
    // when something changed since.
    Q_INVOKABLE void keepStdRoadState();
    Q_INVOKABLE bool isStdRoadChanged() const;
    Q_INVOKABLE void createAVRoadProject();
    Q_INVOKABLE void removeAVRoadProject();
    Q_INVOKABLE AVRoadProject *getAVRoadProject() const { return m_avRoadProject; }
    Q_INVOKABLE void createExpRoadProject();
    Q_INVOKABLE void removeExpRoadProject();
    Q_INVOKABLE ExpRoadProject *getExpRoadProject() const { return m_expRoadProject; }
    Q_INVOKABLE void createProjetAero();
    Q_INVOKABLE void removeProjetAero();
    Q_INVOKABLE ProjetAero *getProjetAero() const { return m_projetAero; }
    Q_INVOKABLE void createProjetRC();
    Q_INVOKABLE ProjetRC *getProjetRC() const { return m_projetRC; }
    Q_INVOKABLE void createProjetTEq();
    Q_INVOKABLE void removeProjetTEq();
    Q_INVOKABLE ProjetTEq *getProjetTEq() const { return m_projetTEq; }

    // The road project file at the road project address (saveSTDRIF, createSTDRF) or at url (openSTDRFF); the codes
    // are those of ProjectFiles. Road project required.
    Q_INVOKABLE int saveSTDRIF();
    Q_INVOKABLE int createSTDRF();
    Q_INVOKABLE int openSTDRFF(const QUrl &url, int userLibOption);
    // Why the last openSTDRFF, openAeroFF or openAeroPCRFF found the file damaged when a value of it was the cause:
    // which value and where; empty otherwise.
    Q_INVOKABLE QString lastReadRefusal() const { return m_lastReadRefusal; }
    // Why the user library named by the configuration was not loaded at start, or which of its lines were left out,
    // once, in the language in force when asked: empty afterwards.
    Q_INVOKABLE QString takeLibraryNotice();
    // What of a damaged configuration file could not be read and what was kept, the same way.
    Q_INVOKABLE QString takeConfigurationNotice();
    // The airfield project files at the airfield project address; the codes are those of ProjectFiles (an open also
    // stores its code as the load error code).
    Q_INVOKABLE int saveAeroIF();
    Q_INVOKABLE int saveAeroPCRIF();
    Q_INVOKABLE int openAeroFF(bool replaceUserMat = false);
    Q_INVOKABLE int openAeroPCRFF();
    // What went wrong with an airfield project file that did not open, in words, for the code an open returned.
    Q_INVOKABLE QString aeroLoadErrorText(int code) const;
    // The airfield project as it was last saved or opened: opening another file over it asks first only when
    // something changed since.
    Q_INVOKABLE void keepAeroState();
    Q_INVOKABLE bool isAeroChanged() const;

    // Recent-project lists.
    Q_INVOKABLE ProjectDB *getSTDRPDB() const { return m_recent.stdRoad(); }
    Q_INVOKABLE ProjectDB *getFROSTPDB() const { return m_recent.frost(); }
    Q_INVOKABLE ProjectDB *getAEROPDB() const { return m_recent.aero(); }
    Q_INVOKABLE ProjectDB *getAEROPCRPDB() const { return m_recent.aeroPcr(); }

    // Drops road and airfield entries whose files are gone and recomputes the recent directory.
    Q_INVOKABLE void updateRecentPath() { m_recent.updateRecentPath(); }
    Q_INVOKABLE QUrl getQUrlRecentPath() const;
    QString recentPath() const { return m_recent.recentPath(); }
    QUrl defaultProjectUrl(const QString &projectName, const QString &suffix) const
    {
        return m_recent.defaultProjectUrl(projectName, suffix);
    }
    RecentProjects &recentProjects() { return m_recent; }

    // Recent-list bookkeeping of the project-file saves and opens (see RecentProjects).
    void recordAfterSave(ProjectDB *list, const QString &name, const QUrl &file, const QString &hour,
                         const QString &date)
    {
        RecentProjects::recordAfterSave(list, name, file, hour, date);
    }
    void recordAfterOpen(ProjectDB *list, const QString &name, const QUrl &file, const QString &hour,
                         const QString &date)
    {
        RecentProjects::recordAfterOpen(list, name, file, hour, date);
    }

    // Project addresses, the road/frost coupling flag, the airfield module and load error code.
    Q_INVOKABLE QUrl getMdrProjectUrl() const { return m_mdrProjectUrl; }
    Q_INVOKABLE void setMdrProjectUrl(const QUrl &url);
    // The road project's default address: recent directory + "/" + project name + ".zmsp".
    Q_INVOKABLE void initMdrProjectUrl();
    Q_INVOKABLE QUrl getAeroProjectUrl() const { return m_aeroProjectUrl; }
    Q_INVOKABLE void setAeroProjectUrl(const QUrl &url);
    // The airfield project's default address: recent directory + "/" + project name + ".zasp" (design) or ".pasp"
    // (ACR/PCR). Airfield project required.
    Q_INVOKABLE void initAeroProjectUrl();
    Q_INVOKABLE void initAeroPCRProjectUrl();
    // Whether a file exists at the airfield project address (a new project's first save must not write over it).
    Q_INVOKABLE bool aeroProjectFileExists() const;
    Q_INVOKABLE int getCouplingMG() const { return m_couplingMG; }
    Q_INVOKABLE void setCouplingMG(int value) { m_couplingMG = value; }
    Q_INVOKABLE int getModuleProjet() const { return m_moduleProjet; }
    Q_INVOKABLE void setModuleProjet(int value) { m_moduleProjet = value; }
    Q_INVOKABLE int getCodeErreurChargement() const { return m_codeErreurChargement; }
    Q_INVOKABLE void setCodeErreurChargement(int value) { m_codeErreurChargement = value; }

    // Screen configurations: the record of the current screen holds the zoom and the high-resolution mode.
    Q_INVOKABLE void createScreenConf(double kZoom, int highResolution, double screenHeight, double screenWidth,
                                      double screenPixelDensity)
    {
        m_screens.create(kZoom, highResolution, screenHeight, screenWidth, screenPixelDensity);
    }
    Q_INVOKABLE int findLoadScreenConf(double screenHeight, double screenWidth, double screenPixelDensity)
    {
        return m_screens.findLoad(screenHeight, screenWidth, screenPixelDensity);
    }
    Q_INVOKABLE void saveScreenConf(double kZoom, int highResolution) { m_screens.save(kZoom, highResolution); }
    Q_INVOKABLE double getKZoom() const { return m_screens.kZoom(); }
    Q_INVOKABLE int getHighResolution() const { return m_screens.highResolution(); }
    Q_INVOKABLE double getScreenHeight() const { return m_screens.screenHeight(); }
    Q_INVOKABLE double getScreenWidth() const { return m_screens.screenWidth(); }
    Q_INVOKABLE double getScreenPixelDensity() const { return m_screens.screenPixelDensity(); }
    Q_INVOKABLE void setKZoom(double value) { m_screens.setKZoom(value); }
    Q_INVOKABLE void setHighResolution(int value) { m_screens.setHighResolution(value); }
    Q_INVOKABLE void setScreenHeight(double value) { m_screens.setScreenHeight(value); }
    Q_INVOKABLE void setScreenWidth(double value) { m_screens.setScreenWidth(value); }
    Q_INVOKABLE void setScreenPixelDensity(double value) { m_screens.setScreenPixelDensity(value); }
    int screenConfCount() const { return m_screens.count(); }
    int currentScreenConf() const { return m_screens.currentIndex(); }

    // Language code (0 French, 1 English) and colour theme number, stored in the configuration.
    Q_INVOKABLE int getLanguage() const { return m_language; }
    Q_INVOKABLE void setLanguage(int value) { m_language = value; }
    Q_INVOKABLE int getColorTheme() const;
    Q_INVOKABLE void setColorTheme(int value);

    // Why the last file write failed, one sentence naming the file and the reason (disk full, folder or file not
    // writable), empty when the last one succeeded: the screens add it to their "not saved" messages.
    Q_INVOKABLE QString lastWriteFailure() const;
    // Whether the last document handed to the system viewer (a calculation note) was shown: when not, the screens
    // say where it was written.
    Q_INVOKABLE bool lastViewerOpened() const;
    // The folder a file dialog opens on for address: the folder of the file, made when it is missing (a new
    // project's documents folder on a fresh account), else the nearest folder above it that exists.
    Q_INVOKABLE QUrl dialogFolder(const QUrl &address) const;

    // Tab-separated listing of the user materials; returns how many there are, written or not. After the call
    // lastWriteFailure says why the file could not be written, and is empty when nothing failed.
    Q_INVOKABLE int saveUserMaterialDBInFile(const QUrl &url);

    // History separator in "UserLog.out"; false when it could not be written (lastWriteFailure says why).
    Q_INVOKABLE bool separateurDansLHistorique();
    // A line of the program's console trace, for the pages: they trace as the C++ does, on standard output.
    Q_INVOKABLE void trace(const QString &text) const;
    Q_INVOKABLE void setHistoricalFile(const QString &path) { m_historicalFile = path; }
    QString historicalFile() const { return m_historicalFile; }
    QString workingDirectory() const { return m_workingDir; }

    // Per-user configuration file, read once at construction and written once at destruction. A file read damaged
    // is not written over with what could be read of it unless the user changed a setting, a recent list or the user
    // library since: what could not be read may still be mended by hand.
    QString configurationPath() const { return m_confPath; }
    int loadConfFile();
    int saveConfFile();

    // Kernel library files found at construction; empty when absent.
    QString elasticKernelPath() const { return m_elasticKernelPath; }
    QString frostKernelPath() const { return m_frostKernelPath; }
    // Binding to the elastic kernel, handed to the projects that compute; owned by the session.
    MechKernelLibrary *mechKernelLibrary() const { return m_mechKernelLibrary; }
    FrostKernelLibrary *frostKernelLibrary() const { return m_frostKernelLibrary; }

signals:
    // The road project was written whole to its file, its structure with it: a page that said a save of its own
    // structure failed no longer has an unsaved structure to speak of.
    void stdRoadSaved();

private:
    UserConfiguration collectConfiguration() const;
    bool projectsShareStructure() const;
    // After a coupled project is opened, the road layers take what the frost part of the file held for them, and the
    // frost project works on the road structure from then on.
    void shareFrostStructure();
    // The directory of url's file, its name up to the first dot, then suffix.
    static QString siblingPath(const QUrl &url, const QString &suffix);
    static QString locateKernel(const QString &baseName);
    // What the project file would hold, apart from the save stamp.
    QByteArray stdRoadState() const;
    QByteArray aeroState() const;

    int m_rights = 1;
    QString m_elasticKernelPath;
    QString m_frostKernelPath;
    QString m_workingDir;
    QString m_historicalFile;
    QString m_confFileName;
    QString m_confPath;
    int m_language = 0;
    QUrl m_mdrProjectUrl;
    QUrl m_aeroProjectUrl;
    int m_couplingMG = 1;
    QString m_lastReadRefusal;
    // What loading the configured user library gave at start, while it is still to be said; and the library the
    // configuration named, kept in it while no other user library is loaded (a file refused at start and mended
    // afterwards is loaded again at the next start).
    UserMatLibReader::Outcome m_libraryNotice;
    bool m_libraryNoticePending = false;
    QString m_configuredLibrary;
    // What a damaged configuration file could not be read, while it is still to be said; the configuration as read
    // from it, which the file is not written over with.
    UserConfFile::Damage m_confDamage;
    bool m_confDamagePending = false;
    bool m_confDamaged = false;
    UserConfiguration m_confAsRead;
    ScreenSettings m_screens{this};
    RecentProjects m_recent{this};
    MaterialDB *m_materialDB = nullptr;
    AvionDB *m_avionDB = nullptr;
    StructureDB *m_structureDB = nullptr;
    StdRoadProject *m_stdRoadProject = nullptr;
    AVRoadProject *m_avRoadProject = nullptr;
    ExpRoadProject *m_expRoadProject = nullptr;
    ProjetAero *m_projetAero = nullptr;
    ProjetRC *m_projetRC = nullptr;
    ProjetTEq *m_projetTEq = nullptr;
    MechKernelLibrary *m_mechKernelLibrary = nullptr;
    FrostKernelLibrary *m_frostKernelLibrary = nullptr;
    FrostProject *m_frostProject = nullptr;
    QByteArray m_stdRoadKept;
    QByteArray m_aeroKept;
    int m_codeErreurChargement = 0;
    int m_moduleProjet = 0;
    int m_colorTheme = 1;
};
