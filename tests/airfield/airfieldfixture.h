// Shared pieces of the airfield suites that run the real kernel: the binding, small structures with their fatigue
// data, and aircraft built wheel by wheel.
#pragma once

#include "avion2.h"
#include "avstdroad.h"
#include "layer.h"
#include "mechkernellibrary.h"
#include "structure.h"
#include "trafic.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace fixture {

inline MechKernelLibrary *kernel()
{
    static std::unique_ptr<MechKernelLibrary> library;
    if (!library) {
        // The binding writes its load trace in the working directory.
        static QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        library.reset(new MechKernelLibrary(QStringLiteral(ELASTCORE_PATH)));
    }
    return library.get();
}

struct LayerSpec
{
    double h;    // m
    double e;    // MPa
    int critere; // admissible-value criterion (1 tensile strain, 3 vertical strain, 0 none)
    int calcPlan;
    const char *type;
};

// Free layers (stored moduli), bonded, nu 0.35; bituminous fatigue law Epsi6 100, 1/b 5, Kr 1; vertical law A 12000.
inline Structure *structure(QObject *parent, const QList<LayerSpec> &layers)
{
    auto *s = new Structure(parent);
    for (const LayerSpec &l : layers) {
        s->addLayer(l.h, l.e, 0.35, 0, QString(), 0, QStringLiteral("couche"), QString::fromLatin1(l.type), 15.0, 10.0,
                    1, l.critere);
        Layer *layer = s->getLayer(s->getLayerNb() - 1);
        layer->setCalcPlan(l.calcPlan);
        AVStdRoad *av = layer->getAVStdRoad();
        av->setDblEpsi6(100.0);
        av->setDblMUnB(5.0);
        av->setDblKr(1.0);
        av->setDblA(12000.0);
    }
    return s;
}

// Asphalt 0.10 m (bottom plane, tensile strain) over a granular base 0.30 m over the platform (vertical strain).
inline Structure *threeLayers(QObject *parent)
{
    return structure(parent, {{0.10, 5000.0, 1, 1, "bitum"}, {0.30, 200.0, 0, 0, "gntSo"}, {0.0, 50.0, 3, 0, "pf"}});
}

struct Wheel
{
    double x, y, r; // m
    double p;       // MPa
};

inline Avion2 *aircraft(QObject *parent, const QList<Wheel> &wheels, int movements, double wander)
{
    auto *a = new Avion2(parent);
    for (const Wheel &w : wheels)
        a->ajouterCharge(0, w.x, w.y, w.r, w.r, 0.0, w.p, 0);
    a->getTrafic()->setNbMvtT(movements);
    a->getTrafic()->setBalayage(wander);
    return a;
}

} // namespace fixture
