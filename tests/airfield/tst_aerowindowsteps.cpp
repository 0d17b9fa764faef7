// Sessions of the airfield window played through the steps the window takes (opened, a project read, a user library
// loaded, the design switch, the refresh after "+" and "−") and the structure page's actions, on the design,
// verification and ACR/PCR structures. After every step each value a layer holds of its own is the one typed, and
// every other value is the one its rules give (computed afresh here): values typed, the text a field shows typed
// again, values typed equal to what their rule gives; actions on other layers, criteria switched away and back,
// saves and re-opens, user libraries changed and loaded again. Random seeded sequences, one per seed on any machine;
// the walks users met are fixed rows. And a project computed, saved and read back into a new window computes what it
// computed before.
#include "aerodesk.h"
#include "aerostructuremodel.h"
#include "aerowindowsteps.h"
#include "avion2.h"
#include "calculavion.h"
#include "charge.h"
#include "closeenough.h"
#include "layer.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "projetaero.h"
#include "stringitems.h"
#include "structure.h"
#include "trafic.h"
#include "userlibraryfile.h"

#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// A risk typed in per cent as the layer holds it: the decimal fraction the typed digits name, the number the project
// file writes and reads back, not the rounding of a division by 100.
double fraction(double percent)
{
    return (QString::number(percent, 'g', QLocale::FloatingPointShortest) + QStringLiteral("e-2")).toDouble();
}

// A user library of values drawn: each material is most often there, with values around the file's defaults.
UserLibraryFile drawnLibrary(QRandomGenerator &random)
{
    UserLibraryFile f;
    f.asphalt = random.bounded(8) != 0;
    f.epsi6 = 80 + 5 * random.bounded(9);
    f.asphaltSlope = 4 + random.bounded(3);
    f.asphaltSn = 0.2 + 0.05 * random.bounded(6);
    f.modulus = 6000 + 500 * random.bounded(17);
    f.treated = random.bounded(8) != 0;
    f.sigma6 = 0.8 + 0.1 * random.bounded(7);
    f.treatedSlope = 10 + random.bounded(5);
    f.kd = 0.7 + 0.05 * random.bounded(7);
    f.treatedModulus = 15000 + 1000 * random.bounded(10);
    return f;
}

// Values typed on a field: none of them a rule gives.
QList<double> typedValues(const QString &key)
{
    static const QHash<QString, QList<double>> values = {
        {"R", {3.7, 7.3, 12.9}}, {"Epsi6", {77.7, 123.4}},      {"Sigma6", {0.777, 1.234}},  {"A", {9876.0, 14321.0}},
        {"MUnB", {4.3, 6.7}},    {"Sh", {0.031, 0.047, 0.062}}, {"Sn", {0.21, 0.43}},        {"Kr", {0.5321, 0.6143}},
        {"Ks", {1.07, 1.19}},    {"Kd", {1.137, 1.251}},        {"Hs", {0.12, 0.137, 0.18}},
    };
    return values.value(key);
}

// Thicknesses (mm) drawn for a layer: some that make the base course's height one of the heights typed above.
const int THICKNESSES[] = {50, 80, 100, 120, 137, 150, 180, 210, 250, 300};

QString materialOf(const Layer *l)
{
    return l->getBibName() + "/" + l->getMateriau() + "/" + l->getMatType();
}

// The values typed on each layer, as this suite keeps them: the page must hold the same.
struct Own
{
    QPointer<Layer> layer;
    QString material;
    QHash<QString, double> values; // internal units: the risk a fraction
};

class OwnRecord
{
public:
    QHash<QString, double> of(const Layer *l) const
    {
        for (const Own &o : m_own) {
            if (o.layer == l)
                return o.values;
        }
        return {};
    }

    OwnRecord &with(Layer *l, const QString &key, double value)
    {
        typed(l, key, value);
        return *this;
    }

