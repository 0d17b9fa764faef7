#include "usermatlibreader.h"

#include "lawinputrules.h"
#include "layerlimits.h"
#include "materialrules.h"
#include "messagenumber.h"
#include "modelcodes.h"
#include "regularfile.h"
#include "textnumber.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
enum Field {
    F_MARK = 0,
    F_NOM = 1,
    F_TYPE = 2,
    F_BIB = 3,
    F_E = 4,
    F_NU = 5,
    F_SIGMA6 = 6,
    F_EPSI6 = 7,
    F_INVB = 8,
    F_B = 9,
    F_FAIBLE_T = 10,
    F_FORT_T = 11,
    F_SN = 12,
    F_SH = 13,
    F_KC = 14,
    F_KD = 15,
    F_TM10 = 16,
    F_DESCRIPTION = 22,
    F_RO = 23,
    F_W = 24,
    F_LDANG = 25,
    F_LDAG = 26,
};

constexpr int F_TP40 = F_TM10 + 5;

// The numeric columns a line of the given type reads, as the type's own values; every other numeric column takes the
// value the built-in rows of that type hold.
bool typeReads(const QString &type, int c)
{
    if (c >= F_RO)
        return true;
    if (type == QLatin1String("bitum"))
        return c == F_NU || c == F_EPSI6 || c == F_INVB || c == F_SN || c == F_KC || (c >= F_TM10 && c <= F_TP40);
    if (type == QLatin1String("trait"))
        return c == F_E || c == F_NU || c == F_SIGMA6 || c == F_INVB || (c >= F_SN && c <= F_KD);
    if (type == QLatin1String("beton"))
        return c == F_E || c == F_NU || c == F_SIGMA6 || c == F_INVB || c == F_SN || c == F_KC;
    if (type == QLatin1String("gntSo"))
        return c == F_E || c == F_NU || (c >= F_B && c <= F_FORT_T);
    return true; // soTrait: every column
}

bool integerColumn(int c)
{
    return c == F_E || c == F_FAIBLE_T || c == F_FORT_T || (c >= F_TM10 && c <= F_TP40);
}

// Lines left out named one by one in a notice, the rest counted: a file of hundreds of faulty lines is not listed
// whole.
constexpr int LINES_NAMED = 5;

// The first FIELD_COUNT + 1 fields of a line (its carriage return dropped); the rest of a longer line is not split.
QStringList boundedFields(QStringRef line)
{
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    QStringList fields;
    int from = 0;
    while (fields.size() <= UserMatLibReader::FIELD_COUNT) {
        const int sep = line.indexOf(QLatin1Char(';'), from);
        if (sep < 0) {
            fields << line.mid(from).toString();
            break;
        }
        fields << line.mid(from, sep - from).toString();
        from = sep + 1;
    }
    return fields;
}
} // namespace

UserMatLibReader::UserMatLibReader(QStringList typeNames) : m_typeNames(std::move(typeNames)) {}

UserMatLibReader::Status UserMatLibReader::read(const QString &path, Columns columns)
{
    m_entries.clear();
    m_refused.clear();
    QFile file(path);
    // A FIFO or a device named as the library would block or never end: only regular files are read.
    if (path.isEmpty() || !RegularFile::isReadable(path, std::numeric_limits<qint64>::max()))
        return m_status = Status::NotOpened;
    if (QFileInfo(path).size() > MAX_FILE_SIZE)
        return m_status = Status::TooLarge;
    if (!RegularFile::open(file, MAX_FILE_SIZE))
        return m_status = Status::NotOpened;
    // A file with a byte-order mark may be UTF-16, whose lines are not lines of bytes: it is decoded whole (its size
    // was checked). Other files are read line by line, so that memory follows the longest line kept, not the file.
    if (QTextCodec::codecForUtfText(file.peek(4), nullptr)) {
        const QByteArray data = file.read(std::min(file.size(), MAX_FILE_SIZE) + 1);
        if (data.size() > MAX_FILE_SIZE)
            return m_status = Status::TooLarge;
        return readData(data, columns);
    }
    return readLines(file, columns);
}

