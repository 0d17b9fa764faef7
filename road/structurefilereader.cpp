#include "structurefilereader.h"

#include "avstdroad.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "regularfile.h"
#include "structure.h"
#include "structurefilemessage.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>

#include <cmath>

namespace {

constexpr int ROAD_VOIE = 1;
constexpr int MAX_LAYERS = 18;
constexpr int MAX_VARIANTS = 50;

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

QString autreName()
{
    return QCoreApplication::translate("StdRoadProject", "autre");
}

} // namespace

struct StructureFileReader::Row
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

    void makeFree(const QString &libraryName)
    {
        matType.clear();
        bibNum = 0;
        matNum = 0;
        temperature = 15.0;
        frequence = 10.0;
        bibName = libraryName;
    }
};

StructureFileReader::StructureFileReader(MaterialDB *db) : m_db(db) {}

StructureFileReader::~StructureFileReader()
{
    qDeleteAll(m_structures);
}

QList<Structure *> StructureFileReader::takeStructures()
{
    QList<Structure *> taken = m_structures;
    m_structures.clear();
    return taken;
}

void StructureFileReader::message(int code, int n, const QString &p, const QString &q)
{
    const QString text = StructureFileMessage::text(code, n, p, q);
    m_messages << text;
    if ((code >= 2 && code <= 27) || code == 42 || code == 43) {
        m_error = true;
        m_errors << text;
    } else if (code >= 28 && code <= 40) {
        m_warnings << text;
    }
}

void StructureFileReader::addLayer(const Row &r)
{
    m_structures.first()->addLayer(r.epaisseur, r.module, r.nu, r.bibNum, r.bibName, r.matNum, r.materiau, r.matType,
                                   r.temperature, r.frequence, r.interface, 0);
}

void StructureFileReader::makeVariants(int v)
{
    Structure *base = m_structures.first();
    for (int s = 1; s < v; ++s) {
        auto *copy = new Structure(nullptr, m_db);
        for (int j = 0; j < base->getLayerNb(); ++j) {
            const Layer *l = base->getLayer(j);
            copy->addLayer(l->getEpaisseur(), l->getModule(), l->getNu(), l->getBibNum(), l->getBibName(),
                           l->getMatNum(), l->getMateriau(), l->getMatType(), l->getTemperature(), l->getFrequence(),
                           l->getInterface(), l->getAVStdRoad() ? l->getAVStdRoad()->getCritere() : 0);
        }
        m_structures.append(copy);
    }
}

QStringList StructureFileReader::read(const QString &path)
{
    m_messages.clear();
    m_errors.clear();
    m_warnings.clear();
    qDeleteAll(m_structures);
    m_structures.clear();
    m_structures.append(new Structure(nullptr, m_db));
    m_error = m_baseRead = m_succeeded = false;
    m_title.clear();
    m_variantNb = m_variantCode = 0;

    static const QStringList suffixes = {QStringLiteral(".dat"), QStringLiteral(".txt"), QStringLiteral(".sru"),
                                         QStringLiteral(".zmss")};
    bool named = false;
    for (const QString &s : suffixes)
        named = named || path.endsWith(s);
    if (!named) {
        message(3);
        m_messages << StructureFileMessage::text(41);
        return m_messages;
    }
    QFile file(path);
    if (!RegularFile::open(file, MAX_FILE_BYTES)) {
        message(2);
        m_messages << StructureFileMessage::text(41);
        return m_messages;
    }
    // The files are written in UTF-8.
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(file.readAll());
    file.close();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    bool layout = false;
    bool longForm = false;
    if (lines.size() >= 5) {
        const QString first = lines.first();
        if (first == QCoreApplication::translate("StdRoadProject", "Vorel 2")) {
            layout = longForm = true;
        } else if (first.count(QLatin1Char('/')) == 2 && first.count(QLatin1Char(':')) == 2) {
            layout = true;
        }
    }
    if (!layout) {
        message(3);
        m_messages << StructureFileMessage::text(41);
        return m_messages;
    }
    if (longForm)
        readLong(lines);
    else
        readShort(lines);

    m_succeeded = !m_error;
    QStringList front;
    if (m_succeeded)
        front << StructureFileMessage::text(0, longForm ? 2 : 1);
    // The project keeps its structures when the reading failed: the base structure is then not announced as read.
    if (m_baseRead && m_succeeded)
        front << StructureFileMessage::text(1);
    m_messages = front + m_messages;
    m_messages << StructureFileMessage::text(41);
    return m_messages;
}

