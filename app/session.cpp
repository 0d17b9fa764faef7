#include "session.h"

#include "admissibleledger.h"
#include "aviondb.h"
#include "avroadproject.h"
#include "consoletrace.h"
#include "exproadproject.h"
#include "frostkernellibrary.h"
#include "frostproject.h"
#include "frostsection.h"
#include "jumelage.h"
#include "layer.h"
#include "materialdb.h"
#include "mechkernellibrary.h"
#include "platform.h"
#include "projectdb.h"
#include "projectfileheader.h"
#include "projectfiles.h"
#include "projetaero.h"
#include "projetrc.h"
#include "projetteq.h"
#include "safefilewriter.h"
#include "stdroadproject.h"
#include "structure.h"
#include "structuredb.h"
#include "traficroutier.h"
#include "userconffile.h"
#include "userconfiguration.h"
#include "usermatlibexport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A project's head texts in the state compared for unsaved changes, one a line: in UTF-8, so that every character
// counts whatever the encoding of the user's locale (in Latin-1, "ε" and "θ" would both be written "?").
void writeHeadState(QBuffer &buffer, const QStringList &texts)
{
    for (const QString &text : texts)
        buffer.write(text.toUtf8().append('\n'));
}

// A reader's refusal is a clause ("le fichier est vide"), so that it can also follow a colon; put on a line of its
// own after a sentence, it is a sentence of its own. A refusal that opens on a quoted key keeps the key as written.
QString asSentence(const QString &clause)
{
    if (clause.isEmpty())
        return clause;
    QString sentence = clause;
    if (sentence.at(0).isLetter())
        sentence[0] = sentence.at(0).toUpper();
    if (!sentence.endsWith(QLatin1Char('.')) && !sentence.endsWith(QLatin1Char('!')) &&
        !sentence.endsWith(QLatin1Char('?')) && !sentence.endsWith(QChar(0x2026)))
        sentence += QLatin1Char('.');
    return sentence;
}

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

    m_materialDB = new MaterialDB(this);

    // Filled while the materials library holds its built-in libraries only, before the user's are read.
    m_structureDB = new StructureDB(this);
    m_structureDB->setMaterialDB(m_materialDB);
    m_structureDB->initStructDB();

    m_avionDB = new AvionDB(this);
    m_avionDB->lireFichierAvions(QStringLiteral(":/nomek2021.csv"));
    m_avionDB->ajouterRseR();

    // The path is computed once here, so the file read now is the one the destructor writes.
    m_confFileName = QStringLiteral("user.conf");
    m_confPath = Platform::userDataDir() + QLatin1Char('/') + m_confFileName;
    ConsoleTrace::line(QStringLiteral("confPath : ") + m_confPath);

    m_language = 0;
    m_colorTheme = 1;
    loadConfFile();
    m_screens.setCurrentIndex(0);

    m_elasticKernelPath = locateKernel(QStringLiteral("elastcore"));
    // Created even without a library: each calculation then only traces why it computed nothing.
    m_mechKernelLibrary = new MechKernelLibrary(m_elasticKernelPath);
    m_frostKernelPath = locateKernel(QStringLiteral("frostcore"));
    m_frostKernelLibrary = new FrostKernelLibrary(m_frostKernelPath);

    m_codeErreurChargement = 0;
    m_couplingMG = 1;

    updateRecentPath();
    // What a damaged file gave, as this run starts with it (vanished recent projects already dropped): the file is
    // written over only once the user changes something of it.
    if (m_confDamaged)
        m_confAsRead = collectConfiguration();
}

Session::~Session()
{
    saveConfFile();
    if (m_stdRoadProject)
        m_stdRoadProject->deleteLater();
    if (m_avRoadProject)
        m_avRoadProject->deleteLater();
    // Airfield projects go before the libraries and the kernel binding that their calculations use.
    qDeleteAll(findChildren<ProjetAero *>(QString(), Qt::FindDirectChildrenOnly));
    m_projetAero = nullptr;
    qDeleteAll(findChildren<FrostProject *>(QString(), Qt::FindDirectChildrenOnly));
    m_frostProject = nullptr;
    delete m_frostKernelLibrary;
    m_frostKernelLibrary = nullptr;
    delete m_mechKernelLibrary;
    m_mechKernelLibrary = nullptr;
}