UserMatLibReader::Status UserMatLibReader::readLines(QFile &file, Columns columns)
{
    // First pass: text or not, and which encoding (UTF-8 when every byte sequence is valid UTF-8).
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    constexpr qint64 CHUNK = 64 * 1024;
    for (QByteArray chunk = file.read(CHUNK); !chunk.isEmpty(); chunk = file.read(CHUNK)) {
        if (chunk.contains('\0'))
            return m_status = Status::NotText;
        utf8->toUnicode(chunk.constData(), chunk.size(), &state);
    }
    QTextCodec *western = QTextCodec::codecForName("Windows-1252");
    QTextCodec *codec = state.invalidChars == 0 && state.remainingChars == 0 ? utf8 : western;
    if (!file.seek(0))
        return m_status = Status::NotOpened;

    // Second pass, line by line: '\n' never occurs inside a multi-byte sequence of these encodings.
    QList<Entry> entries;
    for (int n = 0; !file.atEnd(); ++n) {
        QByteArray bytes = file.readLine(MAX_LINE_BYTES);
        if (bytes.endsWith('\n')) {
            bytes.chop(1);
        } else {
            // A longer line: the rest of it is read and dropped, never kept.
            for (QByteArray rest = bytes; !rest.isEmpty() && !rest.endsWith('\n');)
                rest = file.readLine(CHUNK);
        }
        const QString line = codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
        takeLine(QStringRef(&line), n, columns, entries);
    }
    m_entries = entries;
    return m_status = Status::Ok;
}

bool UserMatLibReader::decode(const QByteArray &data, QString &text)
{
    if (QTextCodec *bomCodec = QTextCodec::codecForUtfText(data, nullptr)) {
        text = bomCodec->toUnicode(data);
        return true;
    }
    // Without a byte-order mark a zero byte does not occur in text: this is a binary file.
    if (data.contains('\0'))
        return false;
    QTextCodec::ConverterState state;
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    const QString asUtf8 = utf8->toUnicode(data.constData(), data.size(), &state);
    if (state.invalidChars == 0) {
        text = asUtf8;
        return true;
    }
    QTextCodec *western = QTextCodec::codecForName("Windows-1252");
    text = western ? western->toUnicode(data) : QString::fromLatin1(data);
    return true;
}

UserMatLibReader::Status UserMatLibReader::readData(const QByteArray &data, Columns columns)
{
    m_entries.clear();
    m_refused.clear();
    QString text;
    if (!decode(data, text))
        return m_status = Status::NotText;

    QList<Entry> entries;
    int from = 0;
    for (int n = 0; from <= text.size(); ++n) {
        int to = text.indexOf(QLatin1Char('\n'), from);
        if (to < 0)
            to = text.size();
        const QStringRef line = text.midRef(from, to - from);
        from = to + 1;
        takeLine(line, n, columns, entries);
    }
    m_entries = entries;
    return m_status = Status::Ok;
}

void UserMatLibReader::takeLine(const QStringRef &line, int n, Columns columns, QList<Entry> &entries)
{
    // At most FIELD_COUNT + 1 fields of a line: a line of millions of separators costs no more than one of the
    // useful length.
    const QStringList fields = boundedFields(line);
    if (!fields.at(F_MARK).contains(QLatin1Char('!')))
        return;
    const bool knownType = fields.size() > F_TYPE && m_typeNames.contains(fields.at(F_TYPE));
    if (columns == Columns::ByType && !knownType)
        return;
    // A material line cut short (a truncated or hand-damaged file) would be filed with made-up zeros, and so would a
    // value that is not a number; a modulus, ratio or thermal value no layer carries would reach a layer. The line is
    // left out and named with its line and column; the other materials of the file load.
    RefusedLine refused;
    refused.line = n + 1;
    if (fields.size() < FIELD_COUNT) {
        refused.fault = Status::ShortLine;
        refused.fields = fields.size();
        m_refused.append(refused);
        return;
    }
    Entry e;
    const int bad = entryFromFields(fields, columns, e, refused.fault);
    if (bad >= 0) {
        refused.field = bad;
        refused.cell = fields.at(bad).trimmed();
        m_refused.append(refused);
        return;
    }
    entries.append(e);
}

