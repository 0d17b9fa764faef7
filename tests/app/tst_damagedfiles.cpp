// Every reader of a binary or text file the user can name, fed what is not a file of ours: a FIFO, a link to an
// endless device, a huge sparse file, and truncated, bit-flipped and length-inflated copies of valid files. None may
// crash, hang or allocate without bound; each gives its failure code and leaves the project as it was.
#include "avion2.h"
#include "frostproject.h"
#include "jumelage.h"
#include "layer.h"
#include "materialdb.h"
#include "projectdb.h"
#include "projectfileheader.h"
#include "projectfiles.h"
#include "projetaero.h"
#include "qpf.h"
#include "session.h"
#include "specialmodel.h"
#include "stdroadproject.h"
#include "stringitemwriter.h"
#include "structure.h"
#include "trafic.h"
#include "userconffile.h"
#include "userconfiguration.h"
#include "usermatlibreader.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// Offsets of the item counts of a string-item file, walking the items as the format lays them out.
QVector<int> countOffsets(const QByteArray &bytes)
{
    QVector<int> offsets;
    int at = 0;
    while (at + 4 <= bytes.size()) {
        offsets << at;
        const quint32 n = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + at));
        at += 4 + (n == 0xFFFFFFFFu ? 0 : int(n));
    }
    return offsets;
}

// The bytes of one string item, as the writers write it.
QByteArray itemBytes(const QString &text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    StringItemWriter(&buffer) << text;
    return bytes;
}

// bytes with the value item after the first item key replaced by value; empty when key is not there.
QByteArray withValue(const QByteArray &bytes, const QString &key, const QString &value)
{
    const QByteArray keyItem = itemBytes(key);
    const int at = bytes.indexOf(keyItem) + keyItem.size();
    if (at < keyItem.size() || at + 4 > bytes.size())
        return QByteArray();
    const quint32 n = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + at));
    return bytes.left(at) + itemBytes(value) + bytes.mid(at + 4 + (n == 0xFFFFFFFFu ? 0 : int(n)));
}

// bytes with the occurrence-th (from 0) item equal to item renamed: its last letter before the line feed changed.
QByteArray withRenamed(const QByteArray &bytes, const QString &item, int occurrence)
{
    const QByteArray old = itemBytes(item);
    int at = -1;
    for (int k = 0; k <= occurrence; ++k) {
        at = bytes.indexOf(old, at + 1);
        if (at < 0)
            return QByteArray();
    }
    QString name = item;
    const int last = name.size() - 2;
    name[last] = name.at(last) == QLatin1Char('X') ? QLatin1Char('Y') : QLatin1Char('X');
    return bytes.left(at) + itemBytes(name) + bytes.mid(at + old.size());
}

// Whether a message ends with a reader's refusal as a sentence of its own: after a line break, opening with a capital
// (or the quote of a key) and closed by a full stop.
bool endsWithSentence(const QString &message, const QString &refusal)
{
    const QString sentence = refusal.endsWith(QLatin1Char('.')) ? refusal : refusal + QLatin1Char('.');
    const int at = message.size() - sentence.size();
    if (refusal.isEmpty() || at < 1 || message.at(at - 1) != QLatin1Char('\n'))
        return false;
    const QChar first = message.at(at);
    return message.mid(at + 1) == sentence.mid(1) && first.toLower() == sentence.at(0).toLower() &&
           (first.isUpper() || !first.isLetter());
}

} // namespace

class tst_DamagedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void longCsvLineStaysBounded();
    void specialFiles_data();
    void specialFiles();
    void damagedRoadProjectFile();
    void renamedKeySaysWhere_data();
    void renamedKeySaysWhere();
    void fileWithoutHead_data();
    void fileWithoutHead();
    void damagedVersion1File();
    void damagedUserConf();
    void damagedFrostProjectFile();
    void damagedFrostStructureFile();
    void damagedAeroProjectFile_data();
    void damagedAeroProjectFile();
    void valueNotANumberNamed_data();
    void valueNotANumberNamed();

private:
    QString makeSpecial(const QString &kind, const QString &name);
    void fillProject(StdRoadProject *p);
    // A road project of three layers named "courant" and a frost project with its default structure.
    void openProjects(Session &session);
    void fillAero(ProjetAero *p);

    // Thousands of variants are written and read: a memory file system, where there is one, keeps that fast.
    QTemporaryDir m_dir{QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/vorel-XXXXXX")
                                                                           : QDir::tempPath() + "/vorel-XXXXXX"};
};

void tst_DamagedFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void tst_DamagedFiles::longCsvLineStaysBounded()
{
    // One material line followed by a line of twelve million one-character fields (24 MiB), written piece by piece
    // so that the test itself never holds it: read line by line, the long line is skipped, never kept or split.
    const QString path = m_dir.filePath("long.csv");
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(
            "!;ub-bb;bitum;Labo A;5000;0.35;;100;5;;;;0.25;0.01;1.1;;14000;11000;7000;3500;1300;900;d;2350;1;2;2\n");
        QByteArray piece;
        for (int i = 0; i < 512 * 1024; ++i)
            piece.append("!;");
        for (int k = 0; k < 12; ++k)
            QVERIFY(out.write(piece) == piece.size());
    }
    const long before = peakKilobytes();
    UserMatLibReader reader(QStringList{"bitum", "trait", "beton", "gntSo", "soTrait"});
    // Its first fields are marks, not numbers: the line is left out and named, after it was read through; the first
    // line loads.
    QCOMPARE(reader.read(path, UserMatLibReader::Columns::All), UserMatLibReader::Status::Ok);
    QCOMPARE(reader.entries().size(), 1);
    QCOMPARE(reader.refusedLines().size(), 1);
    QCOMPARE(reader.refusedLines().first().fault, UserMatLibReader::Status::NotANumber);
    QCOMPARE(reader.errorLine(), 2);
    QCOMPARE(reader.errorField(), 4);
    const long grownMb = (peakKilobytes() - before) / 1024;
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed blocks in quarantine: resident memory then counts every piece read.
    Q_UNUSED(grownMb);