bool StructureFileReader::readLong(const QStringList &raw)
{
    QStringList lines;
    for (int i = 0; i < raw.size(); ++i)
        lines << (i == 0 ? raw.at(i) : QString(raw.at(i)).replace(QLatin1Char(','), QLatin1Char('.')));
    if (lines.at(1) != QLatin1String("Structure")) {
        message(3);
        return false;
    }
    m_title = lines.at(4);
    if (lines.size() <= 5)
        return true;
    const QStringList countFields = lines.at(5).split(QLatin1Char('\t'));
    int n = 0;
    if (countFields.size() < 2 || !toInteger(countFields.at(1), n) || n < 1 || n > MAX_LAYERS) {
        message(14);
        return false;
    }
    // Layer rows.
    for (int L = 7; L <= n + 6; ++L) {
        if (L >= lines.size())
            return true;
        const int k = L - 6;
        const bool last = L == n + 6;
        const QString &line = lines.at(L);
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 11) {
            message(15, f.size(), QString::number(L + 1), line);
            return false;
        }
        Row r;
        const int before = m_messages.size();
        bool bad = false;
        if (!last) {
            if (!toReal(f.at(0), r.epaisseur) || r.epaisseur < 0 || r.epaisseur >= 9999) {
                message(16, k, f.at(0));
                bad = true;
            }
        } else {
            if (f.at(0) != QLatin1String("infini"))
                message(32);
            r.epaisseur = 0.1;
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
        // A last layer read from the short form carries interface -1, which the long form writes as it stands.
        if (!toInteger(f.at(10), r.interface) ||
            ((r.interface < 0 || r.interface > 2) && !(last && r.interface == -1))) {
            message(23, k, f.at(10));
            bad = true;
        }
        Q_UNUSED(before)
        if (bad)
            return false;
        r.materiau = f.at(1);
        r.matType = f.at(4);
        r.bibName = f.at(5);
        bindLong(r, k);
        addLayer(r);
    }
    // Variant count and code.
    const int countLine = n + 7;
    if (countLine >= lines.size())
        return true;
    const QStringList vf = lines.at(countLine).split(QLatin1Char('\t'));
    if (vf.size() != 2) {
        message(43, 0, lines.at(countLine));
        return false;
    }
    m_baseRead = true;
    int v = 0;
    if (!toInteger(vf.at(1), v) || v < 0 || v > MAX_VARIANTS) {
        message(24, countLine + 1, lines.at(countLine));
        return false;
    }
    m_variantNb = v;
    if (v < 2) {
        m_variantCode = 0;
        return true;
    }
    makeVariants(v);
    const int codeLine = n + 8;
    if (codeLine >= lines.size())
        return true;
    const QStringList cf = lines.at(codeLine).split(QLatin1Char('\t'));
    int c = 0;
    if (cf.size() < 2 || !toInteger(cf.at(1), c) || c < 0 || c > 2) {
        message(25, codeLine + 1, lines.at(codeLine));
        return false;
    }
    m_variantCode = c;
    for (int L = n + 9; L <= 2 * n + 8 && L < lines.size(); ++L) {
        const int j = L - (n + 9);
        QStringList values = lines.at(L).split(QLatin1Char('\t'));
        if (!values.isEmpty() && values.last().isEmpty())
            values.removeLast();
        if (values.size() != v - 1) {
            message(26, values.size(), QString::number(v - 1));
            return false;
        }
        if (c == 0)
            continue;
        for (int f = 1; f < v; ++f) {
            double x = 0;
            const bool number = toReal(values.at(f - 1), x);
            const bool ok = c == 1 ? number && x >= 0 && (x <= 9999 || x == 999999) : number && x >= 0 && x < 999999;
            if (!ok) {
                message(27, f, QString::number(j));
                return false;
            }
            Layer *layer = m_structures.at(f)->getLayer(j);
            if (!layer)
                continue;
            if (c == 1)
                layer->setEpaisseur(x);
            else
                layer->setModule(x);
        }
    }
    return true;
}

void StructureFileReader::bindLong(Row &r, int k)
{
    const QString autre = autreName();
    if (r.bibNum == 0 || !m_db) {
        r.makeFree(autre);
        return;
    }
    // A platform is bound among the unbound materials, and keeps its own type once bound.
    const bool platform = r.matType == QLatin1String("plateForme");
    if (platform)
        r.matType = QStringLiteral("gntSo");
    int type = -1;
    for (int t = 0; t < m_db->get_nbTypes(); ++t) {
        if (m_db->get_typeName(t) == r.matType)
            type = t;
    }
    if (type < 0) {
        message(36, k);
        r.makeFree(autre);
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
            r.makeFree(autre);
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
                r.makeFree(autre);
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
                r.makeFree(autre);
                return;
            }
            r.matNum = found;
        }
    }
    const Material *m = m_db->getMat(type, bib, ROAD_VOIE, r.matNum);
    if (!m) {
        r.makeFree(autre);
        return;
    }
    const bool nuDiffers = r.nu != m->getNu();
    if (nuDiffers)
        message(37, k);
    const double libraryModulus =
        r.matType == QLatin1String("bitum") ? double(m->getE(r.temperature, r.frequence)) : m->getE(r.temperature);
    if (r.module != libraryModulus) {
        message(38, k);
        r.makeFree(autre);
        return;
    }
    if (nuDiffers) {
        r.makeFree(autre);
        return;
    }
    if (platform)
        r.matType = QStringLiteral("plateForme");
}

