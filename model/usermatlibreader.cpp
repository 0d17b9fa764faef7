#include "usermatlibreader.h"

#include "modelcodes.h"
#include "regularfile.h"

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

// Numbers are read in the C conventions; a field that does not read as a number of its form (empty, text, a decimal
// comma, a decimal where an integer is expected, an infinite value) gives 0.
int toInt(const QString &field)
{
    bool ok = false;
    const int v = field.toInt(&ok, 10);
    return ok ? v : 0;
}

double toDouble(const QString &field)
{
    bool ok = false;
    const double v = field.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}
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
    m_errorLine = 0;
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
    m_errorFields = 0;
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
        if (!takeLine(QStringRef(&line), n, columns, entries))
            return m_status;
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
    m_errorLine = 0;
    m_errorFields = 0;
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
        if (!takeLine(line, n, columns, entries))
            return m_status;
    }
    m_entries = entries;
    return m_status = Status::Ok;
}

bool UserMatLibReader::takeLine(const QStringRef &line, int n, Columns columns, QList<Entry> &entries)
{
    // At most FIELD_COUNT + 1 fields of a line: a line of millions of separators costs no more than one of the
    // useful length.
    const QStringList fields = boundedFields(line);
    if (!fields.at(F_MARK).contains(QLatin1Char('!')))
        return true;
    const bool knownType = fields.size() > F_TYPE && m_typeNames.contains(fields.at(F_TYPE));
    if (columns == Columns::ByType && !knownType)
        return true;
    // A material line cut short (a truncated or hand-damaged file) would be filed with made-up zeros: the whole
    // file is refused instead, so that the library loaded before stays as it was.
    if (fields.size() < FIELD_COUNT) {
        m_errorLine = n + 1;
        m_errorFields = fields.size();
        m_status = Status::ShortLine;
        return false;
    }
    entries.append(entryFromFields(fields, columns));
    return true;
}

UserMatLibReader::Entry UserMatLibReader::entryFromFields(const QStringList &f, Columns columns) const
{
    Entry e;
    e.nom = f.at(F_NOM);
    e.type = f.at(F_TYPE);
    e.bib = f.at(F_BIB);
    e.description = f.at(F_DESCRIPTION);
    e.ro = toDouble(f.at(F_RO));
    e.w = toDouble(f.at(F_W));
    e.ldang = toDouble(f.at(F_LDANG));
    e.ldag = toDouble(f.at(F_LDAG));

    const double undefined = UndefinedValue;
    const double notApplicable = NotApplicableValue;
    // Start from "everything read", then set what does not apply to the type as the built-in rows of that type hold.
    e.E = toInt(f.at(F_E));
    e.nu = toDouble(f.at(F_NU));
    e.sigma6 = toDouble(f.at(F_SIGMA6));
    e.epsi6 = toDouble(f.at(F_EPSI6));
    e.invb = toDouble(f.at(F_INVB));
    e.b = toDouble(f.at(F_B));
    e.faibleT = toInt(f.at(F_FAIBLE_T));
    e.fortT = toInt(f.at(F_FORT_T));
    e.SN = toDouble(f.at(F_SN));
    e.Sh = toDouble(f.at(F_SH));
    e.kc = toDouble(f.at(F_KC));
    e.kd = toDouble(f.at(F_KD));
    int *table[] = {&e.Tm10, &e.Tp0, &e.Tp10, &e.Tp20, &e.Tp30, &e.Tp40};
    for (int i = 0; i < 6; ++i)
        *table[i] = toInt(f.at(F_TM10 + i));
    if (columns == Columns::All)
        return e;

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
    return e;
}

QString UserMatLibReader::errorText() const
{
    switch (m_status) {
    case Status::Ok:
        return QString();
    case Status::NotOpened:
        return QStringLiteral("file not found");
    case Status::TooLarge:
        return QStringLiteral("file too large");
    case Status::NotText:
        return QStringLiteral("not a text file");
    case Status::ShortLine:
        return QStringLiteral("line %1: %2 fields instead of %3").arg(m_errorLine).arg(m_errorFields).arg(FIELD_COUNT);
    }
    return QString();
}