#else
    // Decoding the file whole would take 72 MiB (the bytes and their text); line by line it takes one line at most.
    QVERIFY2(grownMb < 8, qPrintable(QStringLiteral("peak memory grew by %1 MiB").arg(grownMb)));
#endif
}

QString tst_DamagedFiles::makeSpecial(const QString &kind, const QString &name)
{
    const QString path = m_dir.filePath(kind + "-" + name);
    QFile::remove(path);
    if (kind == "fifo") {
        if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            return QString();
    } else if (kind == "zero") {
        if (!QFile::link(QStringLiteral("/dev/zero"), path))
            return QString();
    } else {
        // A sparse file far beyond any file of ours: it costs nothing on disk.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(qint64(1900) * 1024 * 1024))
            return QString();
    }
    return path;
}

void tst_DamagedFiles::specialFiles_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"fifo", "zero", "sparse"})
        QTest::newRow(kind) << kind;
}

void tst_DamagedFiles::specialFiles()
{
    QFETCH(QString, kind);
    const QString conf = makeSpecial(kind, "user.conf");
    const QString zmsp = makeSpecial(kind, "p.zmsp");
    const QString csv = makeSpecial(kind, "lib.csv");
    const QString sru = makeSpecial(kind, "s.dat");
    if (conf.isEmpty() || zmsp.isEmpty() || csv.isEmpty() || sru.isEmpty())
        QSKIP("this file system cannot hold that kind of file");

    UserConfiguration c;
    c.language = 7;
    QCOMPARE(UserConfFile::read(conf, c), int(UserConfFile::CannotOpen));
    QCOMPARE(c.language, 7);
    ProjectFileHeader header;
    QCOMPARE(header.readFile(zmsp), int(ProjectFileHeader::CannotOpen));

    MaterialDB db;
    QCOMPARE(db.loadMatFile2(QUrl::fromLocalFile(csv), false), -1);
    QCOMPARE(db.get_nbBib(), 3);

    Session session;
    session.createStdRoadProject();
    StdRoadProject *p = session.getStdRoadProject();
    fillProject(p);
    const Structure *before = p->getStruct(0);
    QCOMPARE(session.openSTDRFF(QUrl::fromLocalFile(zmsp), 0), 1);
    QCOMPARE(p->openMechFF(QUrl::fromLocalFile(zmsp), false), 1);
    QCOMPARE(p->readUserLibIF(QUrl::fromLocalFile(zmsp)), QStringLiteral("invalidURL"));
    const QStringList messages = p->loadStructureFromFile(QUrl::fromLocalFile(sru));
    QCOMPARE(messages.first(), p->structureFileMessage(2, 0, QString(), QString()));
    QCOMPARE(p->getStruct(0), before);
    session.createProjetAero();
    session.getProjetAero()->initStructureList();
    session.setAeroProjectUrl(QUrl::fromLocalFile(zmsp));
    QCOMPARE(session.openAeroFF(), 1);
    QCOMPARE(session.openAeroPCRFF(), 1);
    QCOMPARE(session.getProjetAero()->getStructure(0)->getLayerNb(), 5);

    const QString dag = makeSpecial(kind, "g.dag");
    const QString zmgp = makeSpecial(kind, "g.zmgp");
    if (dag.isEmpty() || zmgp.isEmpty())
        QSKIP("this file system cannot hold that kind of file");
    FrostProject frost;
    frost.initDefaultStruct();
    const Structure *frostBefore = frost.getStructure();
    QCOMPARE(frost.loadStructureFromFile(QUrl::fromLocalFile(dag)).first(),
             frost.getLoadErrorMessage(2, 0, QString(), QString()));
    frost.setFrostProjectUrl(zmgp);
    QVERIFY(!frost.openProjectFile());
    QCOMPARE(frost.getStructure(), frostBefore);
    QCOMPARE(frostBefore->getLayerNb(), 4);
}

// A coupled road and frost project: once saved, the frost side works on the road structure (three layers), which is
// its part of the file, whatever structure of its own it held before.
void tst_DamagedFiles::openProjects(Session &session)
{
    session.createStdRoadProject();
    session.createFrostProject();
    fillProject(session.getStdRoadProject());
    session.getFrostProject()->initDefaultStruct();
}

void tst_DamagedFiles::fillProject(StdRoadProject *p)
{
    p->setProjectName(QStringLiteral("courant"));
    p->clearStructureList();
    p->addNewStructure();
    Structure *s = p->getStruct(0);
    s->addLayer(0.06, 5400, 0.35, 0, QStringLiteral("autre"), 0, QStringLiteral("bb"), QString(), 15, 10, 1, 1);
    s->addLayer(0.2, 23000, 0.25, 0, QStringLiteral("autre"), 0, QStringLiteral("gc"), QString(), 15, 10, 2, 2);
    s->addLayer(10, 120, 0.35, 0, QStringLiteral("autre"), 0, QStringLiteral("pf"), QString(), 15, 10, 0, 3);
    if (!p->getJumelage(0))
        p->addNewJumelage();
    p->getJumelage(0)->setOptionJum(2);
    p->getJumelage(0)->setConfRayon(1);
    p->getJumelage(0)->setConfPression(1);
    p->getJumelage(0)->setRayon(0.15);
    p->getJumelage(0)->setPression(0.662);
    p->getJumelage(0)->majCharge();
}

