// The load page's logic for the reference load (load 0): the option (standard twin, other twin, single wheel) and the
// two-of-three rule between radius, pressure and wheel load, the third derived from the other two. Inputs are checked
// here; the wheel load is typed in kN and held by the load in MN.
#pragma once

#include "jumelage.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QVector>

class RoadLoadForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Jumelage *jumelage READ jumelage WRITE setJumelage NOTIFY jumelageChanged)
    Q_PROPERTY(int option READ option NOTIFY formChanged)
    Q_PROPERTY(QString radiusText READ radiusText NOTIFY formChanged)
    Q_PROPERTY(QString pressureText READ pressureText NOTIFY formChanged)
    Q_PROPERTY(QString weightText READ weightText NOTIFY formChanged)
    Q_PROPERTY(QString entraxeText READ entraxeText NOTIFY formChanged)
    Q_PROPERTY(bool radiusChecked READ radiusChecked NOTIFY formChanged)
    Q_PROPERTY(bool pressureChecked READ pressureChecked NOTIFY formChanged)
    Q_PROPERTY(bool weightChecked READ weightChecked NOTIFY formChanged)
    Q_PROPERTY(QString totalLoadText READ totalLoadText NOTIFY formChanged)
    Q_PROPERTY(QString message READ message NOTIFY formChanged)
    // Whether the load differs from the one a file last held (a load file or the project's, read or written): only
    // then would another load read over it lose something.
    Q_PROPERTY(bool edited READ edited NOTIFY editedChanged)

public:
    enum Field { Radius = 0, Pressure = 1, Weight = 2, Entraxe = 3 };
    Q_ENUM(Field)
    // The code of check() for a load that majCharge completes but that cannot be calculated: overlapping twin
    // wheels, or a value the load files cannot hold.
    static constexpr int OUT_OF_REACH = 6;

    explicit RoadLoadForm(QObject *parent = nullptr);

    Jumelage *jumelage() const { return m_load; }
    void setJumelage(Jumelage *load);
    int option() const;
    QString radiusText() const { return m_text[Radius]; }
    QString pressureText() const { return m_text[Pressure]; }
    QString weightText() const { return m_text[Weight]; }
    QString entraxeText() const { return m_text[Entraxe]; }
    bool radiusChecked() const { return m_checked[Radius]; }
    bool pressureChecked() const { return m_checked[Pressure]; }
    bool weightChecked() const { return m_checked[Weight]; }
    QString totalLoadText() const;
    QString message() const { return m_message; }
    bool edited() const;

    // Fills the fields from the load.
    Q_INVOKABLE void load();
    // 0 standard twin, 1 other twin, 2 single wheel; any other value is the standard twin.
    Q_INVOKABLE void setOption(int option);
    // Checks or unchecks a box; false when a third box was refused.
    Q_INVOKABLE bool setChecked(int field, bool checked);
    // Writes a field. An empty text, a text that is not a number, a value beyond what the load file carries or
    // between its steps, and a value that would make the derived ones so large or the twin wheels overlap are refused
    // with a message saying what is accepted; the load keeps its values.
    Q_INVOKABLE bool setFieldText(int field, const QString &text);
    // The load check before a calculation: the code of Jumelage::majCharge, or OUT_OF_REACH.
    Q_INVOKABLE int check();
    // Where a load chosen to be saved at address is written: a name the load reader takes back ({"address",
    // "renamed"}: renamed is true when a ".chg" in the name had to go).
    Q_INVOKABLE static QVariantMap saveAddress(const QUrl &address);
    // True when the load reader refuses a file of that name, whatever it holds (the previous generation's ".chg").
    Q_INVOKABLE static bool isOldFormatName(const QUrl &address);
    // The load as it is now is the one a file holds (just written or read): not edited until it changes.
    Q_INVOKABLE void keepAsFiled();

signals:
    void jumelageChanged();
    void formChanged();
    void editedChanged();

private:
    // What a load file keeps of the load: option, the fixed values' marks, radius, pressure, wheel load, spacing.
    QVector<double> filedState() const;
    void announce();
    int checkedCount() const;
    QString outOfReach() const;
    void derive();
    void write(int field, double value);
    QString valueText(int field) const;

    QPointer<Jumelage> m_load;
    QString m_text[4];
    bool m_checked[3] = {false, false, false};
    QString m_message;
    QVector<double> m_filed;
    bool m_edited = false;
};