bool StructureFileReader::readShort(const QStringList &lines)
{
    m_title = lines.at(1);
    const QString countLine = lines.at(2);
    int n = 0;
    if (countLine.size() > 2 || !toInteger(countLine, n) || n < 1 || n > MAX_LAYERS) {
        message(4);
        return false;
    }
    for (int L = 3; L <= n + 2; ++L) {
        if (L >= lines.size())
            return true;
        const int k = L - 2;
        const bool last = L == n + 2;
        const QString line = QString(lines.at(L)).replace(QLatin1Char(','), QLatin1Char('.'));
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 6 || !f.at(5).isEmpty()) {
            message(5, f.size(), QString::number(L + 1), line);
            return false;
        }
        Row r;
        bool bad = false;
        if (!last) {
            if (!toReal(f.at(0), r.epaisseur) || r.epaisseur < 0 || r.epaisseur >= 9999) {
                message(6, k, f.at(0));
                bad = true;
            }
            if (!toInteger(f.at(3), r.interface) || r.interface < 0 || r.interface > 2) {
                message(9, k, f.at(3));
                bad = true;
            }
        } else {
            if (f.at(0) != QLatin1String("infini"))
                message(28);
            if (f.at(3) != QLatin1String("xxx"))
                message(29);
            r.epaisseur = 10.0;
            r.interface = -1;
        }
        if (!toReal(f.at(1), r.module) || r.module < 0 || r.module > 999999) {
            message(7, k, f.at(1));
            bad = true;
        }
        if (!toReal(f.at(2), r.nu) || r.nu < 0 || r.nu > 0.5) {
            message(8, k, f.at(2));
            bad = true;
        }
        if (bad)
            return false;
        r.materiau = f.at(4);
        r.makeFree(QString());
        if (r.materiau != QLatin1String("autre")) {
            const int found = findMaterialInLibraries(m_db, r.module, r.nu, r.materiau, r.matType, r.bibName, r.bibNum,
                                                      r.matNum, r.temperature, r.frequence);
            if (found == 1)
                message(31, 0, r.materiau);
            else if (found == 0)
                message(30, 0, r.materiau);
        }
        addLayer(r);
    }
    const int vl = n + 3;
    if (vl >= lines.size())
        return true;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList vf = lines.at(vl).split(blanks);
    if (vf.size() != 2) {
        message(42, 0, lines.at(vl));
        return false;
    }
    m_baseRead = true;
    int v = 0;
    if (!toInteger(vf.at(0), v) || v < 0 || v > MAX_VARIANTS) {
        message(10, vl + 1, vf.at(0));
        return false;
    }
    m_variantNb = v;
    if (v < 2)
        return true;
    makeVariants(v);
    int c = 0;
    if (!toInteger(vf.at(1), c) || c < 0 || c > 2) {
        message(11, vl + 1, vf.at(1));
        return false;
    }
    m_variantCode = c;
    for (int L = n + 4; L < c + 2 * n + 2 && L < lines.size(); ++L) {
        const int j = L - (n + 4);
        const QStringList values =
            QString(lines.at(L)).replace(QLatin1Char(','), QLatin1Char('.')).split(QStringLiteral("  "));
        if (values.size() != v) {
            message(12, values.size() - 1, QString::number(v - 1));
            return false;
        }
        if (c == 0)
            continue;
        for (int f = 1; f < v; ++f) {
            double x = 0;
            const bool number = toReal(values.at(f), x);
            const bool ok = c == 1 ? number && x >= 0 && x <= 9999 : number && x >= 0 && x < 999999;
            if (!ok) {
                message(13, f, QString::number(j));
                return false;
            }
            Layer *layer = m_structures.at(f)->getLayer(j);
            if (!layer)
                continue;
            if (c == 1)
                layer->setEpaisseur(x);
            else
                layer->setModule(x);
        }
    }
    return true;
}

int StructureFileReader::findMaterialInLibraries(const MaterialDB *db, double module, double nu, const QString &name,
                                                 QString &matType, QString &bibName, int &bibNum, int &matNum,
                                                 double &temperature, double &frequence)
{
    matType.clear();
    bibName.clear();
    bibNum = 0;
    matNum = 0;
    temperature = 15.0;
    frequence = 10.0;
    int result = 0;
    if (!db)
        return result;
    for (int b = 0; b < db->get_nbBib(); ++b) {
        for (int t = 0; t < db->get_nbTypes(); ++t) {
            const QString typeName = db->get_typeName(t);
            for (int i = 0; i < db->get_nbMat(t, b, ROAD_VOIE); ++i) {
                const Material *m = db->getMat(t, b, ROAD_VOIE, i);
                if (!m || m->getNom() != name || m->getNu() != nu)
                    continue;
                if (typeName == QLatin1String("bitum") && m->getE(15, 10) != module) {
                    matType = QStringLiteral("bitum");
                    result = 1;
                } else if (m->getE(15) == module) {
                    matType = typeName;
                    bibName = db->get_bibName(b);
                    bibNum = b + 1;
                    matNum = i;
                    return 2;
                } else {
                    result = 1;
                }
            }
        }
    }
    return result;
}
