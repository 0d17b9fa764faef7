// The traffic page's logic: the cumulated heavy traffic is either typed in or calculated from the mean daily traffic,
// a growth rate and a service life. Inputs are checked here (the page only shows them), stored in the project's
// road traffic with its configuration flags, and the validity flag kept with the traffic follows.
#pragma once

#include "traficroutier.h"

#include <QObject>
#include <QPointer>
#include <QString>

class RoadTrafficForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TraficRoutier *trafic READ trafic WRITE setTrafic NOTIFY traficChanged)
    Q_PROPERTY(bool calculated READ calculated NOTIFY formChanged)
    Q_PROPERTY(int rateKind READ rateKind NOTIFY formChanged)
    Q_PROPERTY(QString plText READ plText NOTIFY formChanged)
    Q_PROPERTY(QString mjaText READ mjaText NOTIFY formChanged)
    Q_PROPERTY(QString rateText READ rateText NOTIFY formChanged)
    Q_PROPERTY(QString serviceText READ serviceText NOTIFY formChanged)
    Q_PROPERTY(bool validatePL READ validatePL NOTIFY formChanged)
    Q_PROPERTY(QString message READ message NOTIFY formChanged)

public:
    enum RateKind { Geometric = 0, Arithmetic = 1 };
    Q_ENUM(RateKind)

    // What the fields take. The cumulated heavy traffic, typed or calculated, is at most MAX_PL: some hundred times
    // the traffic of the busiest lane over a century, and a number the page shows whole; NE is the CAM times it.
    static constexpr double MAX_PL = 1e10;
    // Heavy vehicles per day in the first year: far beyond the busiest lane, and with MAX_SERVICE years within MAX_PL.
    static constexpr double MAX_MJA = 1e5;
    // Percent a year, either growth law: a traffic that doubles every year is far beyond any forecast.
    static constexpr double MAX_RATE = 100.0;
    // Years: at least the one year the growth laws count from, at most a century.
    static constexpr double MIN_SERVICE = 1.0;
    static constexpr double MAX_SERVICE = 100.0;

    explicit RoadTrafficForm(QObject *parent = nullptr);

    TraficRoutier *trafic() const { return m_trafic; }
    void setTrafic(TraficRoutier *trafic);
    bool calculated() const { return m_calculated; }
    int rateKind() const { return m_rateKind; }
    QString plText() const { return m_pl; }
    QString mjaText() const { return m_mja; }
    QString rateText() const { return m_rate; }
    QString serviceText() const { return m_service; }
    bool validatePL() const { return m_valid; }
    QString message() const { return m_message; }

    // Fills the form from the traffic: a new project starts in the given mode with empty fields.
    Q_INVOKABLE void load(bool newProject);
    Q_INVOKABLE void setCalculated(bool calculated);
    Q_INVOKABLE void setRateKind(int kind);
    Q_INVOKABLE void setPlText(const QString &text);
    Q_INVOKABLE void setMjaText(const QString &text);
    Q_INVOKABLE void setRateText(const QString &text);
    Q_INVOKABLE void setServiceText(const QString &text);
    // The user leaves a field ("pl", "mja", "rate", "service") that showed textOnEntry when entered: a text that
    // cannot be used, alone or with the other fields, is replaced by that one, and the message says why.
    Q_INVOKABLE void leaveField(const QString &key, const QString &textOnEntry);
    // Why text cannot be the value of field key, as a sentence naming the field and what it takes; empty when it can.
    Q_INVOKABLE QString refusalOf(const QString &key, const QString &text) const;

signals:
    void traficChanged();
    void formChanged();

private:
    // Checks the fields of the current mode, stores the good ones, computes the cumulated traffic in the calculated
    // mode; the validity flag and the message follow.
    void control();
    void setFlags();

    QPointer<TraficRoutier> m_trafic;
    bool m_calculated = false;
    int m_rateKind = Geometric;
    QString m_pl;
    QString m_mja;
    // A new project's growth rate, in percent.
    QString m_rate = QStringLiteral("1");
    QString m_service;
    bool m_valid = false;
    QString m_message;
    // Until the user types into a field, an empty field is not yet an error worth a message.
    bool m_userEdited = false;
    // The fields of the calculated mode are each usable but do not make a traffic the calculation takes.
    bool m_totalRefused = false;
};
