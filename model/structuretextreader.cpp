/*
 * Reads the parts common to structure text files: raw lines, layer count, the first eleven columns
 * of a layer row and the two variant lines. A derived reader calls restart, takes the lines from
 * readLines, has each row checked by readLayerColumns, and then passes it to bind, which ties it
 * to a material of the database or turns it into a free layer. Refusals and adjustments go through
 * message, which files the text in shared lists and raises the error flag. A refused field or line
 * makes its method return false, whereas bind returns nothing and signals a free layer in the row
 * itself.
 */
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

// Passed to both get_nbMat and getMat throughout bind, so that a count and the indexes checked
// against it refer to the same material list.
constexpr int ROAD_VOIE = static_cast<int>(VoieIndex::Route);
// Library numbers 1 to 3 are the built-in libraries, which never move.
constexpr int LAST_BUILT_IN_NUMBER = 3;

} // namespace

// Thickness, modulus, Poisson's ratio, interface and material name are left alone. The type is
// cleared too, so a caller that wants to keep it must save it first, as bind does for library
// number 0.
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

// Any earlier content of lines is dropped first, so a failure leaves the list empty. The name is
// tested before the file is touched, and the suffix comparison is case-sensitive.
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
    // Only one final newline is dropped: "a\nb\n" gives two lines, while "a\nb\n\n" gives three,
    // the last one empty. This matters to the variant readers, which decide from the number of
    // lines whether their line is present.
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

double StructureTextReader::libraryModulus(const Material &m, const QString &matType, double celsius, double hertz)
{
    return matType == QLatin1String("bitum") ? double(m.getE(celsius, hertz)) : m.getE(celsius);
}

QString StructureTextReader::text(int code, int n, const QString &p, const QString &q) const
{
    return StructureFileMessage::text(code, n, p, q);
}

// The wording comes from the virtual text, so a derived reader's own phrasing reaches every list.
// A code that is neither error nor warning is kept in m_messages alone.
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

// Needed before a reader is used on another file: message only ever raises m_error, so an error of
// the previous file would otherwise still be reported.
void StructureTextReader::restart()
{
    m_messages.clear();
    m_errors.clear();
    m_warnings.clear();
    m_error = m_baseRead = false;
}

// Use n only when the result is true: a count such as 19 is parsed into it before being refused.
bool StructureTextReader::readLayerCount(const QString &line, int &n)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 2 || !toInteger(fields.at(1), n) || n < 1 || n > MAX_LAYERS) {
        message(14);
        return false;
    }
    return true;
}

// The caller must pass at least eleven fields, as they are indexed without a size check. The tests
// do not stop at the first refusal, so one pass reports every bad column. On false, r may already
// hold some of the numbers, but its three text fields are untouched.
bool StructureTextReader::readLayerColumns(const QStringList &f, int k, int line, bool last, double lastThickness,
                                           Row &r)
{
    bool bad = false;
    // A value the file could not have been written with (0.0004 m, 0.23 MPa, 5400.4 MPa) is refused: taken, it would
    // be shown and saved as another value.
    const auto quantity = [&](int column, LayerLimits::Quantity q, int code, double &value) {
        const QString &field = f.at(column - 1);
        if (toReal(field, value) && LayerLimits::holds(q, value))
            return;
        fieldMessage(code, k, field, line, LayerLimits::expected(q));
        bad = true;
    };
    const auto integer = [&](int column, const QuantityRule &rule, int code, int &value, bool mark = false) {
        const QString &field = f.at(column - 1);
        if ((toInteger(field, value) && rule.takes(value)) || (mark && toInteger(field, value) && value == -1))
            return;
        fieldMessage(code, k, field, line, LayerLimits::describe(rule));
        bad = true;
    };
    if (!last) {
        quantity(1, LayerLimits::Thickness, 16, r.epaisseur);
    } else {
        // Another text in this column gives a message but does not refuse the row, since the
        // thickness comes from lastThickness in either case.
        if (f.at(0) != QLatin1String("infini"))
            message(32);
        r.epaisseur = lastThickness;
    }
    quantity(3, LayerLimits::Modulus, 17, r.module);
    quantity(4, LayerLimits::Nu, 18, r.nu);
    integer(7, LIBRARY_NUMBER, 19, r.bibNum);
    integer(8, MATERIAL_INDEX, 20, r.matNum);
    quantity(9, LayerLimits::Temperature, 21, r.temperature);
    quantity(10, LayerLimits::Frequency, 22, r.frequence);
    // A last layer read from the short form carries interface -1, which the long form writes as it stands.
    integer(11, INTERFACE, 23, r.interface, last);
    if (bad)
        return false;
    r.materiau = f.at(1);
    r.matType = f.at(4);
    r.bibName = f.at(5);
    return true;
}

// The two calls must stay together: extendLast changes whatever message is last. The null test,
// rather than an empty one, lets a caller pass an empty field as value and have it shown as empty
// instead of replaced by p.
void StructureTextReader::fieldMessage(int code, int n, const QString &p, int line, const QString &expected,
                                       const QString &value)
{
    message(code, n, p);
    // The table's text is kept as it is (the pages recognise it); where and what follows it.
    extendLast(place(line, value.isNull() ? p : value, expected));
}