// Variants of a valid file: cut at every item boundary and its neighbours and at evenly spread bytes, one bit flipped
// in evenly spread bytes, each item count inflated.
static QVector<QPair<QString, QByteArray>> variantsOf(const QByteArray &valid)
{
    QVector<QPair<QString, QByteArray>> variants;
    const int step = std::max(1, valid.size() / 500);
    QVector<int> cuts;
    for (int at : countOffsets(valid))
        cuts << at - 1 << at << at + 1 << at + 3;
    for (int at = 0; at < valid.size(); at += step)
        cuts << at;
    for (int cut : cuts) {
        if (cut >= 0 && cut < valid.size())
            variants.append({QStringLiteral("cut at %1").arg(cut), valid.left(cut)});
    }
    for (int at = 0; at < valid.size(); at += step) {
        QByteArray flipped = valid;
        flipped[at] = char(flipped[at] ^ (1 << (at % 8)));
        variants.append({QStringLiteral("bit flipped at %1").arg(at), flipped});
    }
    for (int at : countOffsets(valid)) {
        for (quint32 count : {0x7FFFFFF0u, 0xFFFFFFFEu, quint32(valid.size())}) {
            QByteArray inflated = valid;
            qToBigEndian<quint32>(count, reinterpret_cast<uchar *>(inflated.data() + at));
            variants.append({QStringLiteral("count at %1 set to %2").arg(at).arg(count), inflated});
        }
    }
    return variants;
}

void tst_DamagedFiles::damagedRoadProjectFile()
{
    Session session;
    openProjects(session);
    StdRoadProject *p = session.getStdRoadProject();
    FrostProject *frost = session.getFrostProject();
    frost->setKi(1.5);
    const QString valid = m_dir.filePath("valid.zmsp");
    session.setMdrProjectUrl(QUrl::fromLocalFile(valid));
    QCOMPARE(session.saveSTDRIF(), 0);
    const QByteArray bytes = readAll(valid);
    const int mechAt = bytes.indexOf(QByteArray("\0M\0e\0c\0h\0\n", 10)) - 4;
    QVERIFY(mechAt > 0);
    const int frostAt = bytes.indexOf(QByteArray("\0F\0r\0o\0s\0t\0\n", 12)) - 4;
    QVERIFY(frostAt > mechAt);

    const QString damaged = m_dir.filePath("damaged.zmsp");
    const QUrl url = QUrl::fromLocalFile(damaged);
    int refused = 0;
    for (const auto &variant : variantsOf(bytes)) {
        writeAll(damaged, variant.second);
        fillProject(p);
        p->setIsNewProject(true);
        session.setCouplingMG(5);
        frost->initDefaultStruct();
        frost->setKi(2.5);
        const Structure *frostBefore = frost->getStructure();
        const Structure *before = p->getStruct(0);
        const int listed = session.getSTDRPDB()->getNb();
        const int code = session.openSTDRFF(url, 2);
        QVERIFY2(code == 0 || code == 1 || code == 4, qPrintable(variant.first));
        // A file refused as damaged says what and where.
        if (code == 4)
            QVERIFY2(!session.lastReadRefusal().isEmpty(), qPrintable(variant.first));
        if (code != 0) {
            ++refused;
            QVERIFY2(p->getStruct(0) == before && before->getLayerNb() == 3, qPrintable(variant.first));
            QVERIFY2(p->getProjectName() == QStringLiteral("courant") && p->getIsNewProject(),
                     qPrintable(variant.first));
            QVERIFY2(session.getCouplingMG() == 5 && session.getSTDRPDB()->getNb() == listed,
                     qPrintable(variant.first));
            QVERIFY2(frost->getStructure() == frostBefore && frostBefore->getLayerNb() == 4 && frost->getKi() == 2.5,
                     qPrintable(variant.first));
        } else {
            if (variant.first.startsWith(QLatin1String("cut"))) {
                // Only a file cut between its whole head and its mechanical section reads, as a head-only file does,
                // or one cut right before its frost section, as a file written without one. A file cut inside its
                // head, at its first byte included, has no head: it is no project.
                const int size = variant.second.size();
                QVERIFY2((size >= mechAt && size <= mechAt + 4) || size == frostAt, qPrintable(variant.first));
            }
            // Whatever a damaged file gave, once read it is a project the program saves and reads back.
            const QString resaved = m_dir.filePath("resaved.zmsp");
            session.setMdrProjectUrl(QUrl::fromLocalFile(resaved));
            QVERIFY2(session.saveSTDRIF() == 0, qPrintable(variant.first));
            const int layers = p->getStruct(0)->getLayerNb();
            QVERIFY2(session.openSTDRFF(QUrl::fromLocalFile(resaved), 2) == 0, qPrintable(variant.first));
            QVERIFY2(p->getStruct(0)->getLayerNb() == layers, qPrintable(variant.first));
        }
    }
    QVERIFY(refused > 500);
}

