#include "session.h"

#include "aviondb.h"
#include "avroadproject.h"
#include "exproadproject.h"
#include "materialdb.h"
#include "mechkernellibrary.h"
#include "platform.h"
#include "projectdb.h"
#include "screenconfiguration.h"
#include "stdroadproject.h"
#include "userconffile.h"
#include "userconfiguration.h"
#include "usermatlibexport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <cmath>

namespace {
QTextStream &console()
{
    static QTextStream out(stdout);
    return out;
}

// Screens whose sizes differ by less than a pixel and whose densities differ by less than this are the same screen.
constexpr double SAME_SCREEN_SIZE = 1.0;
constexpr double SAME_SCREEN_DENSITY = 0.05;
} // namespace

Session::Session(QObject *parent) : QObject(parent)
{
    initializeRights();

    m_workingDir = QStringLiteral("./");
    m_historicalFile = m_workingDir + QStringLiteral("UserLog.out");
    {
        // Each run starts a fresh history; a folder that cannot be written is not an error.
        QFile history(m_historicalFile);
        if (history.open(QIODevice::WriteOnly | QIODevice::Truncate))
            history.close();
    }

    m_stdrpdb = new ProjectDB(this);
    m_frostpdb = new ProjectDB(this);
    m_aeropdb = new ProjectDB(this);
    m_aeropcrpdb = new ProjectDB(this);

    m_materialDB = new MaterialDB(this);

    m_avionDB = new AvionDB(this);
    m_avionDB->lireFichierAvions(QStringLiteral(":/nomek2021.csv"));
    m_avionDB->ajouterRseR();

    // The path is computed once here, so the file read now is the one the destructor writes.
    m_confFileName = QStringLiteral("user.conf");
    m_confPath = Platform::userDataDir() + QLatin1Char('/') + m_confFileName;
    console() << "confPath : " << m_confPath << Qt::endl;

    m_language = 0;
    m_colorTheme = 1;
    loadConfFile();
    m_currentScreenConf = 0;

    m_elasticKernelPath = locateKernel(QStringLiteral("elastcore"));
    // Created even without a library: each calculation then only traces why it computed nothing.
    m_mechKernelLibrary = new MechKernelLibrary(m_elasticKernelPath);
    m_frostKernelPath = locateKernel(QStringLiteral("frostcore"));

    m_codeErreurChargement = 0;
    m_couplingMG = 1;

    updateRecentPath();
}

Session::~Session()
{
    saveConfFile();
    clearScreenConfs();
    if (m_stdRoadProject)
        m_stdRoadProject->deleteLater();
    if (m_avRoadProject)
        m_avRoadProject->deleteLater();
    delete m_mechKernelLibrary;
    m_mechKernelLibrary = nullptr;
    delete m_stdrpdb;
    m_stdrpdb = nullptr;
    delete m_frostpdb;
    m_frostpdb = nullptr;
}

int Session::getRights()
{
    console() << "Session::getRights" << Qt::endl;
    return m_rights;
}

void Session::initializeRights()
{
    m_rights = 1;
    console() << "Session::initializeRights" << Qt::endl;
}

QString Session::locateKernel(const QString &baseName)
{
    const QString path = Platform::findKernelLibrary(baseName);
    if (path.isEmpty())
        console() << "ERREUR : PAS DE DLL" << Qt::endl;
    return path;
}

// ---- projects

void Session::createStdRoadProject()
{
    m_stdRoadProject = new StdRoadProject(this);
    m_stdRoadProject->setWorkingDir(m_workingDir);
    m_stdRoadProject->setMechKernelLibrary(m_mechKernelLibrary);
    m_stdRoadProject->writeHeaderInHF();
    m_stdRoadProject->setMaterialDB(m_materialDB);
    m_stdRoadProject->setSTDRPDB(m_stdrpdb);
    m_stdRoadProject->initProjectUrl();
}

void Session::removeStdRoadProject()
{
    if (m_stdRoadProject)
        m_stdRoadProject->deleteLater();
    m_stdRoadProject = nullptr;
}

void Session::createAVRoadProject()
{
    m_avRoadProject = new AVRoadProject(this);
}

void Session::removeAVRoadProject()
{
    if (m_avRoadProject)
        m_avRoadProject->deleteLater();
    m_avRoadProject = nullptr;
}

void Session::createExpRoadProject()
{
    m_expRoadProject = new ExpRoadProject(this);
}

void Session::removeExpRoadProject()
{
    if (m_expRoadProject)
        m_expRoadProject->deleteLater();
    m_expRoadProject = nullptr;
}

// ---- recent lists

