// The "edited" state of each side of the road design window (StructureCoupling::roadEdited / frostEdited), on which
// the structure pages decide whether to ask before a replacement: set by a real change only, cleared by a project
// read, whether the sides share one structure, each have their own, or one side has no project.
#include "coupleddesk.h"
#include "frostproject.h"
#include "layer.h"
#include "layerlimits.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

class tst_EditedState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameValueTypedAgain_data();
    void sameValueTypedAgain();
    void projectReopenedOverEdits_data();
    void projectReopenedOverEdits();

private:
    QTemporaryDir m_work;
};

Q_DECLARE_METATYPE(CoupledDesk::Setup)

namespace {
// One way of typing a cell's value as the page shows it (with the French pages' decimal comma), or in another
// spelling of the same number: the other decimal mark.
QString otherSpelling(const QString &shown)
{
    return shown.contains(QLatin1Char(',')) ? QString(shown).replace(QLatin1Char(','), QLatin1Char('.'))
                                            : shown + QStringLiteral(".0");
}

QString flags(const StructureCoupling &c)
{
    return QStringLiteral("road %1, frost %2")
        .arg(c.roadEdited() ? QStringLiteral("edited") : QStringLiteral("not edited"),
             c.frostEdited() ? QStringLiteral("edited") : QStringLiteral("not edited"));
}

Layer *frostLayer(CoupledDesk &desk, int row)
{
    return desk.frostProject()->getStructure()->getLayer(row);
}
} // namespace

void tst_EditedState::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY(QDir::setCurrent(m_work.path()));
}

// Each cell of both structure pages given the value it holds again, as its text shows it and in another spelling of
// the same number, on every arrangement of the sides: nothing changed, nothing to save.
void tst_EditedState::sameValueTypedAgain_data()
{
    QTest::addColumn<CoupledDesk::Setup>("setup");
    QTest::addColumn<QString>("cell");
    const struct
    {
        const char *name;
        CoupledDesk::Setup setup;
        QStringList cells;
    } setups[] = {
        {"coupled",
         CoupledDesk::Setup::Coupled,
         {"thickness", "modulus", "nu", "thicknessG", "ro", "w", "ldang", "ldag"}},
        {"uncoupled",
         CoupledDesk::Setup::Uncoupled,
         {"thickness", "modulus", "nu", "thicknessG", "ro", "w", "ldang", "ldag"}},
        {"road alone", CoupledDesk::Setup::RoadAlone, {"thickness", "modulus", "nu"}},
        {"frost alone", CoupledDesk::Setup::FrostAlone, {"thicknessG", "ro", "w", "ldang", "ldag"}},
    };
    for (const auto &s : setups)
        for (const QString &cell : s.cells)
            QTest::addRow("%s %s", s.name, qPrintable(cell)) << s.setup << cell;
}

