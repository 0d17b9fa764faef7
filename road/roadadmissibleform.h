// The admissible-values page of the road design window: one row per layer of structure 0 (check box, criterion,
// admissible value) and the form of the selected row, whose fields, labels and locks follow the row's criterion and
// material. Every edit is written at once into the layer's admissible-value record; the page itself only lays it out.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

class AVStdRoad;
class Layer;
class Material;
class RoadStructureModel;

class RoadAdmissibleForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        RoadStructureModel *structureModel READ structureModel WRITE setStructureModel NOTIFY structureModelChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY formChanged)
    Q_PROPERTY(int criterion READ criterion NOTIFY formChanged)
    // The fields of the selected row's criterion: {key, label, text, enabled, button, buttonShown, tooltip}.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY formChanged)
    // The risk in use, in hundredths of a percent: the page types tenths, but a project file (or a guide) may give a
    // hundredth, which the calculation uses and the page shows.
    Q_PROPERTY(int risk READ risk NOTIFY formChanged)
    // The risks the page takes, in hundredths of a percent: those on its step within the reach of the method's
    // quantile (0,9 and 99,1 %).
    Q_PROPERTY(int riskFrom READ riskFrom CONSTANT)
    Q_PROPERTY(int riskTo READ riskTo CONSTANT)
    Q_PROPERTY(int kc READ kc NOTIFY formChanged)
    Q_PROPERTY(int ksIndex READ ksIndex NOTIFY formChanged)
    Q_PROPERTY(QString ksOther READ ksOther NOTIFY formChanged)
    Q_PROPERTY(bool fineGrading READ fineGrading NOTIFY formChanged)
    // Why checked layers got no admissible value at the last calculation, or lost it since, and what to do, one line
    // per layer; empty when every checked layer has its value.
    Q_PROPERTY(QString advice READ advice NOTIFY formChanged)

public:
    // The Ks choices: 1/1.2, 1/1.1, 1/1.065, 1, then "Autre" with a free value.
    static constexpr int KS_OTHER = 4;

    explicit RoadAdmissibleForm(QObject *parent = nullptr);

    RoadStructureModel *structureModel() const { return m_model; }
    void setStructureModel(RoadStructureModel *model);
    QVariantList rows() const;
    int selectedRow() const { return m_selected; }
    int criterion() const;
    QVariantList fields() const;
    int risk() const;
    int kc() const { return m_kc; }
    int ksIndex() const { return m_ksIndex; }
    QString ksOther() const { return m_ksOther; }
    bool fineGrading() const { return m_rf; }
    QString advice() const;
    // The text a field shows (also for the spin boxes: risk and Kc as their spin values).
    Q_INVOKABLE QString text(const QString &key) const;

    // The page is shown or a project was loaded: no row selected, form cleared.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void selectRow(int row);
    Q_INVOKABLE void setChecked(int row, bool checked);
    Q_INVOKABLE void setCriterion(int row, int code);
    // A field typed by the user (decimal point or comma). What is not a number the law can use (the rules of the
    // admissible values' inputs) is refused: the field keeps its value and the returned text says why; an accepted
    // value returns an empty text.
    Q_INVOKABLE QString setField(const QString &key, const QString &text);
    // The same check without storing anything.
    Q_INVOKABLE QString refusalOf(const QString &key, const QString &text) const;
    static int riskFrom();
    static int riskTo();
    // Why a risk typed (text, read as a number) lies outside riskFrom..riskTo, with the risk in use kept (in
    // hundredths of a percent; 0 when none is given yet).
    Q_INVOKABLE static QString riskRefusal(const QString &text, int keptHundredths);
    // A risk typed or chosen, in tenths of a percent as the page takes it.
    Q_INVOKABLE void setRisk(int tenthsOfPercent);
    Q_INVOKABLE void setKc(int tenths);
    Q_INVOKABLE void setKsIndex(int index);
    Q_INVOKABLE QString setKsOther(const QString &text);
    Q_INVOKABLE void setFineGrading(bool on);
    // NE from the project's cumulated heavy traffic and the CAM field; false when it cannot be computed.
    Q_INVOKABLE bool computeNE();
    // "Calcul des valeurs admissibles" over the checked layers.
    Q_INVOKABLE void calculate();
    // Stores the form of the selected row (before an export).
    Q_INVOKABLE void store();
    Q_INVOKABLE bool criterionEditable(int row) const;
    // The Ks value of a choice (0 when none).
    Q_INVOKABLE static double ksValue(int index, const QString &other);
    // The choice that shows a stored Ks.
    Q_INVOKABLE static int ksIndexOf(double ks);

signals:
    void structureModelChanged();
    void rowsChanged();
    void formChanged();

private:
    Layer *layer(int row) const;
    AVStdRoad *record(int row) const;
    bool shAutomatic() const;
    // The number of a field; a blank field gives 0, not given, or for a spread (where 0 is a value) `held`, the
    // record's.
    double number(const QString &key, double held = 0.0) const;
    // S_h as the row's field shows it.
    QString shText(int row) const;
    // Writes the form into the row's record, then drops the values that no longer belong to the inputs.
    void storeRow(int row);
    void writeRow(int row, AVStdRoad *av);
    void load(int row);
    void applyLocks(int row);
    // The selected row's layer holds the value of that field as typed (Layer::setTyped), where a library gives it.
    void markTyped(const QString &field);
    void applyRuleA(const Material *m);
    void showSh();
    void lock(const QString &key) { m_locked.insert(key, true); }
    QString missingInputs(int row) const;
    bool anyChecked() const;

    QPointer<RoadStructureModel> m_model;
    int m_selected = -1;
    QHash<QString, QString> m_text;
    QHash<QString, bool> m_locked;
    QHash<QString, bool> m_helpHidden;
    QString m_etfLabel;
    // The risk of the record (a fraction), as read or set: kept whole when other fields are stored.
    double m_risk = 0.0;
    int m_kc = 10;
    int m_ksIndex = -1;
    QString m_ksOther;
    bool m_rf = false;
    bool m_filling = false;
    // What the last calculation said, line by line, with the layer each line is about: a line about a layer whose
    // inputs changed since is no longer true, and the layer's own line from the ledger replaces it.
    QList<QPair<QPointer<const Layer>, QString>> m_advice;
    // The last calculation found no layer checked.
    bool m_calculatedNone = false;
};
