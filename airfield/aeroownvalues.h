// The admissible values each layer of an airfield structure holds of its own: a value typed on the structure page, or
// read from a project file, other than the one the page's rules give the layer. The rules are the project's risk and
// the values of the layer's catalogue material, the base-course height as Hs, Sh from that height, and Kr from its
// inputs. A value that is its rule's follows the rule when an action changes what the rule reads; a value of the
// layer's own stays until the user types another, or until the layer takes another material, for which it was not
// given. Which values are a layer's own is derived from the values each time, so that a project read from its file
// keeps the same values of its own as the session that saved it.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class AVStdRoad;
class Layer;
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
    };

    // A layer that took another material while it held values of its own, which it then left.
    struct Dropped
    {
        int row = -1;
        QString before;
        QString after;
        QStringList keys;
    };

    // Notes the values of its own of every layer of s.
    AeroOwnValues(Structure *s, const Rules &rules);

    // A value the user just typed on a layer: its own, whatever the rules give.
    void typed(Layer *layer, const QString &key, double value);

    // Gives every layer of s still holding the material it had the values of its own it held, and every other value
    // the one its rule gives now, in the order the rules read each other (Hs, the risk and the material's values, Sh,
    // Kr). A rigid bedrock's values are emptied. The layers that changed material while holding values of their own.
    QList<Dropped> apply(Structure *s, const Rules &rules) const;

    // The keys of the values a layer may hold of its own, as the structure page names its fields: "R" (a fraction
    // here), "Epsi6", "Sigma6", "A", "MUnB", "Sh", "Sn", "Kr", "Ks", "Kd", "Hs".
    static const QStringList &keys();
    static double valueOf(const AVStdRoad &av, const QString &key);
    static void setValue(AVStdRoad &av, const QString &key, double value);
    // The values of its own a layer (at row) holds now, by key.
    static QHash<QString, double> ownOf(const Layer *layer, int row, const Rules &rules);

private:
    struct Held
    {
        QPointer<Layer> layer;
        QString material;
        QHash<QString, double> own;
    };

    QList<Held> m_held;
};
