// The per-layer variation rules of the expertise variants page and the order in which they are applied to the
// project's variants: progressions and copies first, then proportional layers after the layer they refer to. The
// rules are the project's, one set per varying quantity: a page shown again, or a quantity chosen again, finds them as
// they were left.
#pragma once

#include "exproadproject.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVector>

class ExpVariantsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *project READ project WRITE setProject NOTIFY projectChanged)
    // Bumped on every change of the rules or of the variants, for the page to re-read.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    enum class VariationType { Aucune = 0, Libre = 1, Progression = 2, Proportion = 3 };
    Q_ENUM(VariationType)

    using Settings = ExpRoadProject::VariantRule;

    explicit ExpVariantsModel(QObject *parent = nullptr);

    QObject *project() const;
    void setProject(QObject *project);
    int revision() const { return m_revision; }

    Q_INVOKABLE int layerCount() const;
    // Every layer of the quantity varying now back to "Aucune" with the initial values; the variants themselves are
    // not recomputed.
    Q_INVOKABLE void resetSettings();
    Q_INVOKABLE QVariantMap settings(int layer) const;
    Q_INVOKABLE void setType(int layer, int type);
    Q_INVOKABLE void setProgression(int layer, double r1, double r2, int decalage, int periode);
    Q_INVOKABLE void setProportion(int layer, int reference, double k);
    // Whether the layer may take a rule: with thickness varying the bottom layer is infinite.
    Q_INVOKABLE bool canVary(int layer) const;
    // Layers that the layer may be proportional to: {index, numCouche}; never a layer that would close a loop.
    Q_INVOKABLE QVariantList referenceCandidates(int layer) const;
    Q_INVOKABLE void setVariantCount(int count);
    // Another quantity varies: the variants go back to the reference for the one left, whose rules and free values
    // are kept, and are made again from the rules of the one chosen. Choosing the quantity varying now changes
    // nothing.
    Q_INVOKABLE void setVariable(int code);
    Q_INVOKABLE void recompute();
    // Per variant (1..N), the per-layer values rounded as shown; the bottom layer's thickness is 0.001.
    Q_INVOKABLE QVariantList variantValues() const;
    // A value typed into a free cell: read whole and within what the cell takes, or refused with the reason, the
    // variant keeping its value. Returns the reason, empty when the value was taken or the cell is not free.
    Q_INVOKABLE QString setCellValue(int variant, int layer, const QString &text);
    Q_INVOKABLE QString ruleText(int layer) const;
    Q_INVOKABLE QString formulaText(int layer) const;
    Q_INVOKABLE QString variableName() const;

    // The order in which the proportional layers are computed (each after the layer it refers to).
    QVector<int> proportionOrder() const;

signals:
    void projectChanged();
    void revisionChanged();

private:
    // The project's rules, one per layer of the reference; none without a project.
    QVector<Settings> &rules();
    const QVector<Settings> &rules() const;
    bool validLayer(int layer) const;
    bool reaches(int from, int target) const;
    void keepTypedValues();
    void restoreTypedValues();
    void bump();

    ExpRoadProject *m_project = nullptr;
    QVector<Settings> m_noRules;
    int m_revision = 0;
};
