// Reads a user material library file (semicolon-separated text, one material per line marked with "!" in its first
// field) into a list of entries, without touching the materials library: the library is replaced only once the whole
// file has been read. A material line that cannot be read (cut short, a value that is not a number, a modulus, ratio
// or thermal value no layer carries) is left out and named with its line and column; the other lines load.
#ifndef USERMATLIBREADER_H
#define USERMATLIBREADER_H

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QFile;

class UserMatLibReader
{
    Q_DECLARE_TR_FUNCTIONS(UserMatLibReader)

public:
    // ByType reads only the columns that apply to the line's type and keeps only lines of a known type; All reads
    // every column of every material line (the older reader).
    enum class Columns { ByType, All };
    // NotOpened, TooLarge and NotText refuse the file; the others are why a line was left out (OutOfRange: a modulus,
    // a Poisson's ratio or a thermal value that no layer can carry, MaterialRules; OutOfLaw: an input of the admissible
    // value's law that its field on the admissible-value page would not take, LawInputRules).
    enum class Status { Ok, NotOpened, TooLarge, NotText, ShortLine, NotANumber, OutOfRange, OutOfLaw };

    // A material line left out: its line (from 1), why, the column (from 0) of the value refused and the value as
    // written, or the number of fields of a line cut short.
    struct RefusedLine
    {
        int line = 0;
        Status fault = Status::Ok;
        int field = -1;
        QString cell;
        int fields = 0;
    };

    // What a reading gave, kept as values so that the screens word it in the language in force when they show it,
    // not in the one of the moment the file was read (at start-up, before the language is chosen).
    struct Outcome
    {
        QString path;
        Status status = Status::Ok;
        QList<RefusedLine> refused;
        // The file was read but gave no material to load: the libraries loaded before stay.
        bool noMaterial = false;
        // Why the file, or some of its lines, was not loaded, naming the file; empty when all of it loaded.
        QString text() const;
    };

    // The values of one material line, as they are filed into the library.
    struct Entry
    {
        QString nom;
        QString type;
        QString bib;
        int E = 0;
        double nu = 0.0;
        double sigma6 = 0.0;
        double epsi6 = 0.0;
        double invb = 0.0;
        double b = 0.0;
        int faibleT = 0;
        int fortT = 0;
        double SN = 0.0;
        double Sh = 0.0;
        double kc = 0.0;
        double kd = 0.0;
        int Tm10 = 0;
        int Tp0 = 0;
        int Tp10 = 0;
        int Tp20 = 0;
        int Tp30 = 0;
        int Tp40 = 0;
        QString description;
        double ro = 0.0;
        double w = 0.0;
        double ldang = 0.0;
        double ldag = 0.0;
    };

    static constexpr int FIELD_COUNT = 27;
    // A material file is a few kilobytes; anything far larger is not one, and is not read into memory.
    static constexpr qint64 MAX_FILE_SIZE = 32 * 1024 * 1024;

    explicit UserMatLibReader(QStringList typeNames);

    Status read(const QString &path, Columns columns);
    Status readData(const QByteArray &data, Columns columns);

    const QList<Entry> &entries() const { return m_entries; }
    // The material lines left out, in file order.
    const QList<RefusedLine> &refusedLines() const { return m_refused; }
    // The first line left out: its line (from 1, 0 when none), the column (from 0) of the value refused and the value
    // as written.
    int errorLine() const { return m_refused.isEmpty() ? 0 : m_refused.first().line; }
    int errorField() const { return m_refused.isEmpty() ? -1 : m_refused.first().field; }
    QString errorCell() const { return m_refused.isEmpty() ? QString() : m_refused.first().cell; }
    static bool isIntegerColumn(int field);
    static QString columnHeading(int field);
    QString errorText() const;
    // What the reading of the file at path gave, and the same worded now (empty after a file read whole).
    Outcome outcome(const QString &path) const;
    QString refusal(const QString &path) const { return outcome(path).text(); }
    // What the screens say of a library file that is not at path.
    static QString notFound(const QString &path);

    // Text of the file: by its byte-order mark when it has one, else UTF-8 when the bytes are valid UTF-8, else the
    // Windows Western encoding in which such files are usually saved. False for data that is not text.
    static bool decode(const QByteArray &data, QString &text);

    // Longest line kept whole: a material line is a few hundred bytes; the rest of a longer line is skipped unread.
    static constexpr qint64 MAX_LINE_BYTES = 64 * 1024;

private:
    // Fills entry from a material line; the column (from 0) of its first value refused, else -1, with fault saying
    // why (NotANumber or OutOfRange).
    int entryFromFields(const QStringList &fields, Columns columns, Entry &entry, Status &fault) const;
    // One line of the file (number n from 0): appends its material, if it holds one, to entries, or the line to the
    // lines left out when it cannot be read.
    void takeLine(const QStringRef &line, int n, Columns columns, QList<Entry> &entries);
    static int modulusRefused(const Entry &entry, bool readsTable);
    // The first column (leftmost) of the law's inputs its type gives whose value its admissible-value field would not
    // take, else -1.
    static int lawRefused(const Entry &entry);
    Status readLines(QFile &file, Columns columns);

    QStringList m_typeNames;
    QList<Entry> m_entries;
    QList<RefusedLine> m_refused;
    Status m_status = Status::Ok;
};

#endif