// A road or an airfield project one of whose keys was renamed (a damaged byte, a hand edit): refused, with what is
// missing and where, and the projects open stay as they were.
void tst_DamagedFiles::renamedKeySaysWhere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("said");
    QTest::newRow("a layer's end") << "zmsp"
                                   << "EndStructure\n"
                                   << 0
                                   << "la clé « EpaisseurStructure » revient dans la couche 1 avant la clé "
                                      "« EndStructure » qui ferme le bloc";
    QTest::newRow("the layer count") << "zmsp"
                                     << "NbCoucheStructure\n"
                                     << 0 << "« VABegin » annonce 3 blocs de valeurs admissibles pour 0 couches lues";
    QTest::newRow("the admissible values") << "zmsp"
                                           << "VABegin\n"
                                           << 0
                                           << "le fichier s'arrête avant les valeurs admissibles des couches (clé "
                                              "« VABegin »)";
    QTest::newRow("an admissible block's end") << "zmsp"
                                               << "EndVA\n"
                                               << 1
                                               << "la clé « VACritere » revient dans les valeurs admissibles de la "
                                                  "couche 2 avant la clé « EndVA » qui ferme le bloc";
    QTest::newRow("the frost marker") << "zmsp"
                                      << "Frost\n"
                                      << 0 << "n'est pas la clé « Frost » qui ouvre la partie gel";
    QTest::newRow("a frost layer's end") << "zmsp"
                                         << "EndStructure\n"
                                         << 3
                                         << "la clé « EpaisseurStructure » revient dans la couche 1 avant la clé "
                                            "« EndStructure » qui ferme le bloc";
    QTest::newRow("the frost part's last key") << "zmsp"
                                               << "MeteoStationName\n"
                                               << 0 << "la partie gel s'arrête avant sa fin (clé « MeteoStationName »)";
    QTest::newRow("airfield section marker") << "zasp"
                                             << "Mech\n"
                                             << 0 << "le fichier n'a pas la clé « Mech » qui ouvre la partie du projet";
    QTest::newRow("airfield layer's end") << "zasp"
                                          << "EndStructure\n"
                                          << 0 << "la clé « SaisiesStructure » revient dans la couche 1 (élément n°";
    QTest::newRow("airfield layer count") << "zasp"
                                          << "NbCoucheStructure\n"
                                          << 0 << "ne suit pas les couches : le fichier est endommagé";
    QTest::newRow("airfield admissible block's end") << "zasp"
                                                     << "EndVA\n"
                                                     << 1
                                                     << "la clé « VACritere » revient dans les valeurs admissibles de "
                                                        "la couche 2 (élément n°";
    QTest::newRow("airfield aircraft type") << "zasp"
                                            << "TypeAvion\n"
                                            << 0 << "la clé « TypeMasse » de l'avion 1 (élément n°";
    QTest::newRow("airfield aircraft's end") << "zasp"
                                             << "EndTrafic\n"
                                             << 0 << "l'avion 1 de « TraficBegin » nomme un second type";
}

void tst_DamagedFiles::renamedKeySaysWhere()
{
    QFETCH(QString, kind);
    QFETCH(QString, item);
    QFETCH(int, occurrence);
    QFETCH(QString, said);
    Session session;
    const QString valid = m_dir.filePath("renamed-valid." + kind);
    const QString damaged = m_dir.filePath("renamed." + kind);
    if (kind == QLatin1String("zasp")) {
        session.createProjetAero();
        ProjetAero *p = session.getProjetAero();
        fillAero(p);
        session.setAeroProjectUrl(QUrl::fromLocalFile(valid));
        QCOMPARE(session.saveAeroIF(), 0);
        const QByteArray bytes = withRenamed(readAll(valid), item, occurrence);
        QVERIFY(!bytes.isEmpty());
        writeAll(damaged, bytes);
        const Structure *before = p->getStructure(0);
        session.setAeroProjectUrl(QUrl::fromLocalFile(damaged));
        QCOMPARE(session.openAeroFF(), 6);
        QVERIFY2(session.lastReadRefusal().contains(said), qPrintable(session.lastReadRefusal()));
        const QString message = session.aeroLoadErrorText(6);
        QVERIFY2(message.contains(damaged) && endsWithSentence(message, session.lastReadRefusal()),
                 qPrintable(message));
        QCOMPARE(p->getStructure(0), before);
        QCOMPARE(p->getNbAvions(), 2);
        return;
    }
    openProjects(session);
    session.setMdrProjectUrl(QUrl::fromLocalFile(valid));
    QCOMPARE(session.saveSTDRIF(), 0);
    const QByteArray bytes = withRenamed(readAll(valid), item, occurrence);
    QVERIFY(!bytes.isEmpty());
    writeAll(damaged, bytes);
    const Structure *before = session.getStdRoadProject()->getStruct(0);
    const Structure *frostBefore = session.getFrostProject()->getStructure();
    QCOMPARE(session.openSTDRFF(QUrl::fromLocalFile(damaged), 0), 4);
    QVERIFY2(session.lastReadRefusal().contains(said), qPrintable(session.lastReadRefusal()));
    QCOMPARE(session.getStdRoadProject()->getStruct(0), before);
    QCOMPARE(session.getFrostProject()->getStructure(), frostBefore);
}