int UserMatLibReader::entryFromFields(const QStringList &f, Columns columns, Entry &e, Status &fault) const
{
    e.nom = f.at(F_NOM);
    e.type = f.at(F_TYPE);
    e.bib = f.at(F_BIB);
    e.description = f.at(F_DESCRIPTION);
    const double undefined = UndefinedValue;
    const double notApplicable = NotApplicableValue;
    // A column the line does not read keeps 0 here and is then set as the built-in rows of its type hold it. A blank
    // cell of a column it reads is 0, as a user who has no value for it leaves it (the frost values of a road
    // material, a modulus still to be typed).
    int bad = -1;
    auto real = [&](int c, double &value) {
        value = 0.0;
        const bool reads = columns == Columns::All || typeReads(e.type, c);
        const QString &text = f.at(c);
        if (!reads || text.trimmed().isEmpty())
            return;
        int whole = 0;
        const bool ok = integerColumn(c) ? TextNumber::toInteger(text, whole) : TextNumber::toReal(text, value);
        if (integerColumn(c))
            value = whole;
        // The leftmost column that is not a number is the one named, as the eye meets it along the line.
        if (!ok && (bad < 0 || c < bad))
            bad = c;
    };
    auto integer = [&](int c, int &value) {
        double v = 0.0;
        real(c, v);
        value = int(v);
    };
    real(F_RO, e.ro);
    real(F_W, e.w);
    real(F_LDANG, e.ldang);
    real(F_LDAG, e.ldag);
    integer(F_E, e.E);
    real(F_NU, e.nu);
    real(F_SIGMA6, e.sigma6);
    real(F_EPSI6, e.epsi6);
    real(F_INVB, e.invb);
    real(F_B, e.b);
    integer(F_FAIBLE_T, e.faibleT);
    integer(F_FORT_T, e.fortT);
    real(F_SN, e.SN);
    real(F_SH, e.Sh);
    real(F_KC, e.kc);
    real(F_KD, e.kd);
    int *table[] = {&e.Tm10, &e.Tp0, &e.Tp10, &e.Tp20, &e.Tp30, &e.Tp40};
    for (int i = 0; i < 6; ++i)
        integer(F_TM10 + i, *table[i]);
    if (bad >= 0) {
        fault = Status::NotANumber;
        return bad;
    }

    if (columns == Columns::ByType) {
        auto undefineTable = [&]() {
            for (int *t : table)
                *t = UndefinedValue;
        };
        if (e.type == QLatin1String("bitum")) {
            e.E = UndefinedValue;
            e.sigma6 = e.b = e.kd = undefined;
            e.faibleT = e.fortT = UndefinedValue;
            e.Sh = notApplicable;
        } else if (e.type == QLatin1String("trait")) {
            e.epsi6 = e.b = undefined;
            e.faibleT = e.fortT = UndefinedValue;
            undefineTable();
        } else if (e.type == QLatin1String("beton")) {
            e.epsi6 = e.b = e.kd = undefined;
            e.faibleT = e.fortT = UndefinedValue;
            e.Sh = notApplicable;
            undefineTable();
        } else if (e.type == QLatin1String("gntSo")) {
            e.sigma6 = e.epsi6 = e.invb = e.SN = e.Sh = e.kc = e.kd = undefined;
            undefineTable();
        }
    }
    bad = modulusRefused(e, columns == Columns::All || typeReads(e.type, F_TM10));
    if (bad >= 0) {
        fault = Status::OutOfRange;
        return bad;
    }
    bad = lawRefused(e);
    if (bad >= 0)
        fault = Status::OutOfLaw;
    return bad;
}

