// The project-file operations of StdRoadProject: the mechanical section of the road project file and the stand-alone
// file of version 1.0.
#include "stdroadproject.h"

#include "admissibleledger.h"
#include "consoletrace.h"
#include "fichiercharge.h"
#include "layer.h"
#include "layerlimits.h"
#include "layerrecord.h"
#include "libraryrebinding.h"
#include "materialdb.h"
#include "mechsectiondata.h"
#include "mechsectionreader.h"
#include "mechsectionwriter.h"
#include "platform.h"
#include "recentprojectlist.h"
#include "regularfile.h"
#include "roadtextexports.h"
#include "safefilewriter.h"
#include "stringitemreader.h"
#include "structurefilemessage.h"
#include "structurefilereader.h"
#include "structuretextfile.h"
#include "texttarget.h"
#include "usermatlibreader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTime>

namespace {

int currentLoadOption(const StdRoadProject &project)
{
    const Jumelage *j = project.getJumelage(0);
    return j ? j->getOptionJum() : 0;
}

// The library a project file names is a local file given by its absolute path (or a file address): anything else, a
// network address among them, is never loaded.
QString localLibraryPath(const QString &text)
{
    if (text.startsWith(QLatin1String("file:")))
        return Platform::localPath(QUrl(text));
    const QString path = Platform::withoutDriveSlash(text);
    return QDir::isAbsolutePath(path) ? path : QString();
}

// True when the file begins with the head of a version 1.0 project file: its two marks, then each key of the head
// with its value in the order written (the warning pair is absent from a file made by createProjectFile).
bool hasVersion1Head(const QString &path)
{
    QFile file(path);
    if (!RegularFile::open(file, MechSectionReader::MAX_FILE_BYTES))
        return false;
    StringItemReader in(&file);
    QString item;
    for (const char *mark : {"Vorel2\n", "Version 1.0\n"}) {
        if (!in.readItem(item) || item != QLatin1String(mark))
            return false;
    }
    const char *const keys[] = {"NameProject",  "NameAuthor",    "DescriptiveProject", "WarningProject",
                                "DateCreation", "HeureCreation", "DateSauvegarde",     "HeureSauvegarde"};
    bool pending = false; // item already holds the next key
    for (const char *key : keys) {
        if (!pending && !in.readItem(item))
            return false;
        pending = false;
        if (item != QLatin1String(key) + QLatin1Char('\n')) {
            // Only the warning pair may be absent.
            if (qstrcmp(key, "WarningProject") != 0)
                return false;
            pending = true;
            continue;
        }
        if (!in.readItem(item))
            return false;
    }
    return true;
}

} // namespace

bool StdRoadProject::writeMechSection(QIODevice *device) const
{
    // While the frost side shows structure 0 its platform reaches 40 m down; the file keeps the road's thickness, the
    // one the road side draws and calculates with.
    const Structure *s = getStruct(0);
    Layer *last = s && s->getLayerNb() > 0 ? s->getLayer(s->getLayerNb() - 1) : nullptr;
    const double shown = last ? last->getEpaisseur() : 0.0;
    if (last)
        last->setEpaisseur(roadLastThickness());
    const bool written = MechSectionWriter::writeMech(device, *this);
    if (last)
        last->setEpaisseur(shown);
    return written;
}

QString StdRoadProject::mechSectionRefusal(bool v1) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!(v1 ? MechSectionWriter::writeV1(&buffer, *this, false) : writeMechSection(&buffer)))
        return QString();
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    MechSectionData data;
    QString why;
    const int read =
        MechSectionReader::parse(&buffer, v1 ? MechSectionReader::Dialect::V1 : MechSectionReader::Dialect::Mech,
                                 currentLoadOption(*this), data, &why);
    if (read != MechSectionReader::Read)
        return why.isEmpty() ? tr("le projet ne serait pas relu tel qu'il est") : why;
    // Read is not enough: each layer must come back with the values it holds. Six significant digits give back every
    // value a page or a library gives, not one with more digits (handed over by another module, or from a file).
    const Structure *s = getStruct(0);
    const int n = s ? s->getLayerNb() : 0;
    for (int i = 0; i < n && i < data.layers.size(); ++i) {
        const MechLayerRecord &r = data.layers.at(i);
        LayerRecord back;
        back.epaisseur = r.epaisseur;
        back.module = r.module;
        back.nu = r.nu;
        back.temperature = r.temperature;
        back.frequence = r.frequence;
        const QString changed = LayerLimits::changedLayer(i + 1, *s->getLayer(i), back, i == n - 1);
        if (!changed.isEmpty())
            return changed;
    }
    return QString();
}