// Files that do not begin with the program's head: none is a project, whatever the reader that is given it, and each
// reader says why.
void tst_DamagedFiles::fileWithoutHead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QBuffer head;
    head.open(QIODevice::WriteOnly);
    ProjectFileHeader(ProjectFileHeader::Kind::Road).write(&head);
    const QByteArray road = head.data();
    QBuffer aero;
    aero.open(QIODevice::WriteOnly);
    ProjectFileHeader(ProjectFileHeader::Kind::Aero).write(&aero);
    const QVector<int> items = countOffsets(road);
    QCOMPARE(items.size(), 20);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one NUL byte") << QByteArray(1, '\0');
    QTest::newRow("4 NUL bytes") << QByteArray(4, '\0');
    QTest::newRow("64 NUL bytes") << QByteArray(64, '\0');
    QTest::newRow("a text file") << QByteArray("Vorel2\nVersion 2.0\nNameProject\nroute\n");
    QTest::newRow("the marks only") << road.left(items.at(2));
    QTest::newRow("cut before the coupling value") << road.left(items.at(19));
    QTest::newRow("cut inside the coupling value") << road.left(road.size() - 1);
    QTest::newRow("an airfield project") << aero.data();
    QTest::newRow("first mark changed") << QByteArray(road).replace(7, 1, "W");
}

void tst_DamagedFiles::fileWithoutHead()
{
    QFETCH(QByteArray, bytes);
    const QString damaged = m_dir.filePath("nohead.zmsp");
    writeAll(damaged, bytes);
    const QUrl url = QUrl::fromLocalFile(damaged);

    Session session;
    openProjects(session);
    StdRoadProject *p = session.getStdRoadProject();
    FrostProject *frost = session.getFrostProject();
    const QUrl address = QUrl::fromLocalFile(m_dir.filePath("courant.zmsp"));
    session.setMdrProjectUrl(address);
    session.setCouplingMG(5);
    const Structure *before = p->getStruct(0);
    const Structure *frostBefore = frost->getStructure();
    const int listed = session.getSTDRPDB()->getNb();
    for (int option : {0, 1, 2}) {
        QCOMPARE(session.openSTDRFF(url, option), 4);
        // Said in words: empty, or not beginning as a road project does.
        QVERIFY2(session.lastReadRefusal().contains(bytes.isEmpty() ? QStringLiteral("le fichier est vide")
                                                                    : QStringLiteral("en-tête d'un projet routier")),
                 qPrintable(session.lastReadRefusal()));
        QVERIFY(p->getStruct(0) == before && before->getLayerNb() == 3);
        QVERIFY(p->getProjectName() == QStringLiteral("courant") && p->getIsNewProject());
        QVERIFY(frost->getStructure() == frostBefore && frostBefore->getLayerNb() == 4);
        QCOMPARE(frostBefore->getIndexLayerZpf(), 2);
        QCOMPARE(session.getMdrProjectUrl(), address);
        QCOMPARE(session.getCouplingMG(), 5);
        QCOMPARE(session.getSTDRPDB()->getNb(), listed);
    }

    // The airfield readers refuse it as well, and say so: empty, or not beginning as their projects do; an airfield
    // design project's head alone lacks the end of its file, and is the design module's, not the ACR/PCR one's.
    session.createProjetAero();
    ProjetAero *aero = session.getProjetAero();
    fillAero(aero);
    const Structure *aeroBefore = aero->getStructure(0);
    session.setAeroProjectUrl(url);
    for (const bool pcr : {false, true}) {
        const bool designHead = QLatin1String(QTest::currentDataTag()) == QLatin1String("an airfield project");
        QCOMPARE(pcr ? session.openAeroPCRFF() : session.openAeroFF(),
                 designHead && pcr ? ProjectFiles::OTHER_AIRFIELD_KIND : 6);
        const QString said = bytes.isEmpty()     ? QStringLiteral("le fichier est vide")
                             : designHead && pcr ? QStringLiteral("il s'ouvre dans le module Chaussées souples")
                             : designHead        ? QStringLiteral("sans la marque de fin « EndFile »")
                             : pcr               ? QStringLiteral("en-tête d'un projet ACR/PCR")
                                   : QStringLiteral("en-tête d'un projet de dimensionnement aéronautique");
        QVERIFY2(session.lastReadRefusal().contains(said), qPrintable(session.lastReadRefusal()));
        QVERIFY(aero->getStructure(0) == aeroBefore && aero->getProjectName() == QStringLiteral("courant"));
    }

    // The stand-alone file of the first version refuses it as well.
    StdRoadProject v1;
    fillProject(&v1);
    v1.setProjectUrl(url);
    const Structure *v1Before = v1.getStruct(0);
    QCOMPARE(v1.openProjectFile(), 4);
    QVERIFY2(!v1.lastReadRefusal().isEmpty(), "said in words");
    QVERIFY(v1.getStruct(0) == v1Before && v1Before->getLayerNb() == 3);
    QCOMPARE(v1.getProjectName(), QStringLiteral("courant"));
}

