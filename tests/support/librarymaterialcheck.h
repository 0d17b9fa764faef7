// The library materials that the road, equivalent-temperature and airfield tests bind one layer to, with the values the
// layer must then hold (the library's own numbers, at a traffic below 250000), and the check that it holds them: a
// layer of one material gets the same admissible values in every module.
#pragma once

#include "avstdroad.h"
#include "closeenough.h"
#include "layer.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QVector>
#include <QtTest>

namespace librarymaterialcheck {

// A material of the "NFP98-086 2019" road list, and the values it gives a layer.
struct Case
{
    const char *name;
    int type;  // index of the library's type list
    int index; // position in that type's road list
    QVector<QPair<const char *, double>> values;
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

inline double valueOf(const AVStdRoad *av, const QByteArray &key)
{
    if (key == "epsi6")
        return av->getDblEpsi6();
    if (key == "sigma6")
        return av->getDblSigma6();
    if (key == "mUnB")
        return av->getDblMUnB();
    if (key == "sn")
        return av->getDblSn();
    if (key == "sh")
        return av->getDblSh();
    if (key == "kc")
        return av->getDblKc();
    if (key == "kd")
        return av->getDblKd();
    if (key == "edd")
        return av->getDblEDD();
    if (key == "etf")
        return av->getDblETF();
    if (key == "a")
        return av->getDblA();
    if (key == "b")
        return av->getDblb();
    return qQNaN();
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
        for (const auto &v : c.values)
            QCOMPARE_NEAR(valueOf(av, v.first), v.second, 0.0, v.first);
        AVStdRoad again;
        again.setDblNE(av->getDblNE());
        again.setDblEpsi6(av->getDblEpsi6());
        again.setDblSigma6(av->getDblSigma6());
        again.setDblMUnB(av->getDblMUnB());
        again.setDblSn(av->getDblSn());
        again.setDblSh(av->getDblSh());
        again.setDblKc(av->getDblKc());
        again.setDblKd(av->getDblKd());
        again.setDblEDD(av->getDblEDD());
        again.setDblETF(av->getDblETF());
        again.setDblA(av->getDblA());
        again.setDblb(av->getDblb());
        LibraryValues::take(again, *material, layer->getModule());
        for (const char *key : {"epsi6", "sigma6", "mUnB", "sn", "sh", "kc", "kd", "edd", "etf", "a", "b"})
            QCOMPARE_NEAR(valueOf(&again, key), valueOf(av, key), 0.0, key);
    }();
    return !QTest::currentTestFailed();
}

} // namespace librarymaterialcheck
