// The traffic page's logic: the cumulated heavy traffic is either typed in or calculated from the mean daily traffic,
// a growth rate and a service life. Inputs are checked here by the road traffic's rules (the page only shows them),
// stored in the project's road traffic with its configuration flags, and the validity flag kept with the traffic
// follows.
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