void tst_DamagedFiles::damagedVersion1File()
{
    StdRoadProject p;
    fillProject(&p);
    const QString valid = m_dir.filePath("valid1.zmsp");
    p.setProjectUrl(QUrl::fromLocalFile(valid));
    QCOMPARE(p.saveProjectFile(), 0);
    const QByteArray bytes = readAll(valid);
    // The head's 18 items, up to the save hour's value.
    const int headEnd = countOffsets(bytes).value(18);
    QVERIFY(headEnd > 0);
    const QString damaged = m_dir.filePath("damaged1.zmsp");
    p.setProjectUrl(QUrl::fromLocalFile(damaged));
    for (const auto &variant : variantsOf(bytes)) {
        writeAll(damaged, variant.second);
        fillProject(&p);
        const Structure *before = p.getStruct(0);
        const int code = p.openProjectFile();
        QVERIFY2(code == 0 || code == 4, qPrintable(variant.first));
        if (code != 0)
            QVERIFY2(p.getStruct(0) == before && p.getProjectName() == QStringLiteral("courant"),
                     qPrintable(variant.first));
        // A file cut inside its head is no project.
        if (variant.first.startsWith(QLatin1String("cut")) && variant.second.size() < headEnd)
            QVERIFY2(code == 4, qPrintable(variant.first));
    }
}

// The stand-alone frost project file: a file that does not read leaves the project, its structure and texts alone.
void tst_DamagedFiles::damagedFrostProjectFile()
{
    FrostProject source;
    source.initDefaultStruct();
    source.setFrostProjectName(QStringLiteral("gel"));
    source.setIsSpecialModel(true);
    // An initial profile needs two points at least: with one, the file would not be written.
    source.getSpecialModel()->insertPointInit(0, 0.0, 1.0);
    source.getSpecialModel()->insertPointInit(1, 10.0, 14.0);
    const QString valid = m_dir.filePath("valid.zmgp");
    source.setFrostProjectUrl(valid);
    QVERIFY(source.saveProjectFile());
    const QByteArray bytes = readAll(valid);
    const QString damaged = m_dir.filePath("damaged.zmgp");
    int refused = 0;
    for (const auto &variant : variantsOf(bytes)) {
        writeAll(damaged, variant.second);
        FrostProject frost;
        frost.initDefaultStruct();
        frost.getStructure()->setIndexLayerZpf(1);
        frost.setFrostProjectName(QStringLiteral("courant"));
        frost.setFrostProjectUrl(damaged);
        const Structure *before = frost.getStructure();
        if (frost.openProjectFile()) {
            const Structure *s = frost.getStructure();
            QVERIFY2(s->getIndexLayerZpf() >= 0 && s->getIndexLayerZpf() < std::max(1, s->getLayerNb()),
                     qPrintable(variant.first));
            continue;
        }
        ++refused;
        QVERIFY2(frost.getStructure() == before && before->getLayerNb() == 4 && before->getIndexLayerZpf() == 1,
                 qPrintable(variant.first));
        QVERIFY2(frost.getFrostProjectName() == QStringLiteral("courant") && frost.getIsNewProject(),
                 qPrintable(variant.first));
    }
    QVERIFY(refused > 100);
}

// The frost structure text file cut at every line and byte or with a flipped bit: a list ending with "fin"; the
// structure is replaced only by a whole structure whose platform index names one of its layers.
void tst_DamagedFiles::damagedFrostStructureFile()
{
    MaterialDB db;
    FrostProject source;
    source.setMaterialDB(&db);
    source.initDefaultStruct();
    const QString valid = m_dir.filePath("valid.dag");
    QVERIFY(source.saveStructureInFile(0, QStringLiteral("t"), QUrl::fromLocalFile(valid), 0, 0, 2));
    const QByteArray bytes = readAll(valid);
    const QString damaged = m_dir.filePath("damaged.dag");
    QVector<QPair<QString, QByteArray>> variants;
    for (int at = 0; at < bytes.size(); ++at) {
        variants.append({QStringLiteral("cut at %1").arg(at), bytes.left(at)});
        QByteArray flipped = bytes;
        flipped[at] = char(flipped[at] ^ (1 << (at % 8)));
        variants.append({QStringLiteral("bit flipped at %1").arg(at), flipped});
    }
    int refused = 0;
    for (const auto &variant : variants) {
        writeAll(damaged, variant.second);
        FrostProject frost;
        frost.setMaterialDB(&db);
        frost.initDefaultStruct();
        const Structure *before = frost.getStructure();
        const QStringList messages = frost.loadStructureFromFile(QUrl::fromLocalFile(damaged));
        QVERIFY2(!messages.isEmpty() && messages.last() == QStringLiteral("fin"), qPrintable(variant.first));
        if (messages.contains(frost.getLoadErrorMessage(1, 0, QString(), QString()))) {
            const Structure *s = frost.getStructure();
            QVERIFY2(s->getLayerNb() >= 1 && s->getLayerNb() <= 18, qPrintable(variant.first));
            QVERIFY2(s->getIndexLayerZpf() >= 0 && s->getIndexLayerZpf() <= std::max(0, s->getLayerNb() - 2),
                     qPrintable(variant.first));
            // Once read, the structure is one the program saves and reads back.
            const QUrl resaved = QUrl::fromLocalFile(m_dir.filePath("resaved.dag"));
            QVERIFY2(frost.saveStructureInFile(0, QStringLiteral("t"), resaved, 0, 0, 2), qPrintable(variant.first));
            FrostProject again;
            again.setMaterialDB(&db);
            QVERIFY2(
                again.loadStructureFromFile(resaved).contains(frost.getLoadErrorMessage(1, 0, QString(), QString())),
                qPrintable(variant.first));
            QVERIFY2(again.getStructure()->getLayerNb() == s->getLayerNb(), qPrintable(variant.first));
            continue;
        }
        ++refused;
        QVERIFY2(frost.getStructure() == before && before->getLayerNb() == 4, qPrintable(variant.first));
    }
    QVERIFY(refused > 100);
}