int StdRoadProject::saveMechIF(const QUrl &url)
{
    ConsoleTrace::line(QStringLiteral("saveMechIF"));
    const QString path = Platform::localPath(url);
    // The section is appended to what the file holds; the whole reaches the disk or nothing does, so that a failure
    // leaves the file as it was.
    SafeFileWriter out(path, SafeFileWriter::Mode::Append);
    bool readable = !path.isEmpty();
    if (readable && QFileInfo::exists(path)) {
        QFile old(path);
        readable = RegularFile::open(old, MechSectionReader::MAX_FILE_BYTES);
    }
    if (!readable) {
        out.fail(path.isEmpty() ? SafeFileWriter::Failure::NoPath : SafeFileWriter::Failure::NotAFile);
        ConsoleTrace::line(QStringLiteral("saveMechIF: file not found"));
        return 1;
    }
    const QString refusal = mechSectionRefusal();
    if (!refusal.isEmpty()) {
        out.fail(SafeFileWriter::Failure::Refused, refusal);
        return 1;
    }
    const bool written = writeMechSection(out.device());
    if (!written)
        out.fail(SafeFileWriter::Failure::WriteError);
    if (!written || !out.commit()) {
        ConsoleTrace::line(QStringLiteral("saveMechIF: écriture impossible, fichier inchangé"));
        return 1;
    }
    return 0;
}

int StdRoadProject::openMechFF(const QUrl &url, bool userLibLoaded)
{
    ConsoleTrace::line(QStringLiteral("openMechFF"));
    MechSectionData data;
    const int result = MechSectionReader::parseFile(Platform::localPath(url), MechSectionReader::Dialect::Mech,
                                                    currentLoadOption(*this), data, &m_lastReadRefusal);
    if (result == MechSectionReader::CannotOpen) {
        ConsoleTrace::line(QStringLiteral("openMechFF: file not found"));
        return 1;
    }
    if (result != MechSectionReader::Read) {
        ConsoleTrace::line(QStringLiteral("openMechFF: fichier endommagé, projet inchangé"));
        return result;
    }
    setIsNewProject(false);
    m_openNotice.clear();
    m_detachedOnRead.clear();
    MechSectionReader::apply(*this, data, MechSectionReader::Dialect::Mech, userLibLoaded, &m_detachedOnRead);
    // The reading calculated the admissible values of the checked layers from the inputs it read.
    m_admissibleLedger->calculatedChecked(getStruct(0));
    return 0;
}

void StdRoadProject::takeUserLibrariesOnOpen(Structure *frost)
{
    m_openNotice.clear();
    QStringList said = m_detachedOnRead;
    m_detachedOnRead.clear();
    Structure *s = getStruct(0);
    if (s && m_materialDB) {
        LibraryRebinding::Rules rules;
        rules.shFromBaseCourse = m_isShAutomatic;
        const LibraryRebinding::StructureOutcome outcome = LibraryRebinding::rebindStructure(*s, *m_materialDB, rules);
        said += outcome.said;
        // A checked layer has the admissible value of the inputs it now holds, as the reading gave every one.
        if (!outcome.changed.isEmpty()) {
            MechSectionReader::calculateChecked(*this, s);
            m_admissibleLedger->calculatedChecked(s);
        }
        if (frost && frost != s) {
            const QStringList frostSaid = LibraryRebinding::rebindStructure(*frost, *m_materialDB, rules).said;
            for (const QString &line : frostSaid)
                said << tr("Structure gel, %1").arg(line);
        }
    }
    if (said.isEmpty())
        return;
    m_openNotice = tr("La bibliothèque de matériaux utilisateurs du projet a changé depuis son enregistrement ; le "
                      "projet, modifié, prend ce qu'elle donne maintenant, sauf les valeurs saisies :") +
                   QLatin1Char('\n') + said.join(QLatin1Char('\n'));
}