namespace {

// The columns of the admissible value's law, with the key of the field the admissible-value page types each in. The
// library gives Kd, the page 1/Kd: the sign is the same.
struct LawColumn
{
    int field;
    const char *key;
};
constexpr LawColumn LAW_COLUMNS[] = {{F_SIGMA6, "sigma6"}, {F_EPSI6, "epsi6"}, {F_INVB, "munb"}, {F_B, "b"},
                                     {F_FAIBLE_T, "a"},    {F_FORT_T, "a"},    {F_SN, "sn"},     {F_SH, "sh"},
                                     {F_KC, "kc"},         {F_KD, "invkd"}};

QString lawKey(int field)
{
    for (const LawColumn &c : LAW_COLUMNS) {
        if (c.field == field)
            return QLatin1String(c.key);
    }
    return QString();
}

double lawValue(const UserMatLibReader::Entry &e, int field)
{
    switch (field) {
    case F_SIGMA6:
        return e.sigma6;
    case F_EPSI6:
        return e.epsi6;
    case F_INVB:
        return e.invb;
    case F_B:
        return e.b;
    case F_FAIBLE_T:
        return e.faibleT;
    case F_FORT_T:
        return e.fortT;
    case F_SN:
        return e.SN;
    case F_SH:
        return e.Sh;
    case F_KC:
        return e.kc;
    default:
        return e.kd;
    }
}

} // namespace

// A blank cell (0) is a value not given, as the admissible-value page leaves a field blank; the library's mark of a
// value that does not apply (999 999 999, and 111 111 111 for S_h) is taken too: the layer then keeps its own value.
int UserMatLibReader::lawRefused(const Entry &e)
{
    for (const LawColumn &c : LAW_COLUMNS) {
        // A column the law never takes from the line's type (the older reader reads it all the same) is not asked.
        if (!typeReads(e.type, c.field))
            continue;
        const double v = lawValue(e, c.field);
        if (v == 0.0 || v == UndefinedValue || (c.field == F_SH && v == NotApplicableValue))
            continue;
        const QString key = QLatin1String(c.key);
        const bool taken = key == QLatin1String("kc") ? v >= LawInputRules::MIN_KC && v <= LawInputRules::MAX_KC
                                                      : LawInputRules::takes(key, v);
        if (!taken)
            return c.field;
    }
    return -1;
}

// The first column (leftmost) whose modulus, Poisson's ratio or thermal value no layer can carry, else -1. The marker
// of a value not given (999 999 999, as the built-in rows hold it) is taken where the material's modulus then comes
// from elsewhere: a constant modulus so marked follows the temperature table, which then must give moduli; a table so
// marked is not used while the constant modulus is given.
int UserMatLibReader::modulusRefused(const Entry &e, bool readsTable)
{
    const bool followsTable = e.E == UndefinedValue;
    if (followsTable ? !readsTable : !MaterialRules::MODULUS.within(e.E))
        return F_E;
    if (!MaterialRules::POISSON.takes(e.nu))
        return F_NU;
    const int table[] = {e.Tm10, e.Tp0, e.Tp10, e.Tp20, e.Tp30, e.Tp40};
    for (int i = 0; i < 6; ++i) {
        if (table[i] == UndefinedValue ? followsTable : !MaterialRules::MODULUS.within(table[i]))
            return F_TM10 + i;
    }
    if (!MaterialRules::DENSITY.takes(e.ro))
        return F_RO;
    if (!MaterialRules::WATER_CONTENT.takes(e.w))
        return F_W;
    if (!MaterialRules::CONDUCTIVITY.takes(e.ldang))
        return F_LDANG;
    if (!MaterialRules::CONDUCTIVITY.takes(e.ldag))
        return F_LDAG;
    return -1;
}