int Session::getRights()
{
    ConsoleTrace::line(QStringLiteral("Session::getRights"));
    return m_rights;
}

void Session::initializeRights()
{
    m_rights = 1;
    ConsoleTrace::line(QStringLiteral("Session::initializeRights"));
}

QString Session::locateKernel(const QString &baseName)
{
    const QString path = Platform::findKernelLibrary(baseName);
    if (path.isEmpty())
        ConsoleTrace::line(QStringLiteral("ERREUR : PAS DE DLL"));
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
    m_stdRoadProject->setSTDRPDB(m_recent.stdRoad());
    m_stdRoadProject->initProjectUrl();
}

bool Session::projectsShareStructure() const
{
    return m_stdRoadProject && m_frostProject && m_frostProject->getStructure() &&
           m_stdRoadProject->getStruct(0) == m_frostProject->getStructure();
}

void Session::removeStdRoadProject()
{
    if (projectsShareStructure()) {
        m_frostProject->deleteLater();
        m_frostProject = nullptr;
    }
    if (m_stdRoadProject)
        m_stdRoadProject->deleteLater();
    m_stdRoadProject = nullptr;
}

void Session::createFrostProject()
{
    m_frostProject = new FrostProject(this);
    m_frostProject->setMaterialDB(m_materialDB);
    m_frostProject->setFROSTPDB(m_recent.frost());
    m_frostProject->initProjectUrl();
    m_frostProject->setFrostKernelLibrary(m_frostKernelLibrary);
    m_frostProject->setMechKernelLibrary(m_mechKernelLibrary);
}

void Session::removeFrostProject()
{
    if (projectsShareStructure()) {
        m_stdRoadProject->deleteLater();
        m_stdRoadProject = nullptr;
    }
    if (m_frostProject)
        m_frostProject->deleteLater();
    m_frostProject = nullptr;
}

QString Session::siblingPath(const QUrl &url, const QString &suffix)
{
    const QString path = Platform::withoutDriveSlash(Platform::localPath(url));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString directory = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    return directory + name.section(QLatin1Char('.'), 0, 0) + suffix;
}

void Session::stdRoadToFrost()
{
    ConsoleTrace::line(QStringLiteral("stdRoadToFrost"));
    if (!m_stdRoadProject)
        return;
    const bool created = !m_frostProject;
    if (created) {
        ConsoleTrace::line(QStringLiteral("cas 1"));
        createFrostProject();
        m_frostProject->setFrostProjectUrl(siblingPath(m_stdRoadProject->getProjectUrl(), QStringLiteral(".zmgp")));
    }
    // The frost verification is a part of the road project: it bears the road project's name and texts (the window
    // title and the frost note show them), whoever made the frost project first.
    m_frostProject->setFrostProjectName(m_stdRoadProject->getProjectName());
    m_frostProject->setFrostProjectAuthor(m_stdRoadProject->getProjectAuthor());
    m_frostProject->setFrostProjectDescriptive(m_stdRoadProject->getProjectDescriptive());
    m_frostProject->setFrostProjectWarning(m_stdRoadProject->getProjectWarning());
    if (created) {
        ConsoleTrace::line(QStringLiteral("struct maj"));
        m_stdRoadProject->updateToFrost(0);
    } else {
        ConsoleTrace::line(QStringLiteral("cas 2"));
        // The frost project's own structure (its default one, or the one the project file held) tells where the
        // platform top is and what the layers' thermal data are, which the road file does not carry.
        if (const Structure *own = m_frostProject->getStructure())
            m_stdRoadProject->takeFrostData(*own);
        m_stdRoadProject->updateToFrost(1);
    }
    Structure *road = m_stdRoadProject->getStruct(0);
    if (road && m_frostProject->getStructure() != road) {
        // The frost project's own structure goes; the road project keeps owning the one both now work on.
        m_frostProject->clearStructure();
        m_frostProject->setStructure(road);
    }
}