QString StdRoadProject::readUserLibIF(const QUrl &url)
{
    ConsoleTrace::line(QStringLiteral("readUserLibIF"));
    const QString path = Platform::localPath(url);
    ConsoleTrace::line(path);
    QString library;
    const int result = MechSectionReader::findUserLibrary(path, library);
    if (result != MechSectionReader::Read) {
        ConsoleTrace::line(result == MechSectionReader::CannotOpen
                               ? QStringLiteral("readUserLibIF: file not found")
                               : QStringLiteral("readUserLibIF: fichier endommagé"));
        return QStringLiteral("invalidURL");
    }
    setIsNewProject(false);
    return library.isEmpty() ? QStringLiteral("noNecessaryUserLibrary") : library;
}

int StdRoadProject::openMechFFWithUserLib(const QUrl &url)
{
    ConsoleTrace::line(QStringLiteral("openMechFFWithUserLib"));
    m_libraryLinesLeftOut.clear();
    MechSectionData data;
    const int result = MechSectionReader::parseFile(Platform::localPath(url), MechSectionReader::Dialect::Mech,
                                                    currentLoadOption(*this), data, &m_lastReadRefusal);
    if (result == MechSectionReader::CannotOpen) {
        ConsoleTrace::line(QStringLiteral("readUserLibIF: file not found"));
        return 2;
    }
    if (result != MechSectionReader::Read) {
        ConsoleTrace::line(QStringLiteral("openMechFF: fichier endommagé, projet inchangé"));
        return result;
    }
    bool userLibLoaded = false;
    if (data.hasUserLibrary) {
        const QString library = localLibraryPath(data.userLibrary);
        ConsoleTrace::line(QStringLiteral("Bibliothèque utilisateur du projet : ") + data.userLibrary);
        // The material database keeps what it held when the library cannot be read; the page says which file and
        // why, "not found" only when it is not there.
        if (library.isEmpty() || !m_materialDB) {
            m_lastReadRefusal = UserMatLibReader::notFound(library.isEmpty() ? data.userLibrary : library);
            return 3;
        }
        // A file refused, or none of whose lines could be read, gives no library to read the project with.
        if (m_materialDB->loadMatFile2(QUrl::fromLocalFile(library), false) <= 0) {
            m_lastReadRefusal = m_materialDB->lastLoadRefusal();
            return 3;
        }
        // Loaded with some of its lines left out: the project opens with the others, and the page names those lines.
        m_libraryLinesLeftOut = m_materialDB->lastLoadRefusal();
        userLibLoaded = true;
    }
    setIsNewProject(false);
    m_openNotice.clear();
    m_detachedOnRead.clear();
    MechSectionReader::apply(*this, data, MechSectionReader::Dialect::Mech, userLibLoaded, &m_detachedOnRead);
    // The reading calculated the admissible values of the checked layers from the inputs it read.
    m_admissibleLedger->calculatedChecked(getStruct(0));
    return 0;
}

// --- Stand-alone file, version 1.0 ------------------------------------------------------------------------------

