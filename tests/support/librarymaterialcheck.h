// The admissible-value inputs a layer takes from its library material, by name; the library materials that the road,
// equivalent-temperature and airfield tests bind one layer to, with the values the layer must then hold (the
// library's own numbers, at a traffic below 250000); and the check that it holds them: a layer of one material gets
// the same admissible values in every module.
#pragma once

#include "avstdroad.h"
#include "closeenough.h"
#include "layer.h"
#include "libraryvalues.h"
#include "material.h"
#include "modelcodes.h"

#include <QVector>
#include <QtTest>

namespace librarymaterialcheck {

// An input of the admissible-value record, read and written by name.
struct Field
{
    const char *name;
    double (AVStdRoad::*get)() const;
    void (AVStdRoad::*set)(double);
};

inline const QVector<Field> &fields()
{
    static const QVector<Field> all = {
        {"epsi6", &AVStdRoad::getDblEpsi6, &AVStdRoad::setDblEpsi6},
        {"sigma6", &AVStdRoad::getDblSigma6, &AVStdRoad::setDblSigma6},
        {"mUnB", &AVStdRoad::getDblMUnB, &AVStdRoad::setDblMUnB},
        {"edd", &AVStdRoad::getDblEDD, &AVStdRoad::setDblEDD},
        {"etf", &AVStdRoad::getDblETF, &AVStdRoad::setDblETF},
        {"sh", &AVStdRoad::getDblSh, &AVStdRoad::setDblSh},
        {"sn", &AVStdRoad::getDblSn, &AVStdRoad::setDblSn},
        {"kc", &AVStdRoad::getDblKc, &AVStdRoad::setDblKc},
        {"kd", &AVStdRoad::getDblKd, &AVStdRoad::setDblKd},
        {"a", &AVStdRoad::getDblA, &AVStdRoad::setDblA},
        {"b", &AVStdRoad::getDblb, &AVStdRoad::setDblb},
    };
    return all;
}

// A material of the "NFP98-086 2019" road list, and the values it gives a layer.
struct Case
{
    const char *name;
    int type;  // index of the library's type list
    int index; // position in that type's road list
    QMap<QString, double> values;
};

inline QVector<Case> cases()
{
    const int bitum = static_cast<int>(MaterialTypeCode::Bitum);
    const int trait = static_cast<int>(MaterialTypeCode::Trait);
    const int gnt = static_cast<int>(MaterialTypeCode::GntSo);
    return {
        {"eb-gb3", bitum, 11, {{"epsi6", 90}, {"mUnB", 5}, {"sn", 0.3}, {"kc", 1.3}, {"edd", 11880}}},
        {"gc-t4", trait, 1, {{"sigma6", 1.2}, {"mUnB", 15}, {"sn", 1}, {"sh", 0.03}, {"kc", 1.4}, {"kd", 0.8}}},
        {"gnt cg1", gnt, 0, {{"a", 16000}, {"b", -0.222}}},
    };
}

// One row per case, in a column "which" holding its position.
inline void addCaseRows()
{
    QTest::addColumn<int>("which");
    const QVector<Case> all = cases();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(all.at(i).name) << i;
}

// The layer holds the case's values, and the shared rules, given the layer's record and its material once more,
// change nothing of it: the module applied those rules, not rules of its own. Call as QVERIFY(holds(...)).
inline bool holds(const Layer *layer, const Material *material, const Case &c)
{
    [&] {
        QVERIFY(layer && layer->getAVStdRoad() && material);
        const AVStdRoad *av = layer->getAVStdRoad();
        QCOMPARE(layer->getMateriau(), QString::fromLatin1(c.name));
        QCOMPARE(material->getNom(), QString::fromLatin1(c.name));
        AVStdRoad again;
        again.setDblNE(av->getDblNE());
        for (const Field &f : fields()) {
            if (c.values.contains(QLatin1String(f.name)))
                QCOMPARE_NEAR((av->*f.get)(), c.values.value(QLatin1String(f.name)), 0.0, f.name);
            (again.*f.set)((av->*f.get)());
        }
        LibraryValues::take(again, *material, layer->getModule());
        for (const Field &f : fields())
            QCOMPARE_NEAR((again.*f.get)(), (av->*f.get)(), 0.0, f.name);
    }();
    return !QTest::currentTestFailed();
}

} // namespace librarymaterialcheck
