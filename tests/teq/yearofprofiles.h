// A year of hourly temperature profiles in the day-first layout, as a user's file of a whole year would hold them:
// the largest ordinary file the profile reader takes.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// A leap year (2004), every hour, at `depths` depths 0.05 m apart; the temperatures vary from line to line.
inline QByteArray yearOfHourlyProfiles(int depths)
{
    QByteArray text("Mesures de l'année\nDate");
    for (int i = 0; i < depths; ++i)
        text += "\tz=" + QByteArray::number(i * 0.05);
    text += '\n';
    const QDate first(2004, 1, 1);
    for (int h = 0; h < 366 * 24; ++h) {
        text += first.addDays(h / 24).toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ' ' +
                QByteArray::number(h % 24) + ":00";
        for (int i = 0; i < depths; ++i)
            text += '\t' + QByteArray::number(-12.345 + 0.01 * ((h + i) % 4000), 'f', 3);
        text += '\n';
    }
    return text;
}