int StdRoadProject::createProjectFile()
{
    setIsNewProject(true);
    const QString path = Platform::localPath(m_projectUrl);
    SafeFileWriter out(path);
    const QString date = QDate::currentDate().toString(tr("dd/MM/yyyy"));
    const QString hour = QTime::currentTime().toString(tr("hh:mm:ss"));
    const QString before[] = {m_creationDate, m_creationHour, m_saveDate, m_saveHour};
    m_creationDate = m_saveDate = date;
    m_creationHour = m_saveHour = hour;
    const bool written = MechSectionWriter::writeV1(out.device(), *this, true);
    if (!written)
        out.fail(SafeFileWriter::Failure::WriteError);
    if (!written || !out.commit()) {
        m_creationDate = before[0];
        m_creationHour = before[1];
        m_saveDate = before[2];
        m_saveHour = before[3];
        ConsoleTrace::line(QStringLiteral("Erreur ouverture fichier"));
        return 1;
    }
    m_historyLogPath = m_projectDir + QStringLiteral("UserLog.out");
    if (RecentProjectList *list = recentList())
        list->recordOpen(m_projectName, m_projectUrl, m_saveHour, m_saveDate);
    return 0;
}

int StdRoadProject::saveProjectFile()
{
    ConsoleTrace::line(QStringLiteral("saveProjectFile"));
    const QString path = Platform::localPath(m_projectUrl);
    SafeFileWriter out(path);
    const QString refusal = mechSectionRefusal(true);
    if (!refusal.isEmpty()) {
        out.fail(SafeFileWriter::Failure::Refused, refusal);
        ConsoleTrace::line(QStringLiteral("saveProjectFile : fin"));
        return 1;
    }
    const QString beforeDate = m_saveDate;
    const QString beforeHour = m_saveHour;
    m_saveDate = QDate::currentDate().toString(tr("dd/MM/yyyy"));
    m_saveHour = QTime::currentTime().toString(tr("hh:mm:ss"));
    const bool written = MechSectionWriter::writeV1(out.device(), *this, false);
    if (!written)
        out.fail(SafeFileWriter::Failure::WriteError);
    if (!written || !out.commit()) {
        m_saveDate = beforeDate;
        m_saveHour = beforeHour;
        ConsoleTrace::line(QStringLiteral("saveProjectFile : fin"));
        return 1;
    }
    if (RecentProjectList *list = recentList())
        list->recordSave(m_projectName, m_projectUrl, m_saveHour, m_saveDate);
    return 0;
}

int StdRoadProject::openProjectFile()
{
    ConsoleTrace::line(QStringLiteral("openProjectFile"));
    m_lastReadRefusal.clear();
    // A file without the head (an empty one among them) is no project: read, it would empty the project.
    const QString path = Platform::localPath(m_projectUrl);
    if (RegularFile::isReadable(path, MechSectionReader::MAX_FILE_BYTES) && !hasVersion1Head(path)) {
        ConsoleTrace::line(QStringLiteral("openProjectFile : pas un fichier projet, projet inchangé"));
        m_lastReadRefusal = QFileInfo(path).size() == 0
                                ? tr("le fichier est vide")
                                : tr("le fichier ne commence pas par l'en-tête d'un projet routier de la version 1.0");
        return MechSectionReader::Damaged;
    }
    MechSectionData data;
    const int result = MechSectionReader::parseFile(Platform::localPath(m_projectUrl), MechSectionReader::Dialect::V1,
                                                    currentLoadOption(*this), data, &m_lastReadRefusal);
    if (result != MechSectionReader::Read) {
        ConsoleTrace::line(result == MechSectionReader::CannotOpen
                               ? QStringLiteral("Erreur ouverture fichier")
                               : QStringLiteral("openProjectFile : fichier endommagé, projet inchangé"));
        return result;
    }
    setIsNewProject(false);
    MechSectionReader::apply(*this, data, MechSectionReader::Dialect::V1, false);
    if (RecentProjectList *list = recentList())
        list->recordOpen(m_projectName, m_projectUrl, m_saveHour, m_saveDate);
    return 0;
}

// --- Structure text file -----------------------------------------------------------------------------------------