bool UserMatLibReader::isIntegerColumn(int field)
{
    return integerColumn(field);
}

QString UserMatLibReader::columnHeading(int field)
{
    static const char *const HEADINGS[] = {"E",
                                           "nu",
                                           "sigma6",
                                           "epsi6",
                                           "-1/b",
                                           "b",
                                           "A faible trafic",
                                           "A fort trafic",
                                           "SN",
                                           "Sh",
                                           "kc",
                                           "kd",
                                           "E-10",
                                           "E0",
                                           "E10",
                                           "E20",
                                           "E30",
                                           "E40",
                                           "Description",
                                           "ro",
                                           "W",
                                           "Ldang",
                                           "Ldag"};
    return field >= F_E && field < FIELD_COUNT ? QString::fromLatin1(HEADINGS[field - F_E]) : QString();
}

QString UserMatLibReader::errorText() const
{
    switch (m_status) {
    case Status::NotOpened:
        return QStringLiteral("file not found");
    case Status::TooLarge:
        return QStringLiteral("file too large");
    case Status::NotText:
        return QStringLiteral("not a text file");
    default:
        break;
    }
    QStringList lines;
    for (const RefusedLine &r : m_refused) {
        if (r.fault == Status::ShortLine)
            lines << QStringLiteral("line %1: %2 fields instead of %3").arg(r.line).arg(r.fields).arg(FIELD_COUNT);
        else
            lines << QStringLiteral("line %1, column %2: \"%3\" %4")
                         .arg(r.line)
                         .arg(r.field + 1)
                         .arg(r.cell, r.fault == Status::NotANumber ? QStringLiteral("is not a number")
                                      : r.fault == Status::OutOfLaw
                                          ? QStringLiteral("is beyond what its admissible-value field takes")
                                          : QStringLiteral("is beyond what a layer takes"));
    }
    return lines.join(QStringLiteral("; "));
}

QString UserMatLibReader::notFound(const QString &path)
{
    return tr("La bibliothèque de matériaux utilisateurs n'a pas été trouvée au chemin : %1").arg(path);
}

UserMatLibReader::Outcome UserMatLibReader::outcome(const QString &path) const
{
    Outcome o;
    o.path = path;
    o.status = m_status;
    o.refused = m_refused;
    return o;
}

