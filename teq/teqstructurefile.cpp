// The structure text file of the equivalent-temperature project: the long form of the road structure file widened by
// 22 columns that carry each layer's base-course place, criterion, calculation plane and admissible-value inputs.
#include "avstdroad.h"
#include "consoletrace.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "projetteq.h"
#include "regularfile.h"
#include "structure.h"
#include "teqfiles.h"
#include "teqstructuremessage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTextCodec>
#include <QTextStream>

#include <cmath>
#include <memory>

namespace {

constexpr int ROAD_VOIE = 1;
constexpr int MAX_LAYERS = 18;
constexpr int MAX_VARIANTS = 50;
constexpr int COLUMNS = 33;
constexpr qint64 MAX_FILE_BYTES = 1024 * 1024;
constexpr double NU_SLACK = 0.0001;    // the library's ratio, written with 3 decimals, read back
constexpr double MODULUS_SLACK = 0.01; // MPa

const QString TITLES_11 = QStringLiteral("épaisseur\tmatériau\tmodule\tnu\ttype mat\tbibliothèque mat\tcode biblio\t"
                                         "index bdd mat\ttempérature\tfréquence\tinterface inférieure");
const QString TITLES_33 = QStringLiteral(
    "\tassise\tCritère\tPlan\tCAM\trisque\tNE\tEpsi6\tSigma6\tmoins1surb\tE(10°C, 10 Hz)\tE(Temp, Freq)\t"
    "Hs\tRF\tSh\tSn\tKr\tKc\tKs\tKd\tA\tb\tsélectionné ?");

QString fixed(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

bool toReal(const QString &text, double &value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

bool toInteger(const QString &text, int &value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok, 10);
    return ok;
}

void writeRow(QTextStream &out, const Layer *l, bool last, bool wide)
{
    const QChar tab = QLatin1Char('\t');
    out << (last ? QStringLiteral("infini") : fixed(l->getEpaisseur(), 3)) << tab << l->getMateriau() << tab
        << fixed(l->getModule(), 0) << tab << fixed(l->getNu(), 3) << tab << l->getMatType() << tab << l->getBibName()
        << tab << l->getBibNum() << tab << l->getMatNum() << tab << fixed(l->getTemperature(), 1) << tab
        << fixed(l->getFrequence(), 1) << tab << l->getInterface();
    if (wide) {
        const AVStdRoad defaults;
        const AVStdRoad *a = l->getAVStdRoad() ? l->getAVStdRoad() : &defaults;
        out << tab << l->getAssise() << tab << a->getCritere() << tab << l->getCalcPlan() << tab
            << fixed(a->getDblCAM(), 3) << tab << fixed(a->getDblR(), 3) << tab << fixed(a->getDblNE(), 0) << tab
            << fixed(a->getDblEpsi6(), 4) << tab << fixed(a->getDblSigma6(), 4) << tab << fixed(a->getDblMUnB(), 3)
            << tab << fixed(a->getDblEDD(), 1) << tab << fixed(a->getDblETF(), 1) << tab << fixed(a->getHs(), 3) << tab
            << a->getRF() << tab << fixed(a->getDblSh(), 3) << tab << fixed(a->getDblSn(), 3) << tab
            << fixed(a->getDblKr(), 3) << tab << fixed(a->getDblKc(), 3) << tab << fixed(a->getDblKs(), 3) << tab
            << fixed(a->getDblKd(), 3) << tab << fixed(a->getDblA(), 3) << tab << fixed(a->getDblb(), 3) << tab
            << (a->getBoxChecked() ? 1 : 0);
    }
    out << '\n';
}

struct Row
{
    double epaisseur = 0.0;
    double module = 0.0;
    double nu = 0.0;
    int bibNum = 0;
    QString bibName;
    int matNum = 0;
    QString materiau;
    QString matType;
    double temperature = 15.0;
    double frequence = 10.0;
    int interface = 0;
    int assise = 0;
    int critere = 0;
    int plan = 0;
    bool free = false;

    void makeFree()
    {
        matType.clear();
        bibNum = 0;
        matNum = 0;
        temperature = 15.0;
        frequence = 10.0;
        bibName = QCoreApplication::translate("StdRoadProject", "autre");
        free = true;
    }
};

// Reads one structure file into a structure; the messages in the order they arose, the caller adds the head and
// "fin".
class Reader
{
public:
    Reader(MaterialDB *db, Structure *structure) : m_db(db), m_structure(structure) {}

    bool read(const QStringList &lines);
    QStringList messages;
    bool error = false;
    bool baseRead = false;

private:
    void message(int code, int n = 0, const QString &p = QString(), const QString &q = QString())
    {
        messages << TEqStructureMessage::text(code, n, p, q);
        if ((code >= 2 && code <= 27) || code == 42 || code >= 43)
            error = true;
    }
    bool readRow(const QStringList &f, const QStringList &titles, int k, bool last);
    void bind(Row &r, int k);

    MaterialDB *m_db;
    Structure *m_structure;
};

bool Reader::read(const QStringList &lines)
{
    if (lines.size() < 2 || !lines.at(1).contains(QLatin1String("Structure"))) {
        message(3);
        return false;
    }
    if (lines.size() <= 4)
        return true;
    m_structure->setTitleText(QString(lines.at(4)).replace(QLatin1Char(','), QLatin1Char('.')));
    if (lines.size() <= 5)
        return true;
    const QStringList countFields = lines.at(5).split(QLatin1Char('\t'));
    int n = 0;
    if (countFields.size() < 2 || !toInteger(countFields.at(1), n) || n < 1 || n > MAX_LAYERS) {
        message(14);
        return false;
    }
    if (lines.size() <= 6)
        return true;
    const QStringList titles = lines.at(6).split(QLatin1Char('\t'));
    if (titles.size() != COLUMNS) {
        message(46, titles.size());
        return false;
    }
    for (int L = 7; L <= n + 6; ++L) {
        if (L >= lines.size())
            return true;
        const QStringList f = QString(lines.at(L)).replace(QLatin1Char(','), QLatin1Char('.')).split(QLatin1Char('\t'));
        if (f.size() != titles.size()) {
            message(TEqStructureMessage::ROW_FIELD_COUNT, f.size(), QString::number(L + 1), lines.at(L));
            return false;
        }
        if (!readRow(f, titles, L - 6, L == n + 6))
            return false;
    }
    const int countLine = n + 7;
    if (countLine >= lines.size())
        return true;
    const QStringList vf = lines.at(countLine).split(QLatin1Char('\t'));
    if (vf.size() != 2) {
        message(43, 0, lines.at(countLine));
        return false;
    }
    baseRead = true;
    int v = 0;
    if (!toInteger(vf.at(1), v) || v < 0 || v > MAX_VARIANTS) {
        message(24, countLine + 1, lines.at(countLine));
        return false;
    }
    const int codeLine = n + 8;
    if (codeLine >= lines.size())
        return true;
    const QStringList cf = lines.at(codeLine).split(QLatin1Char('\t'));
    int c = 0;
    if (cf.size() < 2 || !toInteger(cf.at(1), c) || c < 0 || c > 2) {
        message(25, codeLine + 1, lines.at(codeLine));
        return false;
    }
    return true;
}

bool Reader::readRow(const QStringList &f, const QStringList &titles, int k, bool last)
{
    Row r;
    bool bad = false;
    if (!last) {
        if (!toReal(f.at(0), r.epaisseur) || r.epaisseur < 0 || r.epaisseur >= 9999) {
            message(16, k, f.at(0));
            bad = true;
        }
    } else {
        if (f.at(0) != QLatin1String("infini"))
            message(32);
        r.epaisseur = 10.0;
    }
    if (!toReal(f.at(2), r.module) || r.module < 0 || r.module > 999999) {
        message(17, k, f.at(2));
        bad = true;
    }
    if (!toReal(f.at(3), r.nu) || r.nu < 0 || r.nu > 0.5) {
        message(18, k);
        bad = true;
    }
    if (!toInteger(f.at(6), r.bibNum) || r.bibNum < 0 || r.bibNum > 999) {
        message(19, k, f.at(6));
        bad = true;
    }
    if (!toInteger(f.at(7), r.matNum) || r.matNum < 0 || r.matNum > 9999) {
        message(20, k, f.at(7));
        bad = true;
    }
    if (!toReal(f.at(8), r.temperature) || r.temperature < -15 || (r.temperature > 60 && r.temperature != 9999)) {
        message(21, k, f.at(8));
        bad = true;
    }
    if (!toReal(f.at(9), r.frequence) || r.frequence < 0 || (r.frequence > 30 && r.frequence != 9999)) {
        message(22, k, f.at(9));
        bad = true;
    }
    if (!toInteger(f.at(10), r.interface) || ((r.interface < 0 || r.interface > 2) && !(last && r.interface == -1))) {
        message(23, k, f.at(10));
        bad = true;
    }
    if (bad)
        return false;

    auto describe = [&](int column) {
        return QLatin1Char('\'') + titles.at(column - 1) + QStringLiteral("' (col.") + QString::number(column) +
               QStringLiteral(" = ") + f.at(column - 1) + QLatin1Char(')');
    };
    auto integer = [&](int column, int low, int high, const QString &range, int &value) {
        if (!toInteger(f.at(column - 1), value)) {
            message(range.isEmpty() ? 45 : 44, k, describe(column), range);
            return false;
        }
        if (!range.isEmpty() && (value < low || value > high)) {
            message(44, k, describe(column), range);
            return false;
        }
        return true;
    };
    if (!integer(12, -1, 4, QStringLiteral("[-1 , 4]"), r.assise) ||
        !integer(13, 0, 3, QStringLiteral("[0 , 3]"), r.critere) || !integer(14, 0, 0, QString(), r.plan))
        return false;
    auto holder = std::make_unique<AVStdRoad>();
    void (AVStdRoad::*setters[])(double) = {&AVStdRoad::setDblCAM,   &AVStdRoad::setDblR,      &AVStdRoad::setDblNE,
                                            &AVStdRoad::setDblEpsi6, &AVStdRoad::setDblSigma6, &AVStdRoad::setDblMUnB,
                                            &AVStdRoad::setDblEDD,   &AVStdRoad::setDblETF,    &AVStdRoad::setHs};
    for (int column = 15; column <= 23; ++column) {
        double x = 0.0;
        if (!toReal(f.at(column - 1), x)) {
            message(45, k, describe(column));
            return false;
        }
        (holder.get()->*setters[column - 15])(x);
    }
    int rf = 0;
    if (!integer(24, 0, 0, QString(), rf))
        return false;
    holder->setRF(rf);
    void (AVStdRoad::*more[])(double) = {&AVStdRoad::setDblSh, &AVStdRoad::setDblSn, &AVStdRoad::setDblKr,
                                         &AVStdRoad::setDblKc, &AVStdRoad::setDblKs, &AVStdRoad::setDblKd,
                                         &AVStdRoad::setDblA,  &AVStdRoad::setDblb};
    for (int column = 25; column <= 32; ++column) {
        double x = 0.0;
        if (!toReal(f.at(column - 1), x)) {
            message(45, k, describe(column));
            return false;
        }
        (holder.get()->*more[column - 25])(x);
    }
    int selected = 0;
    if (!integer(33, 0, 1, QStringLiteral("[0, 1]"), selected))
        return false;
    holder->setBoxChecked(selected == 1);

    r.materiau = f.at(1);
    r.matType = f.at(4);
    r.bibName = f.at(5);
    bind(r, k);
    if (r.free) {
        r.assise = 0;
        r.plan = 0;
        ConsoleTrace::line(QStringLiteral("ERREUR Ligne ") + QString::number(k) +
                           QStringLiteral(" : une erreur a ete detectee, des valeurs par defaut ont ete assignees"));
    }
    m_structure->addLayer(r.epaisseur, r.module, r.nu, r.bibNum, r.bibName, r.matNum, r.materiau, r.matType,
                          r.temperature, r.frequence, r.interface, r.critere);
    Layer *layer = m_structure->getLayer(k - 1);
    layer->setAVStdRoad(holder.get());
    if (layer->getAVStdRoad())
        layer->getAVStdRoad()->setCritere(r.critere);
    layer->setAssise(r.assise);
    layer->setCalcPlan(r.plan);
    return true;
}

void Reader::bind(Row &r, int k)
{
    if (r.bibNum == 0 || !m_db) {
        r.makeFree();
        return;
    }
    if (r.matType == QLatin1String("plateForme"))
        r.matType = QStringLiteral("gntSo");
    int type = -1;
    for (int t = 0; t < m_db->get_nbTypes(); ++t) {
        if (m_db->get_typeName(t) == r.matType)
            type = t;
    }
    if (type < 0) {
        message(36, k);
        r.makeFree();
        return;
    }
    int bib = -1;
    if (r.bibNum <= 3) {
        bib = r.bibNum - 1;
        if (m_db->get_bibName(bib) != r.bibName) {
            message(33, k);
            r.bibName = m_db->get_bibName(bib);
        }
        if (r.matNum >= m_db->get_nbMat(type, bib, ROAD_VOIE)) {
            message(34, k);
            r.makeFree();
            return;
        }
        const Material *m = m_db->getMat(type, bib, ROAD_VOIE, r.matNum);
        if (m && m->getNom() != r.materiau) {
            message(35, k);
            r.materiau = m->getNom();
        }
    } else {
        if (r.bibNum <= m_db->get_nbBib() && m_db->get_bibName(r.bibNum - 1) == r.bibName) {
            bib = r.bibNum - 1;
        } else {
            for (int b = 4; b < m_db->get_nbBib() && bib < 0; ++b) {
                if (m_db->get_bibName(b) == r.bibName)
                    bib = b;
            }
            if (bib < 0) {
                message(39, k, r.bibName);
                r.makeFree();
                return;
            }
            r.bibNum = bib + 1;
        }
        const int count = m_db->get_nbMat(type, bib, ROAD_VOIE);
        const Material *atIndex = r.matNum < count ? m_db->getMat(type, bib, ROAD_VOIE, r.matNum) : nullptr;
        if (!atIndex || atIndex->getNom() != r.materiau) {
            int found = -1;
            for (int i = 0; i < count && found < 0; ++i) {
                const Material *m = m_db->getMat(type, bib, ROAD_VOIE, i);
                if (m && m->getNom() == r.materiau)
                    found = i;
            }
            if (found < 0) {
                message(40, k, r.materiau, r.bibName);
                r.makeFree();
                return;
            }
            r.matNum = found;
        }
    }
    const Material *m = m_db->getMat(type, bib, ROAD_VOIE, r.matNum);
    if (!m) {
        r.makeFree();
        return;
    }
    const bool nuDiffers = std::fabs(r.nu - m->getNu()) > NU_SLACK;
    if (nuDiffers)
        message(37, k);
    const double libraryModulus =
        r.matType == QLatin1String("bitum") ? double(m->getE(r.temperature, r.frequence)) : m->getE(r.temperature);
    if (std::fabs(r.module - libraryModulus) > MODULUS_SLACK) {
        message(38, k);
        r.makeFree();
        return;
    }
    if (nuDiffers)
        r.makeFree();
}

} // namespace

bool ProjetTEq::saveStructureInFile(const QString &structureTitle, const QUrl &fichierSauveStructure, int format)
{
    if (!m_structure)
        return false;
    QString path = QStringLiteral("historique.out");
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Text;
    if (fichierSauveStructure.isEmpty()) {
        mode |= QIODevice::Append;
    } else {
        path = TeqFiles::localPath(fichierSauveStructure);
        mode |= QIODevice::Truncate;
    }
    QFile file(path);
    if (!file.open(mode)) {
        ConsoleTrace::line(QStringLiteral("ERREUR : ProjetDim::saveStructureInFile"));
        return false;
    }
    const bool wide = format != 0;
    const QDateTime now = QDateTime::currentDateTime();
    QTextStream out(&file);
    out.setCodec("UTF-8");
    const int n = m_structure->getLayerNb();
    out << "Vorel 2\n"
        << "Structure" << (wide ? QStringLiteral(" (Module température équivalente)") : QString()) << '\n'
        << '\n'
        << now.toString(tr("dd/MM/yyyy")) << QStringLiteral(" à ") << now.toString(tr("hh:mm:ss")) << '\n'
        << structureTitle << '\n'
        << "Nombre de couches :\t" << n << '\n'
        << TITLES_11 << (wide ? TITLES_33 : QString()) << '\n';
    for (int j = 0; j < n; ++j)
        writeRow(out, m_structure->getLayer(j), j == n - 1, wide);
    out << "Nombre de variantes :\t0\n"
        << QStringLiteral("Code de variante (0: pas de variante, 1: épaisseur, 2: module E) :\t") << 0 << '\n'
        << "1\n";
    out.flush();
    return file.error() == QFile::NoError;
}

QString ProjetTEq::getLoadErrorMessage(int code, int n, const QString &p, const QString &q) const
{
    return TEqStructureMessage::text(code, n, p, q);
}

QStringList ProjetTEq::loadStructureFromFile(const QUrl &fichierLireStructure)
{
    const QString path = TeqFiles::localPath(fichierLireStructure);
    static const QStringList suffixes = {QStringLiteral(".dat"), QStringLiteral(".txt"), QStringLiteral(".sru"),
                                         QStringLiteral(".zmss")};
    bool named = false;
    for (const QString &s : suffixes)
        named = named || path.endsWith(s);
    if (!named)
        return {TEqStructureMessage::text(3), TEqStructureMessage::text(41)};
    QFile file(path);
    if (!RegularFile::open(file, MAX_FILE_BYTES))
        return {TEqStructureMessage::text(2), TEqStructureMessage::text(41)};
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(file.readAll());
    file.close();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    // Only the long form carries the admissible-value columns: a short-form file (or any other) would give an empty
    // structure announced as read, so it is refused.
    if (lines.isEmpty() || lines.first() != QLatin1String("Vorel 2"))
        return {TEqStructureMessage::text(3), TEqStructureMessage::text(41)};
    // The file is read into a structure of its own: the project's structure is replaced only by a whole one, so a
    // damaged or cut file leaves the structure on screen as it was.
    auto fresh = std::make_unique<Structure>(nullptr, m_materialDB);
    fresh->initTEqStruct(0);
    fresh->setTitleText(QString());
    Reader reader(m_materialDB, fresh.get());
    const bool whole = reader.read(lines) && reader.baseRead;
    if (!reader.error && !reader.baseRead)
        reader.messages << TEqStructureMessage::text(TEqStructureMessage::CUT_SHORT, lines.size());
    QStringList front;
    if (whole && !reader.error) {
        makeStructure(0, false);
        setStructure(fresh.release());
        front << TEqStructureMessage::text(0, 2) << TEqStructureMessage::text(1);
    }
    return front + reader.messages + QStringList{TEqStructureMessage::text(41)};
}
