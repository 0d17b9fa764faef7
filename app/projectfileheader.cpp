#include "projectfileheader.h"

#include "consoletrace.h"
#include "messagenumber.h"
#include "regularfile.h"
#include "safefilewriter.h"

#include "stringitemreader.h"
#include "stringitemwriter.h"
#include "textnumber.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>

#include <algorithm>

QString ProjectFileHeader::currentSaveDate()
{
    return QDate::currentDate().toString(QCoreApplication::translate("ProjectFileHeader", "dd/MM/yyyy"));
}

QString ProjectFileHeader::currentSaveHour()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

namespace {

// The head's first two items name the file kind and its version; the keys of its nine pairs follow.
QStringList headMarks(ProjectFileHeader::Kind kind)
{
    if (kind == ProjectFileHeader::Kind::Road)
        return {QStringLiteral("Vorel2\n"), QStringLiteral("Version 2.0\n")};
    return {QStringLiteral("Vorel2 Aéronautique\n"), QStringLiteral("Version 2.0.8\n")};
}

QStringList headKeys(ProjectFileHeader::Kind kind)
{
    return {QStringLiteral("NameProject\n"),
            QStringLiteral("NameAuthor\n"),
            QStringLiteral("DescriptiveProject\n"),
            QStringLiteral("WarningProject\n"),
            QStringLiteral("DateCreation\n"),
            QStringLiteral("HeureCreation\n"),
            QStringLiteral("DateSauvegarde\n"),
            QStringLiteral("HeureSauvegarde\n"),
            kind == ProjectFileHeader::Kind::AeroPcr ? QStringLiteral("valeurPCR\n") : QStringLiteral("Couplage\n")};
}

} // namespace

QString ProjectFileHeader::ratingText(double valuePCR)
{
    return QString::number(valuePCR, 'g', 6);
}

bool ProjectFileHeader::write(QIODevice *device) const
{
    StringItemWriter w(device);
    for (const QString &mark : headMarks(m_kind))
        w << mark;
    const QString last = m_kind == Kind::AeroPcr ? ratingText(valuePCR) : QString::number(coupling);
    const QString values[] = {name, author, descriptive, warning, creationDate, creationHour, saveDate, saveHour, last};
    const QStringList keys = headKeys(m_kind);
    for (int i = 0; i < keys.size(); ++i)
        w << keys.at(i) << values[i];
    return w.ok();
}

int ProjectFileHeader::writeFile(const QString &path) const
{
    SafeFileWriter file(path);
    const bool written = write(file.device());
    return written && file.commit() ? Done : CannotOpen;
}