    void typed(Layer *l, const QString &key, double value)
    {
        for (Own &o : m_own) {
            if (o.layer == l) {
                o.values.insert(key, value);
                return;
            }
        }
        m_own.append({l, materialOf(l), {{key, value}}});
    }

    // After a step: a layer gone, or one that took another material, holds nothing of its own any more.
    void forgetGone()
    {
        for (int k = m_own.size() - 1; k >= 0; --k) {
            if (!m_own.at(k).layer || materialOf(m_own.at(k).layer) != m_own.at(k).material)
                m_own.removeAt(k);
        }
    }

    // The same values on the layers of a project read back, row by row, as its file gives them back (six digits);
    // what differs beyond them goes to why.
    OwnRecord onto(const Desk &from, const Desk &to, QString &why) const
    {
        OwnRecord r;
        for (int i = 0; i < from.rows() && i < to.rows(); ++i) {
            QHash<QString, double> v = of(from.layer(i));
            for (auto it = v.begin(); it != v.end(); ++it) {
                const double back = AeroOwnValues::valueOf(*to.av(i), it.key());
                if (!closeenough::within(back, it.value(), STORED * std::fabs(it.value())))
                    why = QString("couche %1 : %2 %3 relu %4").arg(i + 1).arg(it.key()).arg(it.value()).arg(back);
                it.value() = back;
            }
            if (!v.isEmpty())
                r.m_own.append({to.layer(i), materialOf(to.layer(i)), v});
        }
        return r;
    }

private:
    QList<Own> m_own;
};

// The number a field holding `held` (in the field's units) shows: Kr to the hundredth, SH to the millimetre, the
// others with twelve digits; not a number for a value not given, which it shows blank.
double shownOf(const QString &key, double held)
{
    if (held == 0.0 || !std::isfinite(held))
        return qQNaN();
    if (key == "Kr")
        return std::round(held * 100.0) / 100.0;
    if (key == "Sh")
        return std::round(held * 1000.0) / 1000.0;
    return QString::number(held, 'g', 12).toDouble();
}

// The value item after the occurrence n (from 0) of a key.
QString valueAfterNth(const QStringList &items, const QString &key, int n)
{
    for (int i = 0, seen = 0; i + 1 < items.size(); ++i) {
        if (items.at(i) == key && seen++ == n)
            return items.at(i + 1);
    }
    return QStringLiteral("<absent>");
}

// A value of a layer in the field's units: the risk in per cent.
double inField(const QString &key, double v)
{
    return key == "R" ? v * 100.0 : v;
}

// Where the desk's layers differ from what they must hold: each value of its own as typed, the keys it holds of its
// own those typed, every other value its rule's; a rigid bedrock nothing. Empty when none.
QString differences(const Desk &d, const OwnRecord &record)
{
    const Structure *s = d.design();
    for (int row = 0; row < d.rows(); ++row) {
        const Layer *l = d.layer(row);
        const AVStdRoad *av = l->getAVStdRoad();
        const QString at = QString("couche %1 (%2) : ").arg(row + 1).arg(l->getMateriau());
        if (s->getIsRigidBedrock() && row == d.rows() - 1) {
            for (const QString &key : AeroOwnValues::keys()) {
                if (AeroOwnValues::valueOf(*av, key) != 0.0)
                    return at + key + " sur le substratum rigide";
            }
            continue;
        }
        const QHash<QString, double> own = record.of(l);
        if (l->getOwnAdmissible() != AeroOwnValues::inOrder(own.keys()))
            return at + QString("valeurs saisies [%1] au lieu de [%2]")
                            .arg(l->getOwnAdmissible().join(' '), AeroOwnValues::inOrder(own.keys()).join(' '));
        const QHash<QString, double> rule = ruleValues(d, row, own);
        for (const QString &key : AeroOwnValues::keys()) {
            const double v = AeroOwnValues::valueOf(*av, key);
            if (own.contains(key) && v != own.value(key))
                return at + QString("%1 = %2 au lieu de %3 saisi").arg(key).arg(v, 0, 'g', 12).arg(own.value(key));
            const double r = rule.value(key);
            if (!own.contains(key) && rule.contains(key) &&
                !closeenough::within(v, r, 1e-9 * std::max(std::fabs(r), 1e-9)))
                return at + QString("%1 = %2 au lieu de %3 que donne sa règle")
                                .arg(key)
                                .arg(v, 0, 'g', 12)
                                .arg(r, 0, 'g', 12);
        }
    }
    return QString();
}

