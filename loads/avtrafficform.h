// The traffic section of the stand-alone admissible-values calculator: the user ticks three of the five traffic
// quantities, types them, and the two others are computed. Inputs where the traffic formulas lose their meaning are
// refused here, and a value that cannot be computed is shown as "Nc", never as a number that is not one.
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

    // Ticks or clears a quantity; a fourth tick is refused (returns false) and changes nothing. The two growth rates
    // exclude each other, so ticking one clears the other.
    Q_INVOKABLE bool setTicked(int quantity, bool on);
    Q_INVOKABLE void setText(int quantity, const QString &text);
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
    bool acceptable(int quantity, double value) const;
    void refill();
    // Empties the quantities not given, which the last computation filled.
    void dropComputed();

    QPointer<TraficRoutier> m_trafic;
    QStringList m_texts;
    bool m_ticked[QuantityCount] = {false, false, false, false, false};
    bool m_refused[QuantityCount] = {false, false, false, false, false};
    bool m_errorShown = false;
};