void Session::frostTostdRoad()
{
    ConsoleTrace::line(QStringLiteral("frostTostdRoad"));
    if (!m_frostProject)
        return;
    Structure *frost = m_frostProject->getStructure();
    FrostRoadHandOver::Outcome handed;
    if (m_stdRoadProject) {
        ConsoleTrace::line(QStringLiteral("cas 2"));
        // The structure the road side had gives each layer that is still the same the road values that a frost
        // structure does not carry; the others take their material's, and the page says so.
        const Structure *road = m_stdRoadProject->getStruct(0);
        const double roadLast = m_stdRoadProject->roadLastThickness();
        // A frost structure carries no interface: its layers are bonded, as on the first hand-over, unless kept.
        handed = m_frostProject->handToRoad(road, false);
        if (road && frost && road != frost) {
            if (frost->getLayerNb() > 0 && roadLast > 0.0)
                frost->getLayer(frost->getLayerNb() - 1)->setEpaisseur(roadLast);
            // A kept layer's admissible value stays as current as it was.
            AdmissibleLedger *ledger = m_stdRoadProject->admissibleLedger();
            for (int i : qAsConst(handed.kept)) {
                if (ledger->isCurrent(road->getLayer(i)))
                    ledger->calculated(frost->getLayer(i));
            }
        }
    } else {
        ConsoleTrace::line(QStringLiteral("cas 1"));
        createStdRoadProject();
        m_stdRoadProject->addNewJumelage();
        if (Jumelage *load = m_stdRoadProject->getJumelage(0))
            load->initCharge();
        m_stdRoadProject->getTraficRoutier()->initTrafic();
        m_stdRoadProject->setProjectName(m_frostProject->getFrostProjectName());
        m_stdRoadProject->setProjectAuthor(m_frostProject->getFrostProjectAuthor());
        m_stdRoadProject->setProjectDescriptive(m_frostProject->getFrostProjectDescriptive());
        m_stdRoadProject->setProjectWarning(m_frostProject->getFrostProjectWarning());
        m_stdRoadProject->setProjectUrlPath(siblingPath(m_frostProject->getFrostProjectUrl(), QStringLiteral(".zmsp")));
        handed = m_frostProject->handToRoad(nullptr, false);
    }
    m_stdRoadProject->setIsNewProject(false);
    if (!frost)
        return;
    // The road project only lists the frost project's structure; its own listed structures go with the list.
    if (m_stdRoadProject->getStructNb() == 0) {
        m_stdRoadProject->setStructure(frost);
    } else if (m_stdRoadProject->getStruct(0) != frost) {
        m_stdRoadProject->clearStructureList();
        m_stdRoadProject->setStructure(frost);
    }
    // The shared structure belongs to the road project, as after a hand-over the other way: the frost side's next
    // structure (a file read, "Nouvelle") then leaves it alive, and the next hand-over finds there the road values
    // of the layers it keeps.
    frost->setParent(m_stdRoadProject);
    // The notice is this hand-over's, whatever an earlier one said.
    m_stdRoadProject->setHandOverNotes(handed.notes);
}