// The contact radius (m) the load rule gives a wheel at constant tyre pressure, from the gear part its place names (1
// the nose gear, 2 and 3 the main gear's groups): r = sqrt(g f m / n / (pi p)) / 1000, with g = 9.80665 m/s2, the
// aircraft's mass m (kg), the part's share f of it, its wheels n and tyre pressure p (MPa).
double ruleRadius(const Avion2 &a, const Charge &wheel)
{
    const int part = wheel.getLocalisation();
    const double f = part == 1 ? a.getCentrageNez() : part == 2 ? a.getCentrageAtt1() : a.getCentrageAtt2();
    const int n = part == 1 ? a.getNbRouesNez() : part == 2 ? a.getNbRouesAtt1() : a.getNbRouesAtt2();
    const double p = part == 1 ? a.getPRoueNez() : part == 2 ? a.getPRoueAtt1() : a.getPRoueAtt2();
    return std::sqrt(9.80665 * f * a.getMasse() / n / (M_PI * p)) / 1000.0;
}

// Movements a week of a traffic row, as the traffic page sets them: the cumulated movements follow over the period.
void perWeek(const ProjetAero &p, Avion2 *a, int movements)
{
    Trafic *t = a->getTrafic();
    t->setMvtUnit(1);
    t->setNbMvtU(movements);
    t->calculerNbMvtT(p.getPeriodeCalcul());
}

// What the window's calculations give of the desk's project, by name: the damage page's (the reference wheel, the
// cumulated damages with and without wander on every plane, each aircraft's); in rating, also each aircraft's ACR,
// the PCR and remaining life as the worker finds them, and the admissibility's damages and remaining life with the
// admissible traffic, as the ACR/PCR window runs them.
QList<QPair<QString, double>> computed(Desk &d)
{
    QList<QPair<QString, double>> v;
    ProjetAero *p = d.project.get();
    if (!p->missingAdmissibleValues().isEmpty())
        return v;
    const auto damages = [&](const QString &what) {
        CalculGrille *g = p->getCalculGrille();
        g->calculateDomCumElem();
        for (int plane = 0; plane < g->getCalculatedPlans().size(); ++plane) {
            const QString at = QString("%1, plan %2 ").arg(what).arg(plane + 1);
            v.append({at + "dommage cumulé avec balayage", g->getDommCumMax(true, plane)});
            v.append({at + "dommage cumulé sans balayage", g->getDommCumMax(false, plane)});
            for (int a = 0; a < p->getNbAvions(); ++a)
                v.append({at + QString("avion %1").arg(a + 1), g->getCalculAvion(a)->getDommMax(true, plane)});
        }
    };
    p->createCalculsGrille();
    CalculGrille *g = p->getCalculGrille();
    g->calculateRserElem6();
    v.append({"RseR", g->getRseR()});
    for (int a = 0; a < p->getNbAvions(); ++a)
        g->updateDommageAvionRser(a);
    damages("dommages");
    if (d.mode != Mode::Rating)
        return v;
    const int subgrade = d.model.indexCategorieSol();
    for (int a = 0; a < p->getNbAvions(); ++a)
        v.append({QString("ACR avion %1").arg(a + 1), p->getAvion(a)->calculateAcr(subgrade)});
    QSignalSpy rated(p, &ProjetAero::finDeCalculPcr);
    p->createCalculsGrille2();
    emit p->lancerCalculPcr(subgrade);
    if (!QTest::qWaitFor([&]() { return rated.size() == 1; }, 120000))
        return v << QPair<QString, double>("PCR non rendu", qQNaN());
    v.append({"PCR", p->getValuePCR()});
    v.append({"durée de vie résiduelle", p->getDdvr()});
    p->copyTraficAdmToTrafic();
    p->createCalculsGrille();
    g = p->getCalculGrille();
    g->calculateRserElem6();
    for (int a = 0; a < p->getNbAvions(); ++a)
        g->calculateDomAvionElem(a);
    damages("admissibilité");
    v.append({"admissibilité, durée de vie résiduelle", g->calculateDdVR()});
    p->removeTraficAdmOfTrafic();
    return v;
}

} // namespace