bool StdRoadProject::saveStructureInFile(int i, const QString &structureTitle, const QUrl &fichierSauveStructure,
                                         int variantNb, int variantCode, int intFormat)
{
    const QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    const QString path = fichierSauveStructure.isEmpty() ? QString() : Platform::localPath(fichierSauveStructure);
    QList<Structure *> structures;
    for (const QPointer<Structure> &s : m_structures)
        structures << s.data();
    TextTarget target(QStringLiteral("StdRoadProject::saveStructureInFile"), path, historyLogLocalPath());
    // An address that names no local file must not fall back on the log.
    if (!fichierSauveStructure.isEmpty() && path.isEmpty())
        return target.fail();
    // A file that would read back other values than the structure's, or be refused, is not written; the history log
    // is a record, never read back, and takes the structure as it is.
    // The text checked is the text written.
    QString text;
    bool checked = false;
    if (!path.isEmpty()) {
        QString refusal = StructureTextFile::refusal(structures, i, variantNb, variantCode, intFormat == 2);
        // Every value at its step is not enough: the file must give back what is held, the marks included.
        if (refusal.isEmpty()) {
            QTextStream made(&text);
            checked = StructureTextFile::write(made, structures, i, structureTitle, variantNb, variantCode,
                                               intFormat == 2, date, time);
            if (checked) {
                made.flush();
                refusal = StructureTextFile::readBackRefusal(text, structures, i, variantNb, variantCode, m_materialDB);
            }
        }
        if (!refusal.isEmpty())
            return target.refuse(refusal);
    }
    if (!target.open())
        return false;
    if (checked)
        target.out() << text;
    else if (!StructureTextFile::write(target.out(), structures, i, structureTitle, variantNb, variantCode,
                                       intFormat == 2, date, time))
        return target.fail(QStringLiteral("structure ou variante absente"));
    return target.finish();
}

void StdRoadProject::writeStructureInHF(int iStruct)
{
    const Structure *s = getStruct(iStruct);
    TextTarget target(QStringLiteral("StdRoadProject::writeStructureInHF"), QString(), historyLogLocalPath());
    if (!s) {
        target.fail(QStringLiteral("structure absente"));
        return;
    }
    if (!target.open())
        return;
    StructureTextFile::writeHistoryBlock(target.out(), *s);
    target.finish();
}

QStringList StdRoadProject::loadStructureFromFile(const QUrl &fichierLireStructure)
{
    StructureFileReader reader(m_materialDB);
    const QStringList messages = reader.read(Platform::localPath(fichierLireStructure));
    takeStructuresRead(reader);
    return messages;
}

void StdRoadProject::takeStructuresRead(StructureFileReader &reader)
{
    if (!reader.succeeded())
        return;
    // A file holding its rows alone (no supplement) has no base course: a structure read back with the same layers
    // as the one shown keeps the base course marked on it, so that its admissible values can be computed as before.
    // Any other structure comes without one, for the user to mark. A file with the supplement gives its own.
    struct Kept
    {
        QStringList layers;
        int top = -1;
        int bottom = -1;
    } kept;
    const auto layersOf = [](const Structure *s) {
        QStringList out;
        for (int i = 0; s && i < s->getLayerNb(); ++i) {
            const Layer *l = s->getLayer(i);
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(l->getBibNum())
                       .arg(l->getMatNum())
                       .arg(l->getMateriau(), l->getMatType());
        }
        return out;
    };
    if (const Structure *shown = getStructNb() > 0 ? getStruct(0) : nullptr) {
        kept.layers = layersOf(shown);
        kept.top = shown->getTopAssise();
        kept.bottom = shown->getBottomAssise();
    }
    clearStructureList();
    // The title the file holds is the structure's: the page shows it, and the project file keeps it.
    for (Structure *s : reader.takeStructures()) {
        s->setParent(this);
        s->setTitleText(reader.title());
        setStructure(s);
    }
    m_structureTitle = reader.title();
    m_variantNb = reader.variantNb();
    m_variantCode = reader.variantCode();
    if (reader.carriesBaseCourse() || kept.top < 0 || kept.bottom < kept.top)
        return;
    for (int i = 0; i < getStructNb(); ++i) {
        Structure *s = getStruct(i);
        if (s && layersOf(s) == kept.layers)
            s->setTopBottomAssise(kept.top, kept.bottom);
    }
}