void Session::dropVanishedFiles(ProjectDB *list)
{
    for (int i = list->getNb() - 1; i >= 0; --i) {
        if (!QFileInfo(list->getPath(i)).isFile())
            list->removeEntry(i);
    }
}

void Session::updateRecentPath()
{
    dropVanishedFiles(m_stdrpdb);
    dropVanishedFiles(m_aeropdb);
    dropVanishedFiles(m_aeropcrpdb);

    if (m_stdrpdb->getNb() > 0) {
        const QString path = m_stdrpdb->getPath(0);
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        m_recentPath = slash < 0 ? QString() : path.left(slash);
    } else {
        m_recentPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (m_recentPath.size() < 2)
            m_recentPath = QDir::homePath();
    }
}

QUrl Session::getQUrlRecentPath() const
{
    return Platform::fileAddress(m_recentPath);
}

QUrl Session::defaultProjectUrl(const QString &projectName, const QString &suffix) const
{
    return Platform::fileAddress(m_recentPath + QLatin1Char('/') + projectName + suffix);
}

void Session::recordAfterSave(ProjectDB *list, const QString &name, const QUrl &file, const QString &hour,
                              const QString &date)
{
    const QString path = Platform::withoutDriveSlash(Platform::localPath(file));
    const int index = list->findPath(path);
    if (index < 0) {
        list->insert(name, path, hour, date);
    } else {
        list->moveToZero(index);
        list->setHour(0, hour);
        list->setDate(0, date);
    }
}

void Session::recordAfterOpen(ProjectDB *list, const QString &name, const QUrl &file, const QString &hour,
                              const QString &date)
{
    const QString path = Platform::withoutDriveSlash(Platform::localPath(file));
    const int index = list->findPath(path);
    if (index < 0)
        list->insert(name, path, hour, date);
    else
        list->moveToZero(index);
}

// ---- addresses

void Session::setMdrProjectUrl(const QUrl &url)
{
    m_mdrProjectUrl = url;
    if (m_stdRoadProject)
        m_stdRoadProject->setProjectUrl(url);
}

void Session::initMdrProjectUrl()
{
    if (!m_stdRoadProject)
        return;
    setMdrProjectUrl(defaultProjectUrl(m_stdRoadProject->getProjectName(), QStringLiteral(".zmsp")));
}

void Session::setAeroProjectUrl(const QUrl &url)
{
    m_aeroProjectUrl = url;
}

// ---- screens

ScreenConfiguration *Session::currentScreen() const
{
    if (m_currentScreenConf < 0 || m_currentScreenConf >= m_screenConfs.size())
        return nullptr;
    return m_screenConfs.at(m_currentScreenConf);
}

void Session::clearScreenConfs()
{
    qDeleteAll(m_screenConfs);
    m_screenConfs.clear();
}

void Session::createScreenConf(double kZoom, int highResolution, double screenHeight, double screenWidth,
                               double screenPixelDensity)
{
    console() << "createScreenConf" << Qt::endl;
    m_screenConfs.append(
        new ScreenConfiguration(this, kZoom, highResolution, screenHeight, screenWidth, screenPixelDensity, 1));
    m_currentScreenConf = m_screenConfs.size() - 1;
}

int Session::findLoadScreenConf(double screenHeight, double screenWidth, double screenPixelDensity)
{
    console() << "findLoadScreenConf" << Qt::endl;
    for (int i = 0; i < m_screenConfs.size(); ++i) {
        ScreenConfiguration *s = m_screenConfs.at(i);
        if (std::fabs(screenHeight - s->getScreenHeight()) < SAME_SCREEN_SIZE &&
            std::fabs(screenWidth - s->getScreenWidth()) < SAME_SCREEN_SIZE &&
            std::fabs(screenPixelDensity - s->getScreenPixelDensity()) < SAME_SCREEN_DENSITY) {
            m_currentScreenConf = i;
            s->setLoadedByQml(1);
            return 1;
        }
    }
    return 0;
}

void Session::saveScreenConf(double kZoom, int highResolution)
{
    console() << "saveScreenConf" << Qt::endl;
    if (ScreenConfiguration *s = currentScreen()) {
        s->setKZoom(kZoom);
        s->setHighResolution(highResolution);
    }
}

double Session::getKZoom() const
{
    const ScreenConfiguration *s = currentScreen();
    return s ? s->getKZoom() : 0.0;
}

int Session::getHighResolution() const
{
    const ScreenConfiguration *s = currentScreen();
    return s ? s->getHighResolution() : 0;
}

double Session::getScreenHeight() const
{
    const ScreenConfiguration *s = currentScreen();
    return s ? s->getScreenHeight() : 0.0;
}

