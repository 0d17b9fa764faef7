// The admissible values of the layers of an airfield structure: those a layer holds of its own and those its rules
// give it. A value is the layer's own when the user typed it (the layer keeps the fact, and the project file with it):
// it stays until the user types that value again, or until the layer takes another material, for which it was not
// given. Every other value is its rule's, and follows the rule whenever an action changes what the rule reads: the
// project's risk and the values of the layer's catalogue material, the base-course height as Hs, Sh from that height
// for a tensile strain, and Kr from its inputs.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class AVStdRoad;
class Layer;
class Material;
class MaterialDB;
class Structure;

class AeroOwnValues
{
public:
    // What the rules read beside the layer itself.
    struct Rules
    {
        double risk = 0.0;       // the project's risk, a fraction
        double baseHeight = 0.0; // m
        MaterialDB *db = nullptr;
        // The row of a rigid bedrock, which holds no admissible value (the project file keeps none); -1 without one.
        int bedrockRow = -1;
        // The structure is shown by the rating module's page, whose rows show other fields than the design module's.
        bool rating = false;
    };

    // A layer that took another material while it held values of its own, which it then left.
    struct Dropped
    {
        int row = -1;
        QString before;
        QString after;
        QStringList keys;
    };

    // Notes, for every layer of s, the values it holds of its own and the material it holds them for.
    explicit AeroOwnValues(Structure *s);

    // A value the user just typed on a layer: its own from now on, whatever the rules give.
    void typed(Layer *layer, const QString &key, double value);

    // Gives every layer of s still holding the material it had the values of its own it held, and every other value
    // the one its rule gives now (ruled). A rigid bedrock's values are emptied. A layer that changed material leaves
    // the values it held of its own: they are named in what is returned.
    QList<Dropped> apply(Structure *s, const Rules &rules) const;

    // The value of every key of a layer at row that holds `own` of its own: those, and what the rules give the
    // others now, in the order the rules read each other (Hs, the risk and the material's values, Sh, Kr). A key that
    // no rule gives and the layer does not hold of its own is absent.
    static QHash<QString, double> ruled(const Layer *layer, const QHash<QString, double> &own, const Rules &rules);

    // The keys of the values a layer may hold of its own, as the structure page names its fields: "R" (a fraction
    // here), "Epsi6", "Sigma6", "A", "MUnB", "Sh", "Sn", "Kr", "Ks", "Kd", "Hs".
    static const QStringList &keys();
    static double valueOf(const AVStdRoad &av, const QString &key);
    static void setValue(AVStdRoad &av, const QString &key, double value);
    // The values a layer holds of its own now, by key.
    static QHash<QString, double> ownOf(const Layer *layer);
    // The values a material gives a layer (its traffic chooses the unbound law's constant), by the rules every module
    // shares; a value the material does not give is absent, and none without a material.
    static QHash<QString, double> materialValues(const Material *material, const Layer *layer);
    // The keys in the order of keys(), each once.
    static QStringList inOrder(QStringList keys);

    // The keys a layer read from a file written before layers kept their own values is taken to hold of its own,
    // judged once from its values: those that differ from what their rules give. A value of 0 is one not given.
    static QStringList judgedFromValues(const Layer *layer, int row, const Rules &rules);

private:
    struct Held
    {
        QPointer<Layer> layer;
        QString material;
        QHash<QString, double> own;
    };

    QList<Held> m_held;
};
