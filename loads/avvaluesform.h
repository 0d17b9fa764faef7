// The admissible-value section of the stand-alone calculator: the fields of one material type are read into the
// calculator's admissible-value record, and the admissible value, the traffic NE and the two inverse problems are
// computed from it. A result is shown only beside the inputs it was computed from: any edit clears it, and a
// calculation whose inputs cannot be used clears it and says which inputs to correct. No result shown is inf or NaN.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class AVRoadProject;

class AVValuesForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AVRoadProject *project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(int materialType READ materialType WRITE setMaterialType NOTIFY formChanged)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY formChanged)
    Q_PROPERTY(QString results READ results NOTIFY formChanged)
    Q_PROPERTY(QString krText READ krText NOTIFY formChanged)
    // Why the last admissible-value calculation gave no value, with what each refused input must be; empty otherwise.
    Q_PROPERTY(QString refusal READ refusal NOTIFY formChanged)
    // Why the text last left in a field was refused there, by field key; a field absent has nothing refused.
    Q_PROPERTY(QVariantMap fieldRefusals READ fieldRefusals NOTIFY formChanged)

public:
    enum MaterialType { Bitumineux = 0, Mtlh = 1, Beton = 2, GntSols = 3 };
    Q_ENUM(MaterialType)

    explicit AVValuesForm(QObject *parent = nullptr);

    AVRoadProject *project() const { return m_project; }
    void setProject(AVRoadProject *project);
    int materialType() const { return m_type; }
    void setMaterialType(int type);
    QVariantMap texts() const { return m_texts; }
    QString results() const { return m_results; }
    QString krText() const { return m_kr; }
    QString refusal() const { return m_refusal; }
    QVariantMap fieldRefusals() const { return m_fieldRefusals; }

    // Field keys: "cam", "risk" (%), "ne", "epsi6" (µdef), "sigma6" (MPa), "munb" (-1/b), "edd" and "etf" (MPa),
    // "invKd" (1/Kd), "sh" and "sn", "kc" (Kc x 10), "ks" (position in the Ks list), "a", "b".
    Q_INVOKABLE void setField(const QString &key, const QString &text);
    // The user leaves field key, which showed textOnEntry when entered. A text the input does not take (the rules of
    // the admissible values' inputs; a risk the method does not evaluate; a temperature or a frequency that is no
    // whole number of the modulus table) is refused there: the field shows textOnEntry again, or nothing when that
    // was refused too, and fieldRefusals says why. Returns the refusal, empty when the text is taken.
    Q_INVOKABLE QString leaveField(const QString &key, const QString &textOnEntry);
    // NE from the CAM field and the cumulated heavy traffic pl (the PL field's, 0 when it holds none); false, and the
    // page says what to correct, when the inputs do not allow it.
    Q_INVOKABLE bool calcNE(double pl);
    // The cumulated heavy traffic of the traffic section is now pl: a result whose NE came from another one goes, and
    // the page says why.
    Q_INVOKABLE void trafficChanged(double pl);
    // The admissible value of the current type, shown in the results.
    Q_INVOKABLE bool calcAdmissible();
    // Write the inputs of the inverse problems; true when the matching window may open, otherwise the refusal says
    // why.
    Q_INVOKABLE bool prepareInverseNE();
    Q_INVOKABLE bool prepareInverseRisk();
    // Solve the inverse problems for a typed admissible value: {"ne": ..., "pl": ...} texts, and the risk in %.
    Q_INVOKABLE QVariantMap inverseNE(const QString &value, const QString &cam);
    Q_INVOKABLE QString plFromNE(const QString &ne, const QString &cam) const;
    Q_INVOKABLE QString inverseRisk(const QString &value);

    static double ksValue(int position);

signals:
    void projectChanged();
    void formChanged();

private:
    // Why text cannot be the field key's input, as a clause; empty when it can, or when the field is left empty.
    static QString fieldFault(const QString &key, const QString &text);
    double number(const QString &key) const;
    void writeLaw(bool withTraffic);
    int critere() const;
    QStringList refusedInputs(int mask) const;
    // True, the refusal cleared, for a test mask of 0; otherwise the refusal says notOpened and what to correct.
    bool inverseOpens(int mask, const QString &notOpened);
    void clearResult();

    QPointer<AVRoadProject> m_project;
    int m_type = Bitumineux;
    QVariantMap m_texts;
    QString m_results;
    QString m_kr;
    QString m_refusal;
    QVariantMap m_fieldRefusals;
    // The cumulated heavy traffic the NE field was computed from; 0 when NE was typed.
    double m_nePl = 0.0;
};
