// The traffic section of the stand-alone admissible-values calculator: the user ticks three of the five traffic
// quantities, types them, and the two others are computed. Each quantity takes what the road traffic page takes (the
// road traffic's rules): a text it does not take computes nothing while it is typed, and is refused where it was
// typed when the user leaves it, with its reason. A value that cannot be computed is shown as "Nc", never as a number
// that is not one.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include "traficroutier.h"

class AVTrafficForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TraficRoutier *trafic READ trafic WRITE setTrafic NOTIFY traficChanged)
    Q_PROPERTY(QStringList texts READ texts NOTIFY formChanged)
    Q_PROPERTY(QVariantList ticked READ ticked NOTIFY formChanged)
    Q_PROPERTY(QVariantList refused READ refused NOTIFY formChanged)
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY formChanged)
    // Why nothing is computed while the error line shows: the first input the rules refuse, or what the inputs
    // together give; empty when fewer than three are given.
    Q_PROPERTY(QString message READ message NOTIFY formChanged)
    // By quantity, why the text last left in its field was refused there; empty where nothing was.
    Q_PROPERTY(QStringList reasons READ reasons NOTIFY formChanged)

public:
    enum Quantity { Mja = 0, AccGeom = 1, AccArit = 2, Service = 3, Pl = 4, QuantityCount = 5 };
    Q_ENUM(Quantity)

    explicit AVTrafficForm(QObject *parent = nullptr);

    TraficRoutier *trafic() const { return m_trafic; }
    void setTrafic(TraficRoutier *trafic);
    QStringList texts() const { return m_texts; }
    QVariantList ticked() const;
    QVariantList refused() const;
    bool errorShown() const { return m_errorShown; }
    QString message() const { return m_message; }
    QStringList reasons() const { return m_reasons; }

    // Ticks or clears a quantity; a fourth tick is refused (returns false) and changes nothing. The two growth rates
    // exclude each other, so ticking one clears the other. A quantity cleared keeps the text the user typed in it,
    // and what the error line said is said again of the quantities still given.
    Q_INVOKABLE bool setTicked(int quantity, bool on);
    Q_INVOKABLE void setText(int quantity, const QString &text);
    // The user leaves the field of quantity, which showed textOnEntry when entered: a text the quantity's rule does
    // not take, or with which the inputs give a traffic the calculation does not take, is replaced by textOnEntry (or
    // emptied, when that was refused too) and its reason is kept for the field. Returns the reason, empty when taken.
    Q_INVOKABLE QString leaveField(int quantity, const QString &textOnEntry);
    // The cumulated heavy traffic as a number, or 0 when the field does not hold a usable one.
    Q_INVOKABLE double plValue() const;

    // Reads a number typed with a point or a comma; false when the text is not a finite number.
    static bool parse(const QString &text, double *value);

signals:
    void traficChanged();
    void formChanged();

private:
    int tickedCount() const;
    void setFlag(int quantity, bool on);
    void compute();
    // Why text cannot be a value of quantity, as a clause; empty when it can.
    static QString refusalOf(int quantity, const QString &text);
    void refill();
    // Nothing computed, nothing in error: the error line, its message and the refused marks go.
    void clearError();
    // Empties the quantities not given that the last computation filled; a text the user typed stays.
    void dropComputed();

    QPointer<TraficRoutier> m_trafic;
    QStringList m_texts;
    bool m_ticked[QuantityCount] = {false, false, false, false, false};
    bool m_refused[QuantityCount] = {false, false, false, false, false};
    // The texts the user typed, which stay when their box is cleared; the others were computed.
    bool m_typed[QuantityCount] = {false, false, false, false, false};
    bool m_errorShown = false;
    QString m_message;
    QStringList m_reasons;
};