double Session::getScreenWidth() const
{
    const ScreenConfiguration *s = currentScreen();
    return s ? s->getScreenWidth() : 0.0;
}

double Session::getScreenPixelDensity() const
{
    const ScreenConfiguration *s = currentScreen();
    return s ? s->getScreenPixelDensity() : 0.0;
}

void Session::setKZoom(double value)
{
    console() << value << Qt::endl;
    if (ScreenConfiguration *s = currentScreen())
        s->setKZoom(value);
}

void Session::setHighResolution(int value)
{
    if (ScreenConfiguration *s = currentScreen())
        s->setHighResolution(value);
}

void Session::setScreenHeight(double value)
{
    if (ScreenConfiguration *s = currentScreen())
        s->setScreenHeight(value);
}

void Session::setScreenWidth(double value)
{
    if (ScreenConfiguration *s = currentScreen())
        s->setScreenWidth(value);
}

void Session::setScreenPixelDensity(double value)
{
    if (ScreenConfiguration *s = currentScreen())
        s->setScreenPixelDensity(value);
}

// ---- language and theme

int Session::getColorTheme() const
{
    console() << "colorTheme = " << m_colorTheme << Qt::endl;
    return m_colorTheme;
}

void Session::setColorTheme(int value)
{
    m_colorTheme = value;
    console() << "colorTheme = " << m_colorTheme << Qt::endl;
}

// ---- history

bool Session::separateurDansLHistorique()
{
    QFile history(Platform::withoutDriveSlash(m_historicalFile));
    if (!history.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    QTextStream out(&history);
    out << QString(80, QLatin1Char('=')) << '\n';
    out.flush();
    return out.status() == QTextStream::Ok;
}

// ---- user materials

int Session::saveUserMaterialDBInFile(const QUrl &url)
{
    int total = 0;
    const QList<const Material *> users = UserMatLibExport::userMaterials(*m_materialDB, &total);
    console() << "nb de materiaux de la bibliothèque totale: " << total << Qt::endl;
    console() << "nb de materiaux de la bibliothèque user: " << users.size() << Qt::endl;
    if (users.isEmpty())
        return 0;
    if (!UserMatLibExport::write(Platform::localPath(url), users)) {
        QTextStream(stderr) << "ERREUR : Session::saveUserMaterialDBInFile" << Qt::endl;
        return users.size();
    }
    console() << "Le fichier est fermé" << Qt::endl;
    return users.size();
}

// ---- configuration file

int Session::loadConfFile()
{
    UserConfiguration conf;
    const int result = UserConfFile::read(m_confPath, conf);
    if (result != UserConfFile::Done)
        return result;

    m_language = conf.language;
    m_colorTheme = conf.colorTheme;
    clearScreenConfs();
    for (const auto &s : conf.screens)
        m_screenConfs.append(new ScreenConfiguration(this, s.kZoom, s.highResolution, s.screenHeight, s.screenWidth,
                                                     s.screenPixelDensity, 0));
    m_stdrpdb->setEntries(conf.stdRoadProjects);
    m_frostpdb->setEntries(conf.frostProjects);
    m_aeropdb->setEntries(conf.aeroProjects);
    m_aeropcrpdb->setEntries(conf.aeroPcrProjects);
    if (!conf.userMaterialLibrary.isEmpty())
        m_materialDB->loadMatFile2(QUrl::fromLocalFile(conf.userMaterialLibrary), false);
    return result;
}

UserConfiguration Session::collectConfiguration() const
{
    UserConfiguration conf;
    conf.language = m_language;
    conf.colorTheme = m_colorTheme;
    for (const ScreenConfiguration *s : m_screenConfs) {
        conf.screens.append({s->getKZoom(), s->getHighResolution(), s->getScreenHeight(), s->getScreenWidth(),
                             s->getScreenPixelDensity(), s->getLoadedByQml()});
    }
    if (m_stdrpdb)
        conf.stdRoadProjects = m_stdrpdb->entries();
    if (m_frostpdb)
        conf.frostProjects = m_frostpdb->entries();
    if (m_aeropdb)
        conf.aeroProjects = m_aeropdb->entries();
    if (m_aeropcrpdb)
        conf.aeroPcrProjects = m_aeropcrpdb->entries();
    // Library 3 is the first user library unless an airfield project has put "Aero" there.
    if (m_materialDB && m_materialDB->get_nbBib() > 3)
        conf.userMaterialLibrary = m_materialDB->get_url(3);
    return conf;
}

int Session::saveConfFile()
{
    return UserConfFile::write(m_confPath, collectConfiguration());
}