void tst_DamagedFiles::damagedUserConf()
{
    UserConfiguration conf;
    conf.language = 1;
    conf.colorTheme = 2;
    conf.stdRoadProjects.append({QStringLiteral("route"), QStringLiteral("/a/route.zmsp"), QStringLiteral("10:00:00"),
                                 QStringLiteral("01/01/2024")});
    UserConfiguration::Screen screen;
    screen.kZoom = 1.2;
    screen.screenHeight = 1080;
    screen.screenWidth = 1920;
    screen.screenPixelDensity = 3.8;
    screen.loadedByQml = 1;
    conf.screens.append(screen);
    const QString valid = m_dir.filePath("valid.conf");
    QCOMPARE(UserConfFile::write(valid, conf), int(UserConfFile::Done));
    const QString damaged = m_dir.filePath("damaged.conf");
    for (const auto &variant : variantsOf(readAll(valid))) {
        writeAll(damaged, variant.second);
        UserConfiguration into;
        into.language = 9;
        const int code = UserConfFile::read(damaged, into);
        QVERIFY2(code == UserConfFile::Done || code == UserConfFile::Damaged, qPrintable(variant.first));
        if (code != UserConfFile::Damaged)
            continue;
        // A damaged file keeps what was read before the damage and nothing more: the saved language or the default,
        // at most the one recent entry saved.
        QVERIFY2(into.language == 1 || into.language == 0, qPrintable(variant.first));
        QVERIFY2(into.stdRoadProjects.size() <= 1, qPrintable(variant.first));
    }
}

void tst_DamagedFiles::fillAero(ProjetAero *p)
{
    p->setProjectName(QStringLiteral("courant"));
    p->initStructureList();
    p->getStructure(0)->getLayer(0)->setEpaisseur(0.11);
    p->initAvionList();
    p->addAvion(0, 0, 1);
    p->getAvion(1)->getTrafic()->setNbMvtU(33);
    p->initAvionAdmList();
    p->setPeriodeCalcul(15);
    p->setValuePCR(44.0);
    p->setIsNewProject(true);
}

void tst_DamagedFiles::damagedAeroProjectFile_data()
{
    QTest::addColumn<bool>("pcr");
    QTest::newRow("design .zasp") << false;
    QTest::newRow("rating .pasp") << true;
}

void tst_DamagedFiles::damagedAeroProjectFile()
{
    QFETCH(bool, pcr);
    Session session;
    session.createProjetAero();
    ProjetAero *p = session.getProjetAero();
    fillAero(p);
    const QString valid = m_dir.filePath(pcr ? "valid.pasp" : "valid.zasp");
    session.setAeroProjectUrl(QUrl::fromLocalFile(valid));
    QCOMPARE(pcr ? session.saveAeroPCRIF() : session.saveAeroIF(), 0);
    const QByteArray bytes = readAll(valid);

    const QString damaged = m_dir.filePath(pcr ? "damaged.pasp" : "damaged.zasp");
    session.setAeroProjectUrl(QUrl::fromLocalFile(damaged));
    ProjectDB *recent = pcr ? session.getAEROPCRPDB() : session.getAEROPDB();
    int refused = 0;
    for (const auto &variant : variantsOf(bytes)) {
        writeAll(damaged, variant.second);
        fillAero(p);
        p->getStructure(0)->getLayer(0)->setEpaisseur(0.33);
        p->setProjectName(QStringLiteral("avant"));
        p->setValuePCR(7.0);
        p->setPeriodeCalcul(3);
        const Structure *before = p->getStructure(0);
        const Avion2 *firstBefore = p->getAvion(0);
        const int listed = recent->getNb();
        const int code = pcr ? session.openAeroPCRFF() : session.openAeroFF();
        QVERIFY2(code == 0 || code == 1 || code == 6, qPrintable(variant.first + " code " + QString::number(code)));
        QCOMPARE(session.getCodeErreurChargement(), code);
        // A file refused as damaged says what and where, after the file's name.
        if (code == 6) {
            QVERIFY2(!session.lastReadRefusal().isEmpty(), qPrintable(variant.first));
            QVERIFY2(endsWithSentence(session.aeroLoadErrorText(6), session.lastReadRefusal()),
                     qPrintable(variant.first + ": " + session.aeroLoadErrorText(6)));
        }
        if (code == 0)
            continue;
        ++refused;
        // The project as it was: structure, both aircraft lists, period, identity, rating value, flag, recent list.
        QVERIFY2(p->getStructure(0) == before && p->getNbStructure() == 1 && before->getLayerNb() == 5 &&
                     before->getLayer(0)->getEpaisseur() == 0.33,
                 qPrintable(variant.first));
        QVERIFY2(p->getNbAvions() == 2 && p->getAvion(0) == firstBefore && p->getNbAvionsAdm() == 1,
                 qPrintable(variant.first));
        QVERIFY2(p->getPeriodeCalcul() == 3 && p->getProjectName() == QStringLiteral("avant") &&
                     p->getValuePCR() == 7.0 && p->getIsNewProject() && recent->getNb() == listed,
                 qPrintable(variant.first));
    }
    // Every cut file lacks its end marker: all are refused, and so are most flipped or inflated ones.
    QVERIFY(refused > 500);
}

