// The hourly heavy traffic of the equivalent-temperature module: the day cut into time slots, each with its share of
// the daily traffic, an optional week-end rule, the presets, and the slot file that saves and imports it.
#pragma once

#include "quantityrule.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QVector>

class QTextStream;

class TrafficData : public QObject
{
    Q_OBJECT
    // What the traffic page takes: the daily traffic (heavy vehicles, whole), the week-end rates (%, in tenths) and
    // the slot hours (h, in hundredths), as the slot file carries them.
    Q_PROPERTY(double minTotalTraffic READ minTotalTraffic CONSTANT)
    Q_PROPERTY(double maxTotalTraffic READ maxTotalTraffic CONSTANT)
    Q_PROPERTY(int rateDecimals READ rateDecimals CONSTANT)
    Q_PROPERTY(int hourDecimals READ hourDecimals CONSTANT)
    // The slot counts the page's list offers (and a slot file may hold).
    Q_PROPERTY(QVariantList slotCountChoices READ slotCountChoices CONSTANT)

public:
    explicit TrafficData(QObject *parent = nullptr);

    Q_INVOKABLE int getZonesNb() const { return m_zonesNb; }
    Q_INVOKABLE double getTotalTraffic() const { return m_totalTraffic; }
    Q_INVOKABLE double getSatCoeff() const { return m_satCoeff; }
    Q_INVOKABLE double getSunCoeff() const { return m_sunCoeff; }
    Q_INVOKABLE QVector<double> getH1() const { return m_h1; }
    Q_INVOKABLE double getH1I(int i) const { return at(m_h1, i); }
    Q_INVOKABLE QVector<double> getH2() const { return m_h2; }
    Q_INVOKABLE double getH2I(int i) const { return at(m_h2, i); }
    Q_INVOKABLE QVector<double> getHTraffic() const { return m_hTraffic; }
    Q_INVOKABLE double getHTrafficI(int i) const { return at(m_hTraffic, i); }
    Q_INVOKABLE QVector<double> getPropTraffic() const { return m_propTraffic; }
    Q_INVOKABLE double getPropTrafficI(int i) const { return at(m_propTraffic, i); }
    Q_INVOKABLE QUrl getUrlTraffic() const { return m_urlTraffic; }
    Q_INVOKABLE bool getIsWEOptionActivated() const { return m_weOption; }
    Q_INVOKABLE void setZonesNb(int val);
    Q_INVOKABLE void setTotalTraffic(double val);
    Q_INVOKABLE void setSatCoeff(double val);
    Q_INVOKABLE void setSunCoeff(double val);
    Q_INVOKABLE void setH1I(int i, double val);
    Q_INVOKABLE void setH2I(int i, double val);
    // A slot's count lies from 0 to the daily traffic, its share from 0 to 1 (the whole day): a value beyond, or one
    // that is not a finite number, is ignored as any value out of range.
    Q_INVOKABLE void setHTrafficI(int i, double val);
    Q_INVOKABLE void setPropTrafficI(int i, double val);
    // A text typed in slot i's share cell (%) or count cell (heavy vehicles), taken as the page takes it: a text that
    // holds no number counts as 0, a negative number as its opposite, a count is rounded to whole vehicles. A number
    // beyond the cell's range, or one no double holds (1e999, inf), is refused. Empty when the value was stored, else
    // why not (for the page), the slot left as it was.
    Q_INVOKABLE QString setTypedShare(int i, const QString &text);
    Q_INVOKABLE QString setTypedCount(int i, const QString &text);
    Q_INVOKABLE void setUrlTraffic(const QUrl &url) { m_urlTraffic = url; }
    Q_INVOKABLE void setIsWEOptionActivated(bool value) { m_weOption = value; }
    Q_INVOKABLE void example1();
    Q_INVOKABLE void example2();
    Q_INVOKABLE void example3();
    Q_INVOKABLE bool importTrafficDataFromFile(const QUrl &iUrl);
    // Why the last import was refused, with the line of the file; empty after an import that was applied.
    Q_INVOKABLE QString getImportError() const { return m_importError; }
    // A daily traffic that the import would refuse is not saved to a file: the file there is kept, and the session's
    // last write failure says why. The history log takes the distribution as it is.
    Q_INVOKABLE bool saveTrafficDataInFile(const QUrl &fichierEnregTraficT);
    // A digest of what the slot file holds: the window compares it with the one of the last file saved or imported.
    Q_INVOKABLE QString getSignature() const;

