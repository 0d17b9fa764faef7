#include "structuretextreader.h"

#include "layerlimits.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"
#include "regularfile.h"
#include "structurefilemessage.h"
#include "textnumber.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextCodec>

#include <cmath>

using TextNumber::toInteger;
using TextNumber::toReal;

namespace {

constexpr int ROAD_VOIE = static_cast<int>(VoieIndex::Route);
// Library numbers 1 to 3 are the built-in libraries, which never move.
constexpr int LAST_BUILT_IN_NUMBER = 3;

} // namespace

void StructureTextReader::Row::makeFree(const QString &libraryName)
{
    matType.clear();
    bibNum = 0;
    matNum = 0;
    temperature = 15.0;
    frequence = 10.0;
    bibName = libraryName;
    free = true;
}

StructureTextReader::StructureTextReader(MaterialDB *db) : m_db(db) {}

int StructureTextReader::readLines(const QString &path, QStringList &lines)
{
    lines.clear();
    static const QStringList suffixes = {QStringLiteral(".dat"), QStringLiteral(".txt"), QStringLiteral(".sru"),
                                         QStringLiteral(".zmss")};
    bool named = false;
    for (const QString &s : suffixes)
        named = named || path.endsWith(s);
    if (!named)
        return 3;
    QFile file(path);
    if (!RegularFile::open(file, MAX_FILE_BYTES))
        return 2;
    // The files are written in UTF-8.
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(file.readAll());
    file.close();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    lines = text.split(QLatin1Char('\n'));
    for (QString &l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    return 0;
}

QString StructureTextReader::freeLibraryName()
{
    return QCoreApplication::translate("StructureTextReader", "autre");
}

QString StructureTextReader::text(int code, int n, const QString &p, const QString &q) const
{
    return StructureFileMessage::text(code, n, p, q);
}

void StructureTextReader::message(int code, int n, const QString &p, const QString &q)
{
    const QString t = text(code, n, p, q);
    m_messages << t;
    if (StructureFileMessage::isError(code)) {
        m_error = true;
        m_errors << t;
    } else if (StructureFileMessage::isWarning(code)) {
        m_warnings << t;
    }
}

void StructureTextReader::restart()
{
    m_messages.clear();
    m_errors.clear();
    m_warnings.clear();
    m_error = m_baseRead = false;
}

bool StructureTextReader::readLayerCount(const QString &line, int &n)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 2 || !toInteger(fields.at(1), n) || n < 1 || n > MAX_LAYERS) {
        message(14);
        return false;
    }
    return true;
}

bool StructureTextReader::readLayerColumns(const QStringList &f, int k, bool last, double lastThickness, Row &r)
{
    bool bad = false;
    // A thickness or a modulus the file could not have been written with (0.0004 m, 0.23 MPa, 999 998.6 MPa) is
    // refused: taken, it would be saved as another value, or as one the pages and this reader refuse.
    if (!last) {
        if (!toReal(f.at(0), r.epaisseur) || !LayerLimits::thicknessCarried(r.epaisseur)) {
            message(16, k, f.at(0));
            bad = true;
        }
    } else {
        if (f.at(0) != QLatin1String("infini"))
            message(32);
        r.epaisseur = lastThickness;
    }
    if (!toReal(f.at(2), r.module) || !LayerLimits::modulusCarried(r.module)) {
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
    // 9999 is the writer's mark of a temperature or frequency that does not apply to the material.
    if (!toReal(f.at(8), r.temperature) || r.temperature < -15 || (r.temperature > 60 && r.temperature != 9999)) {
        message(21, k, f.at(8));
        bad = true;
    }
    if (!toReal(f.at(9), r.frequence) || r.frequence < 0 || (r.frequence > 30 && r.frequence != 9999)) {
        message(22, k, f.at(9));
        bad = true;
    }
    // A last layer read from the short form carries interface -1, which the long form writes as it stands.
    if (!toInteger(f.at(10), r.interface) || ((r.interface < 0 || r.interface > 2) && !(last && r.interface == -1))) {
        message(23, k, f.at(10));
        bad = true;
    }
    if (bad)
        return false;
    r.materiau = f.at(1);
    r.matType = f.at(4);
    r.bibName = f.at(5);
    return true;
}

void StructureTextReader::bind(Row &r, int k, Tolerance tolerance)
{
    const QString autre = freeLibraryName();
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
    if (r.bibNum <= LAST_BUILT_IN_NUMBER) {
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
        // The added libraries move as libraries are loaded: the name decides, the number is a first guess.
        if (r.bibNum <= m_db->get_nbBib() && m_db->get_bibName(r.bibNum - 1) == r.bibName) {
            bib = r.bibNum - 1;
        } else {
            for (int b = LAST_BUILT_IN_NUMBER + 1; b < m_db->get_nbBib() && bib < 0; ++b) {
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
    // Written so that a value that is not a number never matches.
    const bool nuDiffers = !(std::fabs(r.nu - m->getNu()) <= tolerance.nu);
    if (nuDiffers)
        message(37, k);
    const double libraryModulus =
        r.matType == QLatin1String("bitum") ? double(m->getE(r.temperature, r.frequence)) : m->getE(r.temperature);
    if (!(std::fabs(r.module - libraryModulus) <= tolerance.module)) {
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

bool StructureTextReader::readVariantCount(const QStringList &lines, int n, int &v, bool &present)
{
    const int line = n + 7;
    present = line < lines.size();
    if (!present)
        return true;
    const QStringList fields = lines.at(line).split(QLatin1Char('\t'));
    if (fields.size() != 2) {
        message(43, 0, lines.at(line));
        return false;
    }
    setBaseRead();
    if (!toInteger(fields.at(1), v) || v < 0 || v > MAX_VARIANTS) {
        message(24, line + 1, lines.at(line));
        return false;
    }
    return true;
}

bool StructureTextReader::readVariantCode(const QStringList &lines, int n, int &c, bool &present)
{
    const int line = n + 8;
    present = line < lines.size();
    if (!present)
        return true;
    const QStringList fields = lines.at(line).split(QLatin1Char('\t'));
    if (fields.size() < 2 || !toInteger(fields.at(1), c) || c < 0 || c > 2) {
        message(25, line + 1, lines.at(line));
        return false;
    }
    return true;
}