// A project file the program saved, one number of it then replaced by a text that is not one: whichever part holds
// it (the head's coupling or rating, the frost part of a road project), the open is refused with the code of a damaged
// file, the session says which key and which value, and the project open keeps every value it had.
void tst_DamagedFiles::valueNotANumberNamed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("said");
    QTest::newRow("road coupling") << "zmsp"
                                   << "Couplage\n"
                                   << "abc"
                                   << "Couplage : la valeur « abc » n'est pas un nombre";
    QTest::newRow("frost Ki") << "zmsp"
                              << "Ki\n"
                              << "1,5"
                              << "Ki : la valeur « 1,5 » n'est pas un nombre";
    QTest::newRow("frost Qpf") << "zmsp"
                               << "QpfQpf\n"
                               << "inf"
                               << "QpfQpf : la valeur « inf » n'est pas un nombre";
    QTest::newRow("frost platform index") << "zmsp"
                                          << "IndexLayerZpfStructure\n"
                                          << ""
                                          << "IndexLayerZpfStructure : la valeur «  » n'est pas un nombre";
    QTest::newRow("airfield coupling") << "zasp"
                                       << "Couplage\n"
                                       << "x"
                                       << "Couplage : la valeur « x » n'est pas un nombre";
    QTest::newRow("airfield rating") << "pasp"
                                     << "valeurPCR\n"
                                     << "abc"
                                     << "valeurPCR : la valeur « abc » n'est pas un nombre";
    // A number the head's check box or rating does not take.
    QTest::newRow("road coupling 2") << "zmsp"
                                     << "Couplage\n"
                                     << "2"
                                     << "Couplage : la valeur « 2 » n'est pas un couplage des structures "
                                        "mécanique et gel : 0 (distinctes) ou 1 (identiques) est attendu";
    QTest::newRow("airfield coupling -1") << "zasp"
                                          << "Couplage\n"
                                          << "-1"
                                          << "Couplage : la valeur « -1 » n'est pas un couplage des structures "
                                             "mécanique et gel : 0 (distinctes) ou 1 (identiques) est attendu";
    QTest::newRow("airfield rating 1e308") << "pasp"
                                           << "valeurPCR\n"
                                           << "1e308"
                                           << "valeurPCR : la valeur « 1e308 » n'est pas un PCR : un nombre de 0 à "
                                              "999\u00a0999 est attendu, ou -1 pour un PCR non calculé";
}

void tst_DamagedFiles::valueNotANumberNamed()
{
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, said);
    Session session;
    const QString valid = m_dir.filePath("named." + kind);
    const QString damaged = m_dir.filePath("named-damaged." + kind);
    if (kind == QLatin1String("zmsp")) {
        openProjects(session);
        StdRoadProject *p = session.getStdRoadProject();
        FrostProject *frost = session.getFrostProject();
        session.setMdrProjectUrl(QUrl::fromLocalFile(valid));
        QCOMPARE(session.saveSTDRIF(), 0);
        const QByteArray bytes = withValue(readAll(valid), key, value);
        QVERIFY(!bytes.isEmpty());
        writeAll(damaged, bytes);
        p->setIsNewProject(true);
        session.setCouplingMG(5);
        frost->setKi(2.5);
        frost->getQpf()->setAn(9.0);
        const Structure *before = p->getStruct(0);
        const Structure *frostBefore = frost->getStructure();
        QCOMPARE(session.openSTDRFF(QUrl::fromLocalFile(damaged), 2), 4);
        QCOMPARE(session.lastReadRefusal(), said);
        QVERIFY(p->getStruct(0) == before && before->getLayerNb() == 3 && p->getIsNewProject());
        QCOMPARE(session.getCouplingMG(), 5);
        QVERIFY(frost->getStructure() == frostBefore && frostBefore->getLayerNb() == 3);
        QCOMPARE(frost->getKi(), 2.5);
        QCOMPARE(frost->getQpf()->getAn(), 9.0);
        // The file as saved opens, and the refusal goes with the next open.
        QCOMPARE(session.openSTDRFF(QUrl::fromLocalFile(valid), 2), 0);
        QCOMPARE(session.lastReadRefusal(), QString());
        return;
    }
    const bool pcr = kind == QLatin1String("pasp");
    session.createProjetAero();
    ProjetAero *p = session.getProjetAero();
    fillAero(p);
    session.setAeroProjectUrl(QUrl::fromLocalFile(valid));
    QCOMPARE(pcr ? session.saveAeroPCRIF() : session.saveAeroIF(), 0);
    const QByteArray bytes = withValue(readAll(valid), key, value);
    QVERIFY(!bytes.isEmpty());
    writeAll(damaged, bytes);
    p->setProjectName(QStringLiteral("avant"));
    p->setValuePCR(7.0);
    p->setPeriodeCalcul(3);
    session.setCouplingMG(5);
    const Structure *before = p->getStructure(0);
    session.setAeroProjectUrl(QUrl::fromLocalFile(damaged));
    QCOMPARE(pcr ? session.openAeroPCRFF() : session.openAeroFF(), 6);
    QCOMPARE(session.lastReadRefusal(), said);
    const QString message = session.aeroLoadErrorText(6);
    QVERIFY2(message.contains(damaged) && endsWithSentence(message, said), qPrintable(message));
    QVERIFY(p->getStructure(0) == before);
    QCOMPARE(p->getProjectName(), QStringLiteral("avant"));
    QCOMPARE(p->getValuePCR(), 7.0);
    QCOMPARE(p->getPeriodeCalcul(), 3);
    QCOMPARE(session.getCouplingMG(), 5);
}

QTEST_GUILESS_MAIN(tst_DamagedFiles)
#include "tst_damagedfiles.moc"