bool StdRoadProject::isExistingFile(const QUrl &url) const
{
    const QString path = Platform::localPath(url);
    return !path.isEmpty() && QFileInfo::exists(path);
}

QVariantMap StdRoadProject::loadStructureFileReport(const QUrl &fichierLireStructure)
{
    StructureFileReader reader(m_materialDB);
    const QString path = Platform::localPath(fichierLireStructure);
    const QStringList messages = reader.read(path);
    takeStructuresRead(reader);

    // The problems in reading order: a warning matters as much when the structure was taken as when it was not.
    const QStringList errors = reader.errors();
    const QStringList warnings = reader.warnings();
    QStringList problems;
    for (const QString &m : messages) {
        if (errors.contains(m) || warnings.contains(m))
            problems << m;
    }
    const int severity = !errors.isEmpty() ? 2 : !warnings.isEmpty() ? 1 : 0;
    QString text;
    if (severity > 0) {
        text = tr("Des problèmes ont été rencontrés lors de la lecture du fichier \n") + path + QStringLiteral("\n");
        for (const QString &m : problems)
            text += QStringLiteral("\n") + m;
        if (severity == 2)
            text = tr("Lecture impossible du fichier \n\n") + text;
    }
    QVariantMap report;
    report.insert(QStringLiteral("loaded"), reader.succeeded());
    report.insert(QStringLiteral("severity"), severity);
    report.insert(QStringLiteral("title"), severity == 2   ? tr("Erreur")
                                           : severity == 1 ? tr("Avertissement")
                                                           : QString());
    report.insert(QStringLiteral("text"), text);
    return report;
}

QString StdRoadProject::structureFileMessage(int code, int n, const QString &p, const QString &q) const
{
    return StructureFileMessage::text(code, n, p, q);
}

int StdRoadProject::findMaterialInLibraries(double module, double nu, const QString &name, QString &matType,
                                            QString &bibName, int &bibNum, int &matNum, double &temperature,
                                            double &frequence) const
{
    return StructureFileReader::findMaterialInLibraries(m_materialDB, module, nu, name, matType, bibName, bibNum,
                                                        matNum, temperature, frequence);
}

// --- Load file and text exports ----------------------------------------------------------------------------------

namespace {

QString exportStamp()
{
    return QDate::currentDate().toString(QCoreApplication::translate("StdRoadProject", "dd/MM/yyyy")) +
           QStringLiteral(" à ") +
           QTime::currentTime().toString(QCoreApplication::translate("StdRoadProject", "hh:mm:ss"));
}

// The local path of an export's address; empty for the history log. A non-empty address without a local path is
// refused by the caller.
QString exportPath(const QUrl &url)
{
    return url.isEmpty() ? QString() : Platform::localPath(url);
}

} // namespace

bool StdRoadProject::saveJumelage(const QUrl &url, const QString &comment)
{
    const Jumelage *load = getJumelage(0);
    const QString path = Platform::localPath(url);
    SafeFileWriter out(path);
    if (!load || path.isEmpty()) {
        out.fail(SafeFileWriter::Failure::NoPath);
        ConsoleTrace::line(QStringLiteral("ERREUR : StdRoadProject::saveJumelage"));
        return false;
    }
    // A load the reader would refuse, or read back changed, is not written: the file there stays, and says why.
    const QString refused = FichierCharge::refusal(*load);
    if (!refused.isEmpty()) {
        out.fail(SafeFileWriter::Failure::Refused, refused);
        return false;
    }
    QTextStream text(out.device());
    text.setCodec("UTF-8");
    const QString date = QDate::currentDate().toString(tr("dd/MM/yyyy"));
    const QString time = QTime::currentTime().toString(tr("hh:mm:ss"));
    FichierCharge::write(text, *load, comment, date, time);
    text.flush();
    if (text.status() != QTextStream::Ok || !out.commit()) {
        ConsoleTrace::line(QStringLiteral("ERREUR : StdRoadProject::saveJumelage"));
        return false;
    }
    return true;
}