int ProjectFileHeader::readFile(const QString &path, unsigned *found, bool traceCoupling)
{
    QFile file(path);
    if (!RegularFile::open(file, MAX_FILE_BYTES))
        return CannotOpen;

    struct Target
    {
        const char *keyword;
        Field field;
        QString *text;
    };
    const Target texts[] = {
        {"NameProject", Name, &name},
        {"NameAuthor", Author, &author},
        {"DescriptiveProject", Descriptive, &descriptive},
        {"WarningProject", Warning, &warning},
        {"DateCreation", CreationDate, &creationDate},
        {"HeureCreation", CreationHour, &creationHour},
        {"DateSauvegarde", SaveDate, &saveDate},
        {"HeureSauvegarde", SaveHour, &saveHour},
    };

    // Read once into memory (the size is bounded): a buffer knows its size without asking the file system per item.
    QByteArray bytes = file.read(std::min(file.size(), MAX_FILE_BYTES));
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    unsigned seen = NoField;
    refusal.clear();
    StringItemReader reader(&buffer);
    QString item;
    QString value;
    // The head is checked item by item as the scan goes: the marks, then each key followed by its value.
    const QStringList head = headMarks(m_kind) + headKeys(m_kind);
    const int headItems = 2 + 2 * (head.size() - 2);
    // The other airfield kind's last key: a head whole up to it is a project of the other airfield module.
    const Kind other = m_kind == Kind::Aero ? Kind::AeroPcr : Kind::Aero;
    const QString otherLastKey = m_kind == Kind::Road ? QString() : headKeys(other).constLast();
    int position = 0;
    bool inHead = true;
    auto headItem = [&](const QString &text) {
        if (!inHead || position >= headItems)
            return;
        const bool isKey = position < 2 || (position - 2) % 2 == 0;
        const int at = position < 2 ? position : 2 + (position - 2) / 2;
        if (isKey && text != head.at(at)) {
            inHead = false;
            otherKindFound = at == head.size() - 1 && !otherLastKey.isEmpty() && text == otherLastKey;
        }
        ++position;
    };
    headFound = false;
    otherKindFound = false;
    // The value each key was given, for the refusal of a key given twice.
    QHash<QString, QString> given;
    const auto twice = [&](const QString &key) {
        return refuseWith(
            QCoreApplication::translate("ProjectFileHeader",
                                        "la clé « %1 » est donnée deux fois, « %2 » puis « %3 » : le fichier ne dit "
                                        "pas laquelle vaut")
                .arg(key, given.value(key), value));
    };
    while (reader.readItem(item)) {
        headItem(item);
        // A key is a whole item: a text that holds a key's name (a structure title "Couplage des essais", a layer
        // named after a date key) is no key, and never replaces the head's values.
        const QString key = StringItemReader::keyOf(item);
        const Target *match = nullptr;
        for (const Target &t : texts) {
            if (key == QLatin1String(t.keyword)) {
                match = &t;
                break;
            }
        }
        if (match) {
            if (!reader.readItem(value))
                break;
            headItem(value);
            if (seen & match->field)
                return twice(key);
            given.insert(key, value);
            *match->text = value;
            seen |= match->field;
        } else if (m_kind == Kind::AeroPcr && key == QLatin1String("valeurPCR")) {
            if (!reader.readItem(value))
                break;
            headItem(value);
            if (seen & ValuePcr)
                return twice(key);
            given.insert(key, value);
            // A rating not computed is -1; a text that is no finite number ("nan", "inf" among them, which no writer
            // gives) is never a rating, nor a rating of 0.
            double read = 0.0;
            if (!TextNumber::toReal(value, read))
                return refuse(QStringLiteral("valeurPCR"), value);
            if (!ratingTaken(read))
                return refuseWith(ratingRefusal(value));
            valuePCR = read;
            seen |= ValuePcr;
        } else if (key == QLatin1String("Couplage")) {
            if (!reader.readItem(value))
                break;
            headItem(value);
            if (seen & Coupling)
                return twice(key);
            given.insert(key, value);
            int read = 0;
            if (!TextNumber::toInteger(value, read))
                return refuse(QStringLiteral("Couplage"), value);
            // The road and frost structures are one (1) or not (0): another number is neither, and would be taken
            // as coupled by some steps and not by others.
            if (read != 0 && read != 1)
                return refuseWith(QCoreApplication::translate(
                                      "ProjectFileHeader",
                                      "Couplage : la valeur « %1 » n'est pas un couplage des structures mécanique et "
                                      "gel : 0 (distinctes) ou 1 (identiques) est attendu")
                                      .arg(value.trimmed()));
            coupling = read;
            seen |= Coupling;
            if (traceCoupling)
                ConsoleTrace::line(QStringLiteral("Couplage : %1  %2").arg(value).arg(coupling));
        }
    }
    headFound = inHead && position >= headItems;
    if (found)
        *found = seen;
    return Done;
}

QString ProjectFileHeader::notANumber(const QString &key, const QString &value)
{
    return QCoreApplication::translate("ProjectFileHeader", "%1 : la valeur « %2 » n'est pas un nombre")
        .arg(key, value);
}

int ProjectFileHeader::refuse(const QString &key, const QString &value)
{
    return refuseWith(notANumber(key, value));
}

int ProjectFileHeader::refuseWith(const QString &why)
{
    refusal = why;
    ConsoleTrace::line(QStringLiteral("En-tête de projet refusé : ") + refusal);
    return Damaged;
}

bool ProjectFileHeader::ratingTaken(double valuePCR)
{
    return valuePCR == NOT_RATED || (valuePCR >= 0.0 && valuePCR <= MAX_RATING);
}

QString ProjectFileHeader::ratingRefusal(const QString &value)
{
    return QCoreApplication::translate("ProjectFileHeader",
                                       "valeurPCR : la valeur « %1 » n'est pas un PCR : un nombre de 0 à %2 est "
                                       "attendu, ou -1 pour un PCR non calculé")
        .arg(value.trimmed(), MessageNumber::text(MAX_RATING));
}