void StructureTextReader::extendLast(const QString &tail)
{
    if (m_messages.isEmpty())
        return;
    // Copied before the tail is added, because the entry in the error or warning list is
    // recognised by its text as it stood before.
    const QString last = m_messages.last();
    m_messages.last() += tail;
    // The same text in the list of its kind.
    if (!m_errors.isEmpty() && m_errors.last() == last)
        m_errors.last() += tail;
    else if (!m_warnings.isEmpty() && m_warnings.last() == last)
        m_warnings.last() += tail;
}

QString StructureTextReader::place(int line, const QString &field, const QString &expected)
{
    // The field and the expected values are substituted in a single arg call, so a field that
    // itself contains "%3" is shown as read and not filled in.
    return QCoreApplication::translate("StructureTextReader", " (ligne %1 : « %2 » ; valeurs admises : %3)")
        .arg(line)
        .arg(field, expected);
}

// The tests run in order and the first refusal is returned. A free layer with material index -1
// passes, as fileMaterialIndex turns it into 0; the same index with library 4 gives the request to
// choose a material.
QString StructureTextReader::integerRefusal(int number, int bibNum, int matNum, int interface, bool last)
{
    const auto refused = [number](const char *what, int value, const QuantityRule &rule) {
        return QCoreApplication::translate("StructureTextReader",
                                           "la couche %1 a pour %2 %3, hors des valeurs admises : %4")
            .arg(number)
            .arg(QCoreApplication::translate("StructureTextReader", what))
            .arg(value)
            .arg(LayerLimits::describe(rule));
    };
    if (!LIBRARY_NUMBER.takes(bibNum))
        return refused(QT_TRANSLATE_NOOP("StructureTextReader", "numéro de bibliothèque"), bibNum, LIBRARY_NUMBER);
    // A library layer the frost side made names no material of its library until one is chosen for it.
    if (bibNum != 0 && matNum < 0)
        return QCoreApplication::translate("StructureTextReader",
                                           "la couche %1 n'a pas de matériau de sa bibliothèque : choisissez-le sur "
                                           "la page Structure")
            .arg(number);
    if (!MATERIAL_INDEX.takes(fileMaterialIndex(bibNum, matNum)))
        return refused(QT_TRANSLATE_NOOP("StructureTextReader", "numéro de matériau"), matNum, MATERIAL_INDEX);
    // A last layer read from the short form carries -1, which the long form writes and reads back.
    if (!INTERFACE.takes(interface) && !(last && interface == -1))
        return refused(QT_TRANSLATE_NOOP("StructureTextReader", "interface"), interface, INTERFACE);
    return QString();
}

// Expects a row already accepted by readLayerColumns, whose limits keep the library number and
// material index from being negative. It never sets free back to false, so the row must come in
// with it false.
void StructureTextReader::bind(Row &r, int k, Tolerance tolerance)
{
    const QString autre = freeLibraryName();
    if (r.bibNum == 0) {
        // A free layer's type is its own (a cement-treated layer typed freely): the drawing and the criterion follow
        // it.
        const QString type = r.matType;
        r.makeFree(autre);
        r.matType = type;
        return;
    }
    // Without a database nothing can be compared, so every library row becomes free, with no
    // message.
    if (!m_db) {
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
    // For a built-in library the numbers decide: a library or material name that disagrees is
    // replaced by the database's, with a message, and the row stays a candidate for binding.
    if (r.bibNum <= LAST_BUILT_IN_NUMBER) {
        bib = r.bibNum - 1;
        if (m_db->get_bibName(bib) != r.bibName) {
            message(33, k);
            r.bibName = m_db->get_bibName(bib);
        }
        // Indexes start at 0: a list of 12 materials takes 0 to 11, and 12 makes the layer free.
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
            // The search works on indexes from 0 while the file counts libraries from 1, so a
            // library found at index 5 is stored as number 6.
            r.bibNum = bib + 1;
        }
        const int count = m_db->get_nbMat(type, bib, ROAD_VOIE);
        const Material *atIndex = r.matNum < count ? m_db->getMat(type, bib, ROAD_VOIE, r.matNum) : nullptr;
        // The index is kept when its material has the right name; only otherwise is the list
        // searched, the first material of that name being taken. With two materials of the same
        // name, the one the file points to is therefore preserved.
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
    const bool nuDiffers = !r.typedNu && !(std::fabs(r.nu - m->getNu()) <= tolerance.nu);
    // Only the message is given here. Freeing the row at once would clear its type and reset its
    // temperature and frequency, which the modulus comparison below still needs; waiting also lets
    // both differences be reported.
    if (nuDiffers)
        message(37, k);
    const double expected = libraryModulus(*m, r.matType, r.temperature, r.frequence);
    if (!r.typedModule && !(std::fabs(r.module - expected) <= tolerance.module)) {
        message(38, k);
        r.makeFree(autre);
        return;
    }
    if (nuDiffers) {
        r.makeFree(autre);
        return;
    }
    // With a modulus tolerance of 0.5, a row giving 5400.4 against a library value of 5400 matches
    // and becomes 5400 here. Typed values are exempt from the comparison and from this
    // replacement.
    if (tolerance.takeLibrary) {
        if (!r.typedNu)
            r.nu = m->getNu();
        if (!r.typedModule)
            r.module = expected;
    }
    // Reached only by a bound row. A platform that was made free on the way has left earlier, with
    // its type cleared.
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