namespace {

// Why line r was left out, in the words of the notices.
QString lineText(const UserMatLibReader::RefusedLine &r)
{
    using S = UserMatLibReader::Status;
    const QString column = QStringLiteral("%1 (%2)").arg(r.field + 1).arg(UserMatLibReader::columnHeading(r.field));
    switch (r.fault) {
    case S::ShortLine:
        return UserMatLibReader::tr("ligne %1 : la ligne du matériau est incomplète (%2 champs au lieu de %3).")
            .arg(r.line)
            .arg(r.fields)
            .arg(UserMatLibReader::FIELD_COUNT);
    case S::NotANumber:
        if (UserMatLibReader::isIntegerColumn(r.field))
            return UserMatLibReader::tr("ligne %1, colonne %2 : « %3 » n'est pas un nombre entier.")
                .arg(r.line)
                .arg(column, r.cell);
        return UserMatLibReader::tr("ligne %1, colonne %2 : « %3 » n'est pas un nombre écrit avec un point décimal.")
            .arg(r.line)
            .arg(column, r.cell);
    case S::OutOfLaw:
        if (r.field == F_KC)
            return UserMatLibReader::tr("ligne %1, colonne %2 : %3 n'est pas un kc que la méthode connaît : un nombre "
                                        "de %4 à %5 est attendu (0 ou vide : valeur non donnée).")
                .arg(r.line)
                .arg(column, r.cell, MessageNumber::text(LawInputRules::MIN_KC),
                     MessageNumber::text(LawInputRules::MAX_KC));
        return UserMatLibReader::tr("ligne %1, colonne %2 : %3 n'est pas une valeur que son champ des valeurs "
                                    "admissibles prend : %4 (0 ou vide : valeur non donnée).")
            .arg(r.line)
            .arg(column, r.cell, LawInputRules::expected(lawKey(r.field)));
    case S::OutOfRange:
        if (r.field == 5)
            return UserMatLibReader::tr("ligne %1, colonne %2 : %3 est hors des coefficients de Poisson qu'une couche "
                                        "prend, %4.")
                .arg(r.line)
                .arg(column, r.cell, LayerLimits::describe(MaterialRules::POISSON));
        if (r.field >= 23) {
            const QuantityRule rule = r.field == 23   ? MaterialRules::DENSITY
                                      : r.field == 24 ? MaterialRules::WATER_CONTENT
                                                      : MaterialRules::CONDUCTIVITY;
            const QString unit = r.field == 23   ? QStringLiteral("kg/m3")
                                 : r.field == 24 ? QStringLiteral("%")
                                                 : QStringLiteral("W/m.°C");
            return UserMatLibReader::tr("ligne %1, colonne %2 : %3 est hors des valeurs que les pages et les fichiers "
                                        "du gel prennent, %4.")
                .arg(r.line)
                .arg(column, r.cell, LayerLimits::describe(rule, unit));
        }
        return UserMatLibReader::tr("ligne %1, colonne %2 : %3 est hors des modules qu'une couche prend, %4 (0 ou "
                                    "vide : module non donné).")
            .arg(r.line)
            .arg(column, r.cell, MaterialRules::MODULUS.range(QStringLiteral("MPa")));
    default:
        break;
    }
    return QString();
}

} // namespace

QString UserMatLibReader::Outcome::text() const
{
    // A file that is not there is the only one said not found; one that is there but refused says why.
    if (status == Status::NotOpened && !QFileInfo::exists(path))
        return notFound(path);
    switch (status) {
    case Status::NotOpened:
        return tr("La bibliothèque de matériaux utilisateurs « %1 » est refusée :").arg(path) + QLatin1Char('\n') +
               tr("le fichier n'a pas pu être ouvert.");
    case Status::TooLarge:
        return tr("La bibliothèque de matériaux utilisateurs « %1 » est refusée :").arg(path) + QLatin1Char('\n') +
               tr("le fichier est trop volumineux pour être une bibliothèque de matériaux.");
    case Status::NotText:
        return tr("La bibliothèque de matériaux utilisateurs « %1 » est refusée :").arg(path) + QLatin1Char('\n') +
               tr("le fichier n'est pas un fichier texte.");
    default:
        break;
    }
    QString text;
    if (!refused.isEmpty()) {
        text = tr("La bibliothèque de matériaux utilisateurs « %1 » a des lignes qui ne se lisent pas ; ces lignes ne "
                  "sont pas chargées :")
                   .arg(path);
        for (int i = 0; i < refused.size() && i < LINES_NAMED; ++i)
            text += QLatin1Char('\n') + lineText(refused.at(i));
        if (refused.size() > LINES_NAMED)
            text += QLatin1Char('\n') + tr("et %n autre(s) ligne(s).", nullptr, refused.size() - LINES_NAMED);
    }
    if (noMaterial && text.isEmpty())
        return tr("La bibliothèque de matériaux utilisateurs « %1 » ne contient aucun matériau à charger : les "
                  "bibliothèques chargées restent inchangées.")
            .arg(path);
    if (!text.isEmpty())
        text += QLatin1Char('\n') + (noMaterial ? tr("Aucun matériau du fichier n'est chargé : les bibliothèques "
                                                     "chargées restent inchangées.")
                                                : tr("Les autres matériaux du fichier sont chargés."));
    return text;
}
