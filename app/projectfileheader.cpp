#include "projectfileheader.h"

#include "consoletrace.h"
#include "regularfile.h"

#include "stringitemreader.h"
#include "stringitemwriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

QString ProjectFileHeader::currentSaveDate()
{
    return QDate::currentDate().toString(QCoreApplication::translate("ProjectFileHeader", "dd/MM/yyyy"));
}

QString ProjectFileHeader::currentSaveHour()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

bool ProjectFileHeader::write(QIODevice *device) const
{
    const bool road = m_kind == Kind::Road;
    StringItemWriter w(device);
    w << (road ? QStringLiteral("Vorel2\n") : QStringLiteral("Vorel2 Aéronautique\n"));
    w << (road ? QStringLiteral("Version 2.0\n") : QStringLiteral("Version 2.0.8\n"));
    w << "NameProject\n" << name;
    w << "NameAuthor\n" << author;
    w << "DescriptiveProject\n" << descriptive;
    w << "WarningProject\n" << warning;
    w << "DateCreation\n" << creationDate;
    w << "HeureCreation\n" << creationHour;
    w << "DateSauvegarde\n" << saveDate;
    w << "HeureSauvegarde\n" << saveHour;
    if (m_kind == Kind::AeroPcr)
        w << "valeurPCR\n" << QString::number(valuePCR, 'g', 6);
    else
        w << "Couplage\n" << QString::number(coupling);
    return w.ok();
}

int ProjectFileHeader::writeFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return CannotOpen;
    const bool written = write(&file);
    file.close();
    return written && file.error() == QFileDevice::NoError ? Done : CannotOpen;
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
    QByteArray bytes = file.read(MAX_FILE_BYTES);
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    unsigned seen = NoField;
    StringItemReader reader(&buffer);
    QString item;
    QString value;
    while (reader.readItem(item)) {
        const Target *match = nullptr;
        for (const Target &t : texts) {
            if (item.contains(QLatin1String(t.keyword))) {
                match = &t;
                break;
            }
        }
        if (match) {
            if (!reader.readItem(value))
                break;
            *match->text = value;
            seen |= match->field;
        } else if (m_kind == Kind::AeroPcr && item.contains(QLatin1String("valeurPCR"))) {
            if (!reader.readItem(value))
                break;
            valuePCR = value.trimmed().toDouble();
            seen |= ValuePcr;
        } else if (item.contains(QLatin1String("Couplage"))) {
            if (!reader.readItem(value))
                break;
            coupling = value.trimmed().toInt();
            seen |= Coupling;
            if (traceCoupling)
                ConsoleTrace::line(QStringLiteral("Couplage : %1  %2").arg(value).arg(coupling));
        }
    }
    if (found)
        *found = seen;
    return Done;
}