void tst_EditedState::sameValueTypedAgain()
{
    QFETCH(CoupledDesk::Setup, setup);
    QFETCH(QString, cell);
    QTemporaryDir dir;
    CoupledDesk desk(dir.path(), setup);
    StructureCoupling &coupling = desk.coupling();
    QVERIFY2(!coupling.roadEdited() && !coupling.frostEdited(), qPrintable(flags(coupling)));
    const int row = 1;
    // The road cells take the text typed; the frost cells the number their field read from it.
    std::function<QString(const QString &)> type;
    QString shown;
    if (cell == QLatin1String("thickness") || cell == QLatin1String("modulus") || cell == QLatin1String("nu")) {
        const Layer *l = desk.structure()->getLayer(row);
        RoadStructureModel &m = desk.roadModel();
        if (cell == QLatin1String("thickness")) {
            shown = LayerLimits::pageText(LayerLimits::Thickness, l->getEpaisseur());
            type = [&](const QString &t) { return m.setThickness(row, t); };
        } else if (cell == QLatin1String("modulus")) {
            shown = LayerLimits::pageText(LayerLimits::Modulus, l->getModule());
            type = [&](const QString &t) { return m.setModulus(row, t); };
        } else {
            shown = LayerLimits::pageText(LayerLimits::Nu, l->getNu());
            type = [&](const QString &t) { return m.setNu(row, t); };
        }
    } else {
        const Layer *l = frostLayer(desk, row);
        FrostStructureModel &m = desk.frostModel();
        const QMap<QString, std::pair<LayerLimits::Quantity, double>> values = {
            {QStringLiteral("thicknessG"), {LayerLimits::Thickness, l->getEpaisseur()}},
            {QStringLiteral("ro"), {LayerLimits::Density, l->getRo()}},
            {QStringLiteral("w"), {LayerLimits::WaterContent, l->getW()}},
            {QStringLiteral("ldang"), {LayerLimits::UnfrozenConductivity, l->getLdang()}},
            {QStringLiteral("ldag"), {LayerLimits::FrozenConductivity, l->getLdag()}}};
        QVERIFY(values.contains(cell));
        const auto [quantity, value] = values.value(cell);
        shown = LayerLimits::pageText(quantity, value);
        type = [&, quantity = quantity](const QString &t) {
            double typed = 0.0;
            const QString refusal = LayerLimits::typedRefusal(quantity, t, typed);
            if (!refusal.isEmpty())
                return refusal;
            if (cell == QLatin1String("thicknessG"))
                m.setThickness(row, typed);
            else
                m.setValue(row, cell, typed);
            return QString();
        };
    }
    QVERIFY2(!shown.isEmpty(), qPrintable(cell));
    for (const QString &typed : {shown, otherSpelling(shown)}) {
        const QString refusal = type(typed);
        QVERIFY2(refusal.isEmpty(), qPrintable(typed + QStringLiteral(": ") + refusal));
        QVERIFY2(!coupling.roadEdited() && !coupling.frostEdited(),
                 qPrintable(QStringLiteral("\"%1\" typed over %2: %3").arg(typed, shown, flags(coupling))));
    }
}

// A project saved, edited on one side, then opened again (the drawer's "Charger" once the user agreed): the file
// holds what both sides show, coupled or each on its own structure, so neither has anything left to save.
void tst_EditedState::projectReopenedOverEdits_data()
{
    QTest::addColumn<CoupledDesk::Setup>("setup");
    QTest::addColumn<bool>("frostSide");
    QTest::newRow("coupled, road edit") << CoupledDesk::Setup::Coupled << false;
    QTest::newRow("coupled, frost edit") << CoupledDesk::Setup::Coupled << true;
    QTest::newRow("uncoupled, road edit") << CoupledDesk::Setup::Uncoupled << false;
    QTest::newRow("uncoupled, frost edit") << CoupledDesk::Setup::Uncoupled << true;
}

void tst_EditedState::projectReopenedOverEdits()
{
    QFETCH(CoupledDesk::Setup, setup);
    QFETCH(bool, frostSide);
    QTemporaryDir dir;
    CoupledDesk desk(dir.path(), setup);
    StructureCoupling &coupling = desk.coupling();
    const bool coupled = setup == CoupledDesk::Setup::Coupled;
    const auto edit = [&](double metres) {
        if (frostSide)
            desk.frostModel().setThickness(0, metres);
        else
            QCOMPARE(desk.roadModel().setThickness(0, QString::number(metres)), QString());
    };
    edit(0.09);
    // The edit is its side's; coupled, both sides show the one structure.
    QCOMPARE(coupling.roadEdited(), !frostSide || coupled);
    QCOMPARE(coupling.frostEdited(), frostSide || coupled);
    const QString saved = desk.save();
    QVERIFY2(saved.isEmpty(), qPrintable(saved));
    QVERIFY2(!coupling.roadEdited() && !coupling.frostEdited(),
             qPrintable(QStringLiteral("saved: ") + flags(coupling)));
    edit(0.11);
    QVERIFY2(coupling.roadEdited() || coupling.frostEdited(), "edited again");
    QCOMPARE(coupling.openProject(desk.projectUrl(), 1), 0);
    QCOMPARE(desk.session().getCouplingMG(), coupled ? 1 : 0);
    QVERIFY2(!coupling.roadEdited() && !coupling.frostEdited(),
             qPrintable(QStringLiteral("opened over the edit: ") + flags(coupling)));
    // What was read is the saved thickness, on the side edited.
    const Layer *l = frostSide ? frostLayer(desk, 0) : desk.structure()->getLayer(0);
    QCOMPARE(l->getEpaisseur(), 0.09);
}

QTEST_GUILESS_MAIN(tst_EditedState)
#include "tst_editedstate.moc"
