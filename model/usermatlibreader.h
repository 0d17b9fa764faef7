// Reads a user material library file (semicolon-separated text, one material per line marked with "!" in its first
// field) into a list of entries, without touching the materials library: the library is replaced only once the whole
// file has been read.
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
    // OutOfRange: a modulus, a Poisson's ratio or a thermal value that no layer can carry (MaterialRules).
    enum class Status { Ok, NotOpened, TooLarge, NotText, ShortLine, NotANumber, OutOfRange };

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
    // 1-based line of the first fault, 0 when none.
    int errorLine() const { return m_errorLine; }
    // For NotANumber and OutOfRange: the column (from 0) of the value refused, the heading the column has in the
    // files, and the value as written.
    int errorField() const { return m_errorField; }
    QString errorCell() const { return m_errorCell; }
    bool errorFieldIsInteger() const;
    static QString columnHeading(int field);
    QString errorText() const;
    // Why the file at path was not read, naming it, as the screens show it; empty after a read that succeeded.
    QString refusal(const QString &path) const;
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
    // One line of the file (number n from 0): appends its material, if it holds one, to entries; false (status
    // ShortLine recorded) for a material line cut short.
    bool takeLine(const QStringRef &line, int n, Columns columns, QList<Entry> &entries);
    static int modulusRefused(const Entry &entry, bool readsTable);
    Status readLines(QFile &file, Columns columns);

    QStringList m_typeNames;
    QList<Entry> m_entries;
    Status m_status = Status::Ok;
    int m_errorLine = 0;
    int m_errorFields = 0;
    int m_errorField = -1;
    QString m_errorCell;
};

#endif
