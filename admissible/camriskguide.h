// What the CAM and risk guide windows show: which selectors the chosen standard and the earlier choices call for,
// their lists, and the value that the lookup gives for the current codes. Texts are returned untranslated (context
// "CamRiskGuide") so that the windows translate them in place when the language changes.
#pragma once

#include "calculationcamrisk.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class CamRiskGuide : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(QVariantList selectors READ selectors NOTIFY changed)
    Q_PROPERTY(double result READ result NOTIFY changed)
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(bool riskChoiceShown READ riskChoiceShown NOTIFY changed)

public:
    enum Mode { Cam = 0, Risk = 1 };
    Q_ENUM(Mode)

    explicit CamRiskGuide(QObject *parent = nullptr);

    int mode() const { return m_mode; }
    void setMode(int mode);
    // Shown selectors in order: {key, label, starred, items, index}.
    QVariantList selectors() const;
    double result() const;
    QString resultText() const;
    QString note() const;
    // The free choice between 15 % and 20 % of urban avenues.
    bool riskChoiceShown() const;

    // The code of one selector ("norme", "type", "voie", "structure", "material", "classtrafic"); the lists that depend
    // on it go back to their first entry.
    Q_INVOKABLE void choose(const QString &key, int index);
    // The user's own risk within [15, 20] where the guide leaves the choice.
    Q_INVOKABLE void setChosenRisk(int percent);
    Q_INVOKABLE int code(const QString &key) const;
    // The list of one selector for the current codes; empty when the selector is not shown.
    Q_INVOKABLE QStringList items(const QString &key) const;

signals:
    void changed();

private:
    QString classLabel() const;
    QStringList dependents(const QString &key) const;
    void recalculate();

    CalculationCAMRisk m_calc;
    int m_mode = Cam;
    int m_norme = 0;
    int m_type = 0;
    int m_voie = 0;
    int m_structure = 0;
    int m_material = 0;
    int m_class = 0;
};