void Session::shareRoadStructure()
{
    if (m_couplingMG != 1 || !m_stdRoadProject || !m_frostProject)
        return;
    const Structure *road = m_stdRoadProject->getStruct(0);
    if (!road || m_frostProject->getStructure() == road)
        return;
    const bool frostForm = m_stdRoadProject->inFrostForm();
    stdRoadToFrost();
    if (!frostForm)
        m_stdRoadProject->endFrostForm();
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

void Session::createProjetAero()
{
    // The project it replaces stays a child of the session, but no longer computes.
    if (m_projetAero)
        m_projetAero->stopWorker();
    m_projetAero = new ProjetAero(this, m_avionDB, m_materialDB, m_mechKernelLibrary);
    // A new project's creation stamp is its own; opening a file puts the file's stamp in its place.
    m_projetAero->setCreationDate(ProjectFileHeader::currentSaveDate());
    m_projetAero->setCreationHour(ProjectFileHeader::currentSaveHour());
}

void Session::createProjetRC()
{
    // The module keeps one project: the one replaced goes once the pages have let it go.
    if (m_projetRC)
        m_projetRC->deleteLater();
    m_projetRC = new ProjetRC(this, m_mechKernelLibrary);
}

void Session::createProjetTEq()
{
    // The module keeps one project: the one replaced goes once the pages have let it go.
    if (m_projetTEq)
        m_projetTEq->deleteLater();
    m_projetTEq = new ProjetTEq(this, m_materialDB, m_mechKernelLibrary);
}

void Session::removeProjetTEq()
{
    if (m_projetTEq)
        m_projetTEq->deleteLater();
    m_projetTEq = nullptr;
}

void Session::removeProjetAero()
{
    if (m_projetAero)
        m_projetAero->deleteLater();
    m_projetAero = nullptr;
}

// ---- road project file

int Session::saveSTDRIF()
{
    // The frost part of the file is that of the road structure, whatever the frost side held until now.
    shareRoadStructure();
    // And the automatic e written is the one of that structure.
    if (m_frostProject)
        m_frostProject->followAutomaticE();
    const int result =
        ProjectFiles::saveSTDRIF(m_stdRoadProject, m_mdrProjectUrl, m_couplingMG, m_recent.stdRoad(), m_frostProject);
    if (result == 0) {
        keepStdRoadState();
        emit stdRoadSaved();
    }
    return result;
}

QByteArray Session::stdRoadState() const
{
    if (!m_stdRoadProject)
        return QByteArray();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeHeadState(buffer, {m_stdRoadProject->getProjectName(), m_stdRoadProject->getProjectAuthor(),
                            m_stdRoadProject->getProjectDescriptive(), m_stdRoadProject->getProjectWarning(),
                            QString::number(m_couplingMG)});
    m_stdRoadProject->writeMechSection(&buffer);
    if (m_frostProject) {
        // Which side shows the shared structure is no change of the project: its platform, as deep as the frost
        // calculation takes it while the frost side is shown, is taken at its road thickness either way.
        const Structure *s = m_frostProject->getStructure();
        Layer *last = s && s == m_stdRoadProject->getStruct(0) && s->getLayerNb() > 0 ? s->getLayer(s->getLayerNb() - 1)
                                                                                      : nullptr;
        const double shown = last ? last->getEpaisseur() : 0.0;
        if (last)
            last->setEpaisseur(m_stdRoadProject->roadLastThickness());
        FrostSection::write(*m_frostProject, &buffer);
        if (last)
            last->setEpaisseur(shown);
    }
    return buffer.data();
}

void Session::keepStdRoadState()
{
    m_stdRoadKept = stdRoadState();
    // A project that took, as it opened, what its user library now gives differs from its file until it is saved.
    if (m_stdRoadProject && m_stdRoadProject->changedOnOpen())
        m_stdRoadKept.append("\0changed on open", 16);
}

bool Session::isStdRoadChanged() const
{
    return m_stdRoadProject && stdRoadState() != m_stdRoadKept;
}

int Session::createSTDRF()
{
    return ProjectFiles::createSTDRF(m_stdRoadProject, m_mdrProjectUrl, m_couplingMG, m_recent.stdRoad());
}

int Session::openSTDRFF(const QUrl &address, int userLibOption)
{
    // The address a page built from a recent entry may spell the path with a doubled slash: the project, its notes'
    // folder and the recent list get the one spelling.
    const QUrl url = Platform::normalAddress(address);
    const int result = ProjectFiles::openSTDRFF(m_stdRoadProject, url, userLibOption, m_couplingMG, m_recent.stdRoad(),
                                                m_frostProject, &m_lastReadRefusal);
    if (result == 0) {
        setMdrProjectUrl(url);
        shareFrostStructure();
        // A user library may have changed since the project was saved: its layers take what it gives now, the frost
        // side's own structure too when it has one.
        const Structure *road = m_stdRoadProject->getStruct(0);
        Structure *frost = m_frostProject ? m_frostProject->getStructure() : nullptr;
        m_stdRoadProject->takeUserLibrariesOnOpen(frost != road ? frost : nullptr);
    }
    return result;
}

void Session::shareFrostStructure()
{
    if (m_couplingMG != 1 || !m_stdRoadProject || !m_frostProject)
        return;
    Structure *road = m_stdRoadProject->getStruct(0);
    const Structure *own = m_frostProject->getStructure();
    if (!road || !own || own == road)
        return;
    // The frost part of the file holds the platform top and the thermal values of the same layers: the layers take
    // them now, as read, so that a road edit before the frost side is first shown does not lose them.
    m_stdRoadProject->takeFrostData(*own);
    m_frostProject->clearStructure();
    m_frostProject->setStructure(road);
}

// ---- airfield project files

int Session::saveAeroIF()
{
    const int result = ProjectFiles::saveAeroIF(m_projetAero, m_aeroProjectUrl, m_couplingMG, m_recent.aero(), false);
    if (result == 0)
        keepAeroState();
    return result;
}

int Session::saveAeroPCRIF()
{
    const int result = ProjectFiles::saveAeroIF(m_projetAero, m_aeroProjectUrl, m_couplingMG, m_recent.aeroPcr(), true);
    if (result == 0)
        keepAeroState();
    return result;
}

QByteArray Session::aeroState() const
{
    if (!m_projetAero)
        return QByteArray();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeHeadState(buffer, {m_projetAero->getProjectName(), m_projetAero->getProjectAuthor(),
                            m_projetAero->getProjectDescriptive(), m_projetAero->getProjectWarning(),
                            QString::number(m_couplingMG), ProjectFileHeader::ratingText(m_projetAero->getValuePCR())});
    // A section the project cannot write (no structure) differs from any it wrote.
    if (!m_projetAero->writeMechSection(&buffer))
        buffer.write("\0unwritable", 11);
    return buffer.data();
}

void Session::keepAeroState()
{
    m_aeroKept = aeroState();
    // A project that took, as it opened, what its user library now gives differs from its file until it is saved.
    if (m_projetAero && m_projetAero->changedOnOpen())
        m_aeroKept.append("\0changed on open", 16);
}

bool Session::isAeroChanged() const
{
    return m_projetAero && aeroState() != m_aeroKept;
}

int Session::openAeroFF(bool replaceUserMat)
{
    m_codeErreurChargement = ProjectFiles::openAeroFF(m_projetAero, m_aeroProjectUrl, replaceUserMat, m_couplingMG,
                                                      m_recent.aero(), false, &m_lastReadRefusal);
    return m_codeErreurChargement;
}

int Session::openAeroPCRFF()
{
    int coupling = m_couplingMG;
    m_codeErreurChargement = ProjectFiles::openAeroFF(m_projetAero, m_aeroProjectUrl, false, coupling,
                                                      m_recent.aeroPcr(), true, &m_lastReadRefusal);
    return m_codeErreurChargement;
}

QString Session::aeroLoadErrorText(int code) const
{
    const QString file = Platform::localPath(m_aeroProjectUrl);
    switch (code) {
    case 0:
        return QString();
    case 1:
        return tr("Le fichier « %1 » n'a pas pu être ouvert, ou ne commence pas comme un projet de ce module.")
            .arg(file);
    case 3:
        return tr("Le projet « %1 » utilise une bibliothèque de matériaux qui n'est pas chargée.").arg(file) +
               (m_lastReadRefusal.isEmpty() ? QString() : QLatin1Char('\n') + asSentence(m_lastReadRefusal));
    case 4:
        return tr("Le projet « %1 » utilise un matériau absent de sa bibliothèque.").arg(file) +
               (m_lastReadRefusal.isEmpty() ? QString() : QLatin1Char('\n') + asSentence(m_lastReadRefusal));
    case 5:
        return tr("Le projet « %1 » utilise un matériau dont le type n'est plus le même dans la bibliothèque.")
                   .arg(file) +
               (m_lastReadRefusal.isEmpty() ? QString() : QLatin1Char('\n') + asSentence(m_lastReadRefusal));
    case ProjectFiles::OTHER_AIRFIELD_KIND:
        // Which module opens it.
        return tr("Le fichier « %1 » n'est pas un projet de ce module.").arg(file) +
               (m_lastReadRefusal.isEmpty() ? QString() : QLatin1Char('\n') + asSentence(m_lastReadRefusal));
    case 6:
        // A value of the head that is not a number is named after the file.
        return tr("Le fichier « %1 » n'est pas un projet lisible : son contenu est endommagé ou incomplet, ou il "
                  "nomme un avion absent du catalogue.")
                   .arg(file) +
               (m_lastReadRefusal.isEmpty() ? QString() : QLatin1Char('\n') + asSentence(m_lastReadRefusal));
    }
    return tr("Le fichier « %1 » n'a pas pu être lu (code %2).").arg(file).arg(code);
}

// ---- file failures and dialogs

QString Session::lastWriteFailure() const
{
    return SafeFileWriter::lastFailureMessage();
}

bool Session::lastViewerOpened() const
{
    return Platform::lastViewerOpened();
}

QUrl Session::dialogFolder(const QUrl &address) const
{
    const QString path = Platform::normalPath(Platform::localPath(address));
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return Platform::fileAddress(m_recent.recentPath());
    // An address ending in "/" names a folder already; any other names a file in its folder.
    QString folder = address.toString().endsWith(QLatin1Char('/')) ? path : QFileInfo(path).absolutePath();
    SafeFileWriter::makeFolder(folder);
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    return Platform::fileAddress(folder);
}

// ---- recent lists

QUrl Session::getQUrlRecentPath() const
{
    return Platform::fileAddress(m_recent.recentPath());
}

// ---- addresses

void Session::setMdrProjectUrl(const QUrl &url)
{
    m_mdrProjectUrl = Platform::normalAddress(url);
    if (m_frostProject)
        m_frostProject->setFrostProjectUrl(m_mdrProjectUrl);
    if (m_stdRoadProject)
        m_stdRoadProject->setProjectUrl(m_mdrProjectUrl);
}

void Session::initMdrProjectUrl()
{
    if (!m_stdRoadProject)
        return;
    setMdrProjectUrl(defaultProjectUrl(m_stdRoadProject->getProjectName(), QStringLiteral(".zmsp")));
}

void Session::setAeroProjectUrl(const QUrl &url)
{
    m_aeroProjectUrl = Platform::normalAddress(url);
    if (m_projetAero)
        m_projetAero->setProjectUrl(m_aeroProjectUrl);
}

void Session::initAeroProjectUrl()
{
    if (!m_projetAero)
        return;
    setAeroProjectUrl(defaultProjectUrl(m_projetAero->getProjectName(), QStringLiteral(".zasp")));
}

bool Session::aeroProjectFileExists() const
{
    const QString path = Platform::localPath(m_aeroProjectUrl);
    return !path.isEmpty() && QFileInfo::exists(path);
}

void Session::initAeroPCRProjectUrl()
{
    if (!m_projetAero)
        return;
    setAeroProjectUrl(defaultProjectUrl(m_projetAero->getProjectName(), QStringLiteral(".pasp")));
}

// ---- language and theme

int Session::getColorTheme() const
{
    ConsoleTrace::Line() << "colorTheme =" << m_colorTheme;
    return m_colorTheme;
}

void Session::setColorTheme(int value)
{
    m_colorTheme = value;
    ConsoleTrace::Line() << "colorTheme =" << m_colorTheme;
}

// ---- history

void Session::trace(const QString &text) const
{
    ConsoleTrace::line(text);
}

bool Session::separateurDansLHistorique()
{
    // Whole or not at all, like the records it separates: a failure leaves the log's end as it was, with its reason
    // for lastWriteFailure.
    return SafeFileWriter::write(Platform::withoutDriveSlash(m_historicalFile), QByteArray(80, '=') + '\n',
                                 SafeFileWriter::Mode::Append);
}

// ---- user materials

int Session::saveUserMaterialDBInFile(const QUrl &url)
{
    // The result counts the user materials whether or not they reached the file: lastWriteFailure is what tells the
    // caller, so a failure of an earlier write must not be taken for this one's.
    SafeFileWriter::clearLastFailure();
    int total = 0;
    const QList<const Material *> users = UserMatLibExport::userMaterials(*m_materialDB, &total);
    ConsoleTrace::Line() << "nb de materiaux de la bibliothèque totale:" << total;
    ConsoleTrace::Line() << "nb de materiaux de la bibliothèque user:" << users.size();
    if (users.isEmpty())
        return 0;
    if (!UserMatLibExport::write(Platform::localPath(url), users)) {
        ConsoleTrace::line(QStringLiteral("ERREUR : Session::saveUserMaterialDBInFile"));
        return users.size();
    }
    ConsoleTrace::line(QStringLiteral("Le fichier est fermé"));
    return users.size();
}

// ---- configuration file

int Session::loadConfFile()
{
    UserConfiguration conf;
    UserConfFile::Damage damage;
    const int result = UserConfFile::read(m_confPath, conf, &damage);
    if (result == UserConfFile::CannotOpen)
        return result;
    m_confDamaged = result == UserConfFile::Damaged;
    m_confDamage = damage;
    m_confDamagePending = m_confDamaged && !damage.isEmpty();

    m_language = conf.language;
    m_colorTheme = conf.colorTheme;
    m_screens.load(conf.screens);
    m_recent.load(conf);
    // A library that is gone or refused, or some of whose lines are, is said on the first page, not only traced.
    m_configuredLibrary = conf.userMaterialLibrary;
    if (!conf.userMaterialLibrary.isEmpty()) {
        m_materialDB->loadMatFile2(QUrl::fromLocalFile(conf.userMaterialLibrary), false);
        m_libraryNotice = m_materialDB->lastLoad();
        m_libraryNoticePending = !m_libraryNotice.text().isEmpty();
    }
    return result;
}

QString Session::takeLibraryNotice()
{
    const QString said = m_libraryNoticePending ? m_libraryNotice.text() : QString();
    m_libraryNoticePending = false;
    return said;
}

QString Session::takeConfigurationNotice()
{
    const QString said = m_confDamagePending ? m_confDamage.text() : QString();
    m_confDamagePending = false;
    return said;
}

UserConfiguration Session::collectConfiguration() const
{
    UserConfiguration conf;
    conf.language = m_language;
    conf.colorTheme = m_colorTheme;
    conf.screens = m_screens.records();
    m_recent.store(conf);
    // The user libraries follow the built-in ones and "Aero" (which has no file) while an airfield project is open;
    // all come from one file. While none is loaded the library the configuration named stays named.
    conf.userMaterialLibrary = m_configuredLibrary;
    for (int bib = 3; m_materialDB && bib < m_materialDB->get_nbBib(); ++bib) {
        const QString url = m_materialDB->get_url(bib);
        if (!url.isEmpty()) {
            conf.userMaterialLibrary = url;
            break;
        }
    }
    return conf;
}

int Session::saveConfFile()
{
    const UserConfiguration conf = collectConfiguration();
    // The screen records follow the screens the program ran on, not the user: they alone do not replace a damaged
    // file, whose unread part would then be lost.
    const UserConfiguration &read = m_confAsRead;
    if (m_confDamaged && conf.language == read.language && conf.colorTheme == read.colorTheme &&
        conf.userMaterialLibrary == read.userMaterialLibrary && conf.stdRoadProjects == read.stdRoadProjects &&
        conf.frostProjects == read.frostProjects && conf.aeroProjects == read.aeroProjects &&
        conf.aeroPcrProjects == read.aeroPcrProjects) {
        ConsoleTrace::line(QStringLiteral("user.conf endommagé et configuration inchangée : fichier non récrit"));
        return UserConfFile::Done;
    }
    return UserConfFile::write(m_confPath, conf);
}