class TestAeroWindowSteps : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QUrl writeLibrary(const QString &name, const UserLibraryFile &f)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(f.text()) < 0)
            return QUrl();
        return QUrl::fromLocalFile(file.fileName());
    }

    QUrl save(const Desk &d, const QString &name) { return d.saved(m_dir.filePath(name)); }

    // The project read from its file into a new window, with the libraries in memory.
    static std::unique_ptr<Desk> reopen(MaterialDB *materials, Mode mode, const QUrl &url)
    {
        return Desk::opened(materials, mode, QUrl(), url);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void randomSessions_data() { modeAndSeedRows(25); }

    void randomSessions()
    {
        QFETCH(int, mode);
        QFETCH(quint32, seed);
        QRandomGenerator random(seed + 7919 * quint32(mode));
        const bool rating = static_cast<Mode>(mode) == Mode::Rating;
        // The libraries of this session: a user library loaded at start, changed and loaded again later.
        MaterialDB materials;
        const QString libraryName = QString("labo-%1-%2.csv").arg(mode).arg(seed);
        QVERIFY(materials.loadMatFile2(writeLibrary(libraryName, UserLibraryFile()), true) > 0);
        auto desk = std::make_unique<Desk>(&materials, static_cast<Mode>(mode), QUrl());
        desk->create();
        OwnRecord record;
        QStringList log;
        int reopened = 0;
        // What replays a failure: the seed, the step and the steps played.
        const auto fail = [&](int step, const QString &why) {
            return QString("graine %1, mode %2, pas %3 : %4\n%5")
                .arg(seed)
                .arg(mode)
                .arg(step)
                .arg(why, log.join(" ; "))
                .toUtf8();
        };
        const auto checked = [&]() {
            record.forgetGone();
            return differences(*desk, record);
        };
        const int steps = 40;
        for (int step = 1; step <= steps; ++step) {
            Desk &d = *desk;
            const int row = random.bounded(d.rows());
            const int kind = random.bounded(24);
            if (kind < 8) {
                // A value typed on a field the row shows: a value of its own, the value its rule gives now (with the
                // six digits a user types), or the text the field shows typed again.
                const QStringList keys = d.model.shownKeys(d.av(row)->getCritere());
                const QString key = keys.at(random.bounded(keys.size()));
                const double held = inField(key, AeroOwnValues::valueOf(*d.av(row), key));
                const int how = random.bounded(10);
                double value = 0.0;
                if (how < 4) {
                    const QList<double> values = typedValues(key);
                    value = values.at(random.bounded(values.size()));
                } else if (how < 7) {
                    value = inField(key, ruleValues(d, row, record.of(d.layer(row))).value(key, 0.0));
                    value = QString::number(value, 'g', 6).toDouble();
                } else {
                    value = shownOf(key, held);
                }
                if (!(value > 0.0) || !d.model.admissibleRefusal(key, value, "x", "y").isEmpty())
                    continue;
                log << QString("saisie %1 couche %2 : %3").arg(key).arg(row + 1).arg(value);
                d.model.setAdmissible(row, key, value);
                const int platform = d.rows() - (d.design()->getIsRigidBedrock() ? 2 : 1);
                const bool bedrock = d.design()->getIsRigidBedrock() && row == d.rows() - 1;
                const bool staticA = d.model.verifStatique() && key == "A" && row == platform;
                // The value held or the text shown, typed again, changes nothing.
                if (!bedrock && !staticA && value != held && value != shownOf(key, held))
                    record.typed(d.layer(row), key, key == "R" ? fraction(value) : value);
            } else if (kind < 11) {
                const int mm = THICKNESSES[random.bounded(int(std::size(THICKNESSES)))];
                log << QString("épaisseur couche %1 : %2").arg(row + 1).arg(mm);
                d.model.setThickness(row, mm);
            } else if (kind < 13) {
                const int n = d.model.materialChoices(row).size();
                const int choice = n > 0 ? random.bounded(n) : 0;
                log << QString("matériau couche %1 : %2")
                           .arg(row + 1)
                           .arg(d.model.materialChoices(row).value(choice).toMap().value("name").toString());
                d.model.setMaterial(row, choice);
            } else if (kind == 13) {
                log << QString("+ couche %1").arg(row + 1);
                d.steps.addLayer(row);
            } else if (kind == 14) {
                log << QString("- couche %1").arg(row + 1);
                if (d.steps.removeLayer(row))
                    d.steps.removeLayerConfirmed(row);
            } else if (kind < 17) {
                // A criterion switched away and back, a thickness typed between.
                const int critere = d.av(row)->getCritere();
                log << QString("critère couche %1 : aucun").arg(row + 1);
                d.model.setCritere(row, 0);
                QString why = checked();
                QVERIFY2(why.isEmpty(), fail(step, why).constData());
                const int other = random.bounded(d.rows());
                const int mm = THICKNESSES[random.bounded(int(std::size(THICKNESSES)))];
                log << QString("épaisseur couche %1 : %2").arg(other + 1).arg(mm);
                d.model.setThickness(other, mm);
                why = checked();
                QVERIFY2(why.isEmpty(), fail(step, why).constData());
                log << QString("critère couche %1 : %2").arg(row + 1).arg(critere);
                d.model.setCritere(row, critere);
            } else if (kind == 17 && !rating) {
                log << QString("statique %1").arg(!d.model.verifStatique());
                d.model.setVerifStatique(!d.model.verifStatique());
                d.steps.updateStruct();
            } else if (kind == 18 && !rating) {
                log << QString("substratum %1").arg(!d.model.isRigidBedrock());
                d.model.setRigidBedrock(!d.model.isRigidBedrock());
                d.steps.updateStruct();
            } else if (kind == 19 && !rating) {
                log << QString("dimensionnement %1").arg(!d.model.modeDim());
                d.steps.setDesign(!d.model.modeDim());
            } else if (kind == 20) {
                // The user library changed and loaded again: every value not typed is the new file's.
                const UserLibraryFile next = drawnLibrary(random);
                log << QString("bibliothèque : %1")
                           .arg(QString::fromUtf8(next.text().mid(int(strlen(USER_LIBRARY_HEAD)))));
                QVERIFY(materials.loadMatFile2(writeLibrary(libraryName, next), true) >= 0);
                const QString said = d.steps.userLibraryLoaded();
                for (const char *hidden : {"ρ", "λ", "W ", "S_n", "E(θ", "E(10"})
                    QVERIFY2(!said.contains(QString::fromUtf8(hidden)), fail(step, "l'avis nomme " + said).constData());
            } else if (kind == 21) {
                // Saved, read back into a new window, and the session goes on there.
                log << "enregistré, rouvert";
                const QUrl url = save(d, QString("session-%1-%2-%3.zasp").arg(mode).arg(seed).arg(++reopened));
                QVERIFY2(url.isValid(),
                         fail(step, "l'enregistrement est refusé : " + d.project->sectionRefusal()).constData());
                auto back = reopen(&materials, d.mode, url);
                QVERIFY2(back, fail(step, "le projet n'est pas relu").constData());
                record.forgetGone();
                QString why;
                record = record.onto(d, *back, why);
                QVERIFY2(why.isEmpty(), fail(step, why).constData());
                desk = std::move(back);
            } else if (kind == 22) {
                const int value = 100 * (1 + random.bounded(100));
                log << QString("module couche %1 : %2").arg(row + 1).arg(value);
                d.model.setModule(row, value);
            } else {
                const QVariantMap r = d.model.layers().value(row).toMap();
                const QVariantList offered = AeroStructureModel::critereChoices(
                    r.value("matType").toString(), r.value("bibNum").toInt(), r.value("bedrock").toBool());
                const int critere = offered.at(random.bounded(offered.size())).toInt();
                log << QString("critère couche %1 : %2").arg(row + 1).arg(critere);
                d.model.setCritere(row, critere);
            }
            const QString why = checked();
            QVERIFY2(why.isEmpty(), fail(step, why).constData());
        }
    }

    // A user library bound to a layer of a saved project, SN typed there; the program started again, the project
    // opened, the file changed and loaded again: the layer takes every value of the new file but the SN typed, the
    // notice says what its row now shows and the value typed kept, naming each as the row does; the values are those
    // the project saves, and loading the same file again changes and says nothing. The same for a treated material's
    // σ6 and 1/Kd.
    void libraryLoadedAfterReopen_data()
    {
        QTest::addColumn<bool>("treated");
        QTest::addColumn<double>("sn");
        QTest::newRow("asphalt: eps6, -1/b, SN, modulus") << false << 0.35;
        QTest::newRow("treated: sig6, -1/b, 1/Kd, modulus") << true << 0.9;
    }

    void libraryLoadedAfterReopen()
    {
        QFETCH(bool, treated);
        QFETCH(double, sn);
        const int row = 2;
        UserLibraryFile before;
        before.asphaltSn = 0.3;
        before.modulus = 14000;
        UserLibraryFile after = before;
        after.epsi6 = 90;
        after.asphaltSlope = 6;
        after.asphaltSn = 0.4;
        after.modulus = 12000;
        after.sigma6 = 1.2;
        after.treatedSlope = 13;
        after.kd = 0.9;
        after.treatedModulus = 18000;
        const QString name = treated ? "reload-treated.csv" : "reload-asphalt.csv";
        QUrl url;
        {
            MaterialDB materials;
            QVERIFY(materials.loadMatFile2(writeLibrary(name, before), true) > 0);
            Desk d(&materials, Mode::Verification, QUrl());
            d.create();
            QVERIFY(d.pick(row, treated ? "ut-r" : "ub-r"));
            QCOMPARE(d.layer(row)->getModule(), treated ? 20000.0 : 14000.0);
            d.model.setAdmissible(row, "Sn", sn);
            url = save(d, name + ".zasp");
            QVERIFY(url.isValid());
        }
        // Started again: the library file read at start, the project opened.
        MaterialDB materials;
        QVERIFY(materials.loadMatFile2(writeLibrary(name, before), true) > 0);
        auto d = reopen(&materials, Mode::Verification, url);
        QVERIFY(d);
        const AVStdRoad *av = d->av(row);
        const double krBefore = av->getDblKr();
        QVERIFY(materials.loadMatFile2(writeLibrary(name, after), true) > 0);
        const QString said = d->steps.userLibraryLoaded();

        QCOMPARE(d->layer(row)->getModule(), treated ? 18000.0 : 12000.0);
        QCOMPARE(d->layer(row)->getOwnAdmissible(), QStringList{"Sn"});
        QCOMPARE(av->getDblSn(), sn);
        QCOMPARE(treated ? av->getDblSigma6() : av->getDblEpsi6(), treated ? 1.2 : 90.0);
        QCOMPARE(av->getDblMUnB(), treated ? 13.0 : 6.0);
        if (treated)
            QCOMPARE(av->getDblKd(), 0.9);
        QCOMPARE(differences(*d, OwnRecord().with(d->layer(row), "Sn", sn)), QString());
        const QString kr =
            QString("Kr %1 → %2")
                .arg(MessageNumber::significant(krBefore, 6), MessageNumber::significant(av->getDblKr(), 6));
        // A treated layer's row shows no sig6 (σT is no criterion of the airfield): its new σ6 is taken, not said.
        QCOMPARE(said, treated
                           ? "Couche 3 (ut-r) : la couche prend : Module 20\u00a0000 → 18\u00a0000 MPa, sig6 1 → 1,2, "
                             "-1/b 12 → 13, " +
                                 kr + ", 1/Kd 0,8 → 0,9 ; valeurs saisies gardées : SN 0,9 (bibliothèque 1)."
                           : "Couche 3 (ub-r) : la couche prend : Module 14\u00a0000 → 12\u00a0000 MPa, eps6 100 → 90, "
                             "-1/b 5 → 6, " +
                                 kr + " ; valeurs saisies gardées : SN 0,35 (bibliothèque 0,4).");
        // Saved, the project holds what the row shows.
        const QStringList items = stringitems::ofFile(save(*d, name + "-after.zasp").toLocalFile());
        QCOMPARE(valueAfterNth(items, treated ? "VASigma6\n" : "VAEpsi6\n", row), treated ? "1.2" : "90");
        QCOMPARE(valueAfterNth(items, "VASn\n", row), QString::number(sn));
        // The same file again: nothing to take, nothing said.
        const double kd = av->getDblKd();
        QVERIFY(materials.loadMatFile2(writeLibrary(name, after), true) > 0);
        QCOMPARE(d->steps.userLibraryLoaded(), QString());
        QCOMPARE(av->getDblKd(), kd);
        QCOMPARE(av->getDblSn(), sn);
    }

    // The design switch asks first only where the structure holds something of the user's: the default structure of
    // the mode shown, new or read back from its file, holds nothing.
    void designSwitchLoses_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("loses");
        for (const int mode : {0, 1}) {
            const QString m = mode == 0 ? "design, " : "verification, ";
            QTest::newRow(qPrintable(m + "default")) << mode << QString() << false;
            QTest::newRow(qPrintable(m + "default read back")) << mode << "reopen" << false;
            QTest::newRow(qPrintable(m + "a thickness")) << mode << "thickness" << true;
            QTest::newRow(qPrintable(m + "a value typed")) << mode << "typed" << true;
            QTest::newRow(qPrintable(m + "the text shown typed again")) << mode << "retyped" << false;
            QTest::newRow(qPrintable(m + "a rigid bedrock")) << mode << "bedrock" << true;
            QTest::newRow(qPrintable(m + "a material")) << mode << "material" << true;
            QTest::newRow(qPrintable(m + "the static check")) << mode << "static" << false;
        }
        QTest::newRow("verification, a criterion") << 1 << "criterion" << true;
        QTest::newRow("design, the type of unbound base") << 0 << "typeFond" << true;
    }

    void designSwitchLoses()
    {
        QFETCH(int, mode);
        QFETCH(QString, edit);
        QFETCH(bool, loses);
        MaterialDB materials;
        auto d = std::make_unique<Desk>(&materials, static_cast<Mode>(mode), QUrl());
        d->create();
        QVERIFY(!d->steps.designSwitchLoses());
        if (edit == "reopen")
            d = reopen(&materials, d->mode, save(*d, "default.zasp"));
        else if (edit == "thickness")
            d->model.setThickness(0, 70.0);
        else if (edit == "typed")
            d->model.setAdmissible(1, "Sn", 0.21);
        else if (edit == "retyped")
            d->model.setAdmissible(1, "Kr", std::round(d->av(1)->getDblKr() * 100.0) / 100.0);
        else if (edit == "bedrock")
            d->model.setRigidBedrock(true);
        else if (edit == "material")
            QVERIFY(d->pick(0, "eb-bbsg2"));
        else if (edit == "static")
            d->model.setVerifStatique(true);
        else if (edit == "criterion")
            d->model.setCritere(1, 0);
        else if (edit == "typeFond")
            d->model.setTypeFond(2);
        QVERIFY(d);
        QCOMPARE(d->steps.designSwitchLoses(), loses);
        // Switched, the structure is the default one of the other mode.
        d->steps.setDesign(!d->model.modeDim());
        QVERIFY(!d->steps.designSwitchLoses());
    }

    // A new project, its traffic set on the traffic page (rows added with its buttons, none changed there), computed,
    // saved and read into a new window computes the same: every aircraft of the project, live as read back, carries
    // the wheel loads of its mass by the load rule, which a project read from its file takes (the file keeps the
    // mass, not the footprints), never the footprints the catalogue files; and every damage, the reference wheel, and
    // in rating the ACR, the PCR and the remaining lives are the ones computed before the save.
    void reopenedComputesTheSame_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("design: the new project's aircraft") << 0;
        QTest::newRow("verification: rows added in front and below") << 1;
        QTest::newRow("ACR/PCR: traffic and admissible traffic") << 2;
    }

    void reopenedComputesTheSame()
    {
        QFETCH(int, mode);
        MaterialDB materials;
        Desk d(&materials, static_cast<Mode>(mode), QUrl());
        d.create();
        ProjetAero *p = d.project.get();
        p->setPeriodeCalcul(20);
        perWeek(*p, p->getAvion(0), 60);
        if (mode == 1) {
            // "+" above the table puts the catalogue's first aircraft in front; a row's "+" copies the row below it.
            p->addLastAvion(0);
            perWeek(*p, p->getAvion(0), 25);
            p->addLastAvion(2);
            perWeek(*p, p->getAvion(2), 40);
            QCOMPARE(p->getNbAvions(), 3);
        }
        if (mode == 2) {
            p->initAvionAdmList();
            perWeek(*p, p->getAvionAdm(0), 30);
        }
        // A wheel load is the same product of mass, share and gravity computed in another order: 1e-12 of the radius.
        const auto loadsOfTheirMass = [](const ProjetAero &project) {
            for (int a = 0; a < project.getNbAvions() + project.getNbAvionsAdm(); ++a) {
                const int adm = a - project.getNbAvions();
                const Avion2 *aircraft = adm < 0 ? project.getAvion(a) : project.getAvionAdm(adm);
                for (int w = 0; w < aircraft->getNbCharges(); ++w) {
                    const Charge *wheel = aircraft->getCharge(w);
                    const double r = ruleRadius(*aircraft, *wheel);
                    if (!closeenough::within(wheel->getRx(), r, 1e-12 * r))
                        return QString("avion %1, roue %2 : rayon %3 m au lieu de %4 m")
                            .arg(a + 1)
                            .arg(w + 1)
                            .arg(wheel->getRx(), 0, 'g', 12)
                            .arg(r, 0, 'g', 12);
                }
            }
            return QString();
        };
        QCOMPARE(loadsOfTheirMass(*p), QString());
        const QList<QPair<QString, double>> live = computed(d);
        QVERIFY2(live.size() > 1, "the project is computed");

        auto back = reopen(&materials, d.mode, save(d, QString("computed-%1.zasp").arg(mode)));
        QVERIFY(back);
        QCOMPARE(loadsOfTheirMass(*back->project), QString());
        const QList<QPair<QString, double>> read = computed(*back);
        QCOMPARE(read.size(), live.size());
        // The project read back holds the inputs the live one computed with: nothing but the order of the sums could
        // part the results, 1e-12 of each.
        for (int k = 0; k < live.size(); ++k) {
            QCOMPARE(read.at(k).first, live.at(k).first);
            QCOMPARE_NEAR(read.at(k).second, live.at(k).second, 1e-12 * std::fabs(live.at(k).second),
                          qPrintable(live.at(k).first + ", relu"));
        }
    }
};

QTEST_GUILESS_MAIN(TestAeroWindowSteps)
#include "tst_aerowindowsteps.moc"
