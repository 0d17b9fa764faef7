// The common head of the project files (road ".zmsp", airfield design ".zasp", airfield rating ".pasp"): twenty string
// items naming the file kind and version and carrying the project's identity, dates and coupling or rating value. The
// body sections that follow belong to the module projects.
#pragma once

#include <QString>

class QIODevice;

class ProjectFileHeader
{
public:
    enum class Kind { Road, Aero, AeroPcr };

    // Fields found by a read, as bits.
    enum Field : unsigned {
        NoField = 0,
        Name = 1u << 0,
        Author = 1u << 1,
        Descriptive = 1u << 2,
        Warning = 1u << 3,
        CreationDate = 1u << 4,
        CreationHour = 1u << 5,
        SaveDate = 1u << 6,
        SaveHour = 1u << 7,
        ValuePcr = 1u << 8,
        Coupling = 1u << 9,
    };

    enum Result { Done = 0, CannotOpen = 1, Damaged = 2 };

    // Largest project file read: a project holds a few kilobytes.
    static constexpr qint64 MAX_FILE_BYTES = 16 * 1024 * 1024;

    explicit ProjectFileHeader(Kind kind = Kind::Road) : m_kind(kind) {}

    Kind kind() const { return m_kind; }

    QString name;
    QString author;
    QString descriptive;
    QString warning;
    QString creationDate;
    QString creationHour;
    QString saveDate;
    QString saveHour;
    // Road and airfield design files: the session's road/frost coupling flag.
    int coupling = 1;
    // Airfield rating files: the pavement rating value.
    double valuePCR = 0;
    // Set by readFile: the file begins with this kind's whole head (its two marks, then each key with its value, in
    // the order written). A file without it was not written by the program as a project of this kind.
    bool headFound = false;
    // Set by readFile: the file begins with the head of the other airfield kind. Both airfield heads are the same but
    // for their last key ("Couplage" or "valeurPCR"), so a design project and a rating project are told apart by it,
    // whatever the file's extension.
    bool otherKindFound = false;
    // Set by readFile when it returns Damaged: which key's value is not a number, and that value.
    QString refusal;

    // The date and time stamps of a save: "dd/MM/yyyy" (a translatable pattern) and "hh:mm:ss".
    static QString currentSaveDate();
    static QString currentSaveHour();

    // Writes the twenty items at the device's position.
    bool write(QIODevice *device) const;

    // Replaces the file with the header alone; the body sections are appended afterwards by their owners.
    int writeFile(const QString &path) const;

    // Scans every item of the file, body included, for the header keywords, each a whole item; each keyword found
    // takes the next item as its value. Unknown items are skipped; an item that cannot be decoded ends the scan and
    // what was read stays. A keyword found twice, a coupling that is not 0 or 1, or a rating that is not a number a
    // rating file holds (ratingTaken) is Damaged, with refusal saying which key and value, and why: the file is no
    // project the program wrote, and its number is never taken as 0. found receives the fields read. With
    // traceCoupling each coupling value read is printed. Only a regular file of at most MAX_FILE_BYTES is read: a FIFO
    // or a device is CannotOpen.
    int readFile(const QString &path, unsigned *found = nullptr, bool traceCoupling = false);

    // The rating as a rating file carries it, six significant digits: a rating computed again that gives this text is
    // the one the file holds.
    static QString ratingText(double valuePCR);

    // "key : la valeur « value » n'est pas un nombre", the words of a refusal.
    static QString notANumber(const QString &key, const QString &value);

    // The rating of a project not rated, and the largest one a rating file keeps: the rating is shown whole, and the
    // file's six significant digits would give back a larger one rounded to another number.
    static constexpr double NOT_RATED = -1.0;
    static constexpr double MAX_RATING = 999999.0;
    // Whether a rating file holds valuePCR as a rating: NOT_RATED, or a number from 0 (a rating dropped) to
    // MAX_RATING; and the words that refuse value, as the file holds it, otherwise.
    static bool ratingTaken(double valuePCR);
    static QString ratingRefusal(const QString &value);

private:
    // Gives up on the file for the value of key, which is not a number, or for the reason why.
    int refuse(const QString &key, const QString &value);
    int refuseWith(const QString &why);

    Kind m_kind;
};