int StdRoadProject::loadJumelage(const QUrl &url)
{
    // Read into a load of its own: the project's loads change only when the file is valid.
    auto *load = new Jumelage(this);
    const int code = FichierCharge::read(Platform::localPath(url), *load, &m_lastReadRefusal);
    if (code != 0) {
        delete load;
        return code;
    }
    clearJumelageList();
    m_jumelages.append(load);
    return 0;
}

bool StdRoadProject::saveJumelageInFile(const QUrl &fichierSauveCharge, int intFormat)
{
    const Jumelage *load = getJumelage(0);
    const QString path = exportPath(fichierSauveCharge);
    if (intFormat != 2 || !load) {
        ConsoleTrace::line(QStringLiteral("ERREUR : StdRoadProject::WrExtarge"));
        return false;
    }
    TextTarget target(QStringLiteral("StdRoadProject::saveJumelageInFile"), path, historyLogLocalPath());
    if ((!fichierSauveCharge.isEmpty() && path.isEmpty()) || !target.open())
        return false;
    QTextStream &out = target.out();
    out << "Vorel 2\n"
        << "Charge\n"
        << '\n'
        << exportStamp() << '\n'
        << m_structureTitle << '\n';
    out << tr("Rayon\t") << tr("Pression\t") << tr("Poids / Roue") << '\n';
    out << load->getRayon() << '\t' << load->getPression() << '\t' << load->getPoidsRoue() << '\n' << '\n';
    FichierCharge::writeLoadRows(out, *load);
    out << QString(80, QLatin1Char('=')) << '\n';
    return target.finish();
}

bool StdRoadProject::saveTraficRoutierInFile(const QUrl &fichierSauveTrafic, int intFormat)
{
    const QString stamp = exportStamp();
    if (intFormat != 2) {
        ConsoleTrace::line(QStringLiteral("ERREUR : StdRoadProject::WriteTrafic"));
        return false;
    }
    const QString path = exportPath(fichierSauveTrafic);
    TextTarget target(QStringLiteral("StdRoadProject::saveTraficRoutierInFile"), path, historyLogLocalPath());
    if ((!fichierSauveTrafic.isEmpty() && path.isEmpty()) || !target.open())
        return false;
    RoadTextExports::writeTraffic(target.out(), *m_trafic, m_structureTitle, stamp);
    return target.finish();
}

bool StdRoadProject::saveAVInFile(int i, const QString &structureTitle, const QUrl &fichierSauveVa, int intFormat)
{
    const QString stamp = exportStamp();
    if (intFormat != 2) {
        ConsoleTrace::line(QStringLiteral("ERREUR : StdRoadProject::WrExtarge"));
        return false;
    }
    const Structure *s = getStruct(i);
    const QString path = exportPath(fichierSauveVa);
    TextTarget target(QStringLiteral("StdRoadProject::saveAVInFile"), path, historyLogLocalPath());
    if (!s || (!fichierSauveVa.isEmpty() && path.isEmpty()) || !target.open())
        return false;
    RoadTextExports::writeAdmissibleValues(target.out(), *s, structureTitle, stamp);
    return target.finish();
}

bool StdRoadProject::saveFastResultsInFile(int j, const QString &structureTitle, const QUrl &fichierSauveResultat,
                                           int intFormat)
{
    Q_UNUSED(j)
    const QString stamp = exportStamp();
    const QString path = exportPath(fichierSauveResultat);
    // Without a quick calculation there is nothing to write.
    if (intFormat != 2 || !getFastResult(0))
        return false;
    TextTarget target(QStringLiteral("StdRoadProject::saveFastResultsInFile"), path, historyLogLocalPath());
    if ((!fichierSauveResultat.isEmpty() && path.isEmpty()) || !target.open())
        return false;
    RoadTextExports::writeResults(target.out(), *this, structureTitle, stamp);
    return target.finish();
}