    double minTotalTraffic() const;
    double maxTotalTraffic() const;
    int rateDecimals() const;
    int hourDecimals() const;
    QVariantList slotCountChoices() const;
    static bool isSlotCountChoice(int n);

    // Heavy vehicles during one hour of a dated day; dateFormat 0 reads "dd/MM/yyyy", anything else "yyyy/M/d".
    int getTrafficAtHour(int hour, const QString &date, int dateFormat) const;
    // The heavy vehicles the damage calculation counts in slot i over a day (weekDay 1 Monday to 7 Sunday): the sum,
    // over the hours the slot covers, of the whole vehicles of the slot that fall in each.
    Q_INVOKABLE int getSlotVehicles(int slot, int weekDay) const;
    // The whole vehicles of slot i's count, as the page shows it on a weekday: the count typed, or the whole part of
    // one made from a share; -1 outside the slots.
    Q_INVOKABLE double getSlotGiven(int slot) const;
    // The same on a day of the week (1 Monday to 7 Sunday): the whole part of the count times that day's rate, as the
    // page shows it in the Saturday and Sunday columns.
    Q_INVOKABLE double getSlotGivenOn(int slot, int weekDay) const;
    // The slots where that cut of each hour leaves fewer vehicles than the slot gives, with the vehicles counted and
    // given there: on every day, or, with the week-end option on, on weekdays, Saturdays and Sundays in turn; empty
    // when there is none.
    Q_INVOKABLE QString getCountNote() const;
    // The heavy vehicles of one hour (0 to 23) on a day of the week (1 Monday to 7 Sunday; 0 a day not known, counted
    // as a weekday), as getTrafficAtHour counts them.
    int getTrafficAtHourOn(int hour, int weekDay) const { return vehiclesAtHour(hour, weekDay); }

    // A slot file is a few hundred bytes; anything far larger is not one.
    static constexpr qint64 MAX_FILE_BYTES = 1024 * 1024;

private:
    static double at(const QVector<double> &v, int i) { return i >= 0 && i < v.size() ? v.at(i) : -1.0; }
    void writeFile(QTextStream &out, const QString &dateLine) const;
    // The factor of a day's traffic: the week-end rates on Saturdays (6) and Sundays (7) with the option on, else 1.
    double dayCoefficient(int weekDay) const;
    // The slots the vectors all hold (fewer than the slot count after a failed import).
    int slotCount() const;
    // The whole vehicles of slot that fall in hour (0 to 23) on a day of that coefficient.
    qint64 slotVehiclesInHour(int slot, int hour, double coefficient) const;
    int vehiclesAtHour(int hour, int weekDay) const;
    // The counts a slot may hold: from 0 to the daily traffic.
    QuantityRule countRule() const;
    // The slots where the hourly cut counts fewer vehicles than given on a day of the week, as a sentence; empty when
    // there is none.
    QString dayLoss(int weekDay) const;
    // The share a slot was saved with, from its text in the file, the share that text reads as and the slot's count.
    double savedShare(const QString &text, double read, double count) const;
    // Reads the lines of a slot file into this object; empty when they were read whole, else why not.
    QString readFile(const QStringList &lines);

    int m_zonesNb = 0;
    double m_totalTraffic = 0.0;
    double m_satCoeff = 1.0;
    double m_sunCoeff = 1.0;
    QVector<double> m_h1;
    QVector<double> m_h2;
    QVector<double> m_hTraffic;
    QVector<double> m_propTraffic;
    QUrl m_urlTraffic;
    bool m_weOption = false;
    QString m_importError;
};
