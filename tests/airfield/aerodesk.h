// The airfield module window's structure page as the suites drive it: the page's model on a project, the steps the
// window takes with them (AeroWindowSteps) and the session's saves and opens of its files, and one step of a session
// played the same on a live project and on the one read back from it.
#pragma once

#include "aeromaterialchoice.h"
#include "aeroownvalues.h"
#include "aerostructuremodel.h"
#include "aerowindowsteps.h"
#include "airfieldfixture.h"
#include "avion2.h"
#include "avstdroad.h"
#include "calculgrille.h"
#include "cataloguefixture.h"
#include "closeenough.h"
#include "layer.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "normallaw.h"
#include "projectfiles.h"
#include "projetaero.h"
#include "structure.h"
#include "trafic.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtNumeric>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

// A value the file keeps with six significant digits comes back within half a unit of the sixth.
constexpr double STORED = 1e-5;

enum class Mode { Design, Verification, Rating };

// One step of a session, as the page does it; played the same on a live project and on the one read back from it.
struct Action
{
    enum Kind {
        Type,
        Thickness,
        Material,
        Add,
        Remove,
        Criterion,
        DesignSwitch,
        StaticCheck,
        Bedrock,
        LibraryLoad,
        Retype,
        KcUntickTick,
        TypeFond,
        Modulus,
    };
    Kind kind = Type;
    int row = 0;
    int choice = 0;
    double value = 0.0;
    QString key;

    // A switch or button of the page, with the state it is set to.
    static Action of(Kind kind, int choice = 0)
    {
        Action a;
        a.kind = kind;
        a.choice = choice;
        return a;
    }

    QString said() const
    {
        static const char *const names[] = {"type",    "épaisseur", "matériau",     "+",          "-",
                                            "critère", "dimens.",   "statique",     "substratum", "charger",
                                            "retape",  "Kc(RseR)",  "type de fond", "module"};
        return QString("%1 %2 %3 %4 %5").arg(names[kind]).arg(row).arg(choice).arg(value).arg(key);
    }
};

// The structure page's model on a project, and the steps the module window takes with them.
struct Desk
{
    std::unique_ptr<ProjetAero> project;
    AeroStructureModel model;
    AeroWindowSteps steps;
    Mode mode;
    QUrl library;

    Desk(MaterialDB *materials, Mode m, const QUrl &userLibrary)
        : project(std::make_unique<ProjetAero>(nullptr, fixture::catalogue(), materials, fixture::kernel())), mode(m),
          library(userLibrary)
    {
        project->setIsNoseCalculated(false);
        project->setXMeshSize(0.5);
        project->setYMeshSize(0.5);
        project->setUsedWheelMaxDistance(1.0);
        model.setPcrMode(mode == Mode::Rating);
        steps.setProject(project.get());
        steps.setModel(&model);
    }

    // A project file read into a new window with the libraries in memory, as the window reads it: the session's
    // open of the module's kind of file, then the window's step; null when the file is refused.
    static std::unique_ptr<Desk> opened(MaterialDB *materials, Mode mode, const QUrl &library, const QUrl &file)
    {
        auto desk = std::make_unique<Desk>(materials, mode, library);
        int coupling = 1;
        if (ProjectFiles::openAeroFF(desk->project.get(), file, false, coupling, nullptr, mode == Mode::Rating) != 0)
            return nullptr;
        desk->steps.projectRead();
        return desk;
    }

    // The project written to a file of its own as the session saves it, head and section; an invalid address when
    // the save is refused.
    QUrl saved(const QString &path) const
    {
        QFile::remove(path);
        const QUrl url = QUrl::fromLocalFile(path);
        return ProjectFiles::saveAeroIF(project.get(), url, 1, nullptr, mode == Mode::Rating) == 0 ? url : QUrl();
    }

    // A new project, opened as the window opens it.
    void create()
    {
        project->initStructureList();
        project->initAvionList();
        project->getAvion(0)->getTrafic()->setNbMvtT(10000);
        steps.projectRead();
        if (mode == Mode::Verification)
            designSwitch(false);
    }

    Structure *design() const { return project->getStructure(project->getVerifStatique() ? 1 : 0); }
    Layer *layer(int row) const { return design()->getLayer(row); }
    int rows() const { return design()->getLayerNb(); }
    AVStdRoad *av(int row) const { return layer(row)->getAVStdRoad(); }

    // A value as its field shows it: the risk in percent.
    double held(int row, const QString &key) const
    {
        const double v = AeroOwnValues::valueOf(*av(row), key);
        return key == "R" ? v * 100.0 : v;
    }

    // The fields the row offers: the risk and Hs in rating; else the risk, the law's constant of its criterion and
    // the others.
    QStringList keys(int row) const { return model.shownKeys(av(row)->getCritere()); }

    bool pick(int row, const QString &name) { return chooseMaterial(model, row, name); }

    // The window's switches and buttons: the page's action, then the window's step.
    void designSwitch(bool on) { steps.setDesign(on); }

    void play(const Action &a)
    {
        switch (a.kind) {
        case Action::Type:
        case Action::Retype:
            model.setAdmissible(a.row, a.key, a.value);
            break;
        case Action::Thickness:
            model.setThickness(a.row, a.value);
            break;
        case Action::Material:
            model.setMaterial(a.row, a.choice);
            break;
        case Action::Add:
            steps.addLayer(a.row);
            break;
        case Action::Remove:
            // The base layer's removal asks first; the user says yes.
            if (steps.removeLayer(a.row))
                steps.removeLayerConfirmed(a.row);
            break;
        case Action::Criterion:
            model.setCritere(a.row, a.choice);
            break;
        case Action::DesignSwitch:
            designSwitch(a.choice == 1);
            break;
        case Action::StaticCheck:
            model.setVerifStatique(a.choice == 1);
            steps.updateStruct();
            break;
        case Action::Bedrock:
            model.setRigidBedrock(a.choice == 1);
            steps.updateStruct();
            break;
        case Action::LibraryLoad:
            // The library window loads the file again over the one in memory, then the module window rebinds.
            project->materialDB()->loadMatFile2(library, true);
            steps.userLibraryLoaded();
            break;
        case Action::KcUntickTick:
            model.setKcRseRBox(a.row, false);
            model.setKcRseRBox(a.row, true);
            break;
        case Action::TypeFond:
            model.setTypeFond(a.choice);
            break;
        case Action::Modulus:
            model.setModule(a.row, a.value);
            break;
        }
    }

    // The largest cumulated damage with wander of every calculated plane, as the damage page computes it.
    QList<double> damages() const
    {
        QList<double> d;
        ProjetAero *p = project.get();
        if (!p->missingAdmissibleValues().isEmpty())
            return d;
        p->createCalculsGrille();
        CalculGrille *g = p->getCalculGrille();
        g->calculateRserElem6();
        for (int a = 0; a < p->getNbAvions(); ++a)
            g->updateDommageAvionRser(a);
        g->calculateDomCumElem();
        for (int plane = 0; plane < g->getCalculatedPlans().size(); ++plane)
            d << g->getDommCumMax(true, plane);
        return d;
    }

    // Every value of the design structure the page and the calculation read, by name.
    QList<QPair<QString, QVariant>> values() const
    {
        QList<QPair<QString, QVariant>> v;
        v.append({"risque global", model.risqueGlobal()});
        v.append({"couches", rows()});
        for (int i = 0; i < rows(); ++i) {
            const Layer *l = layer(i);
            const QString at = QString("couche %1 ").arg(i + 1);
            v.append({at + "matériau", l->getBibName() + "/" + l->getMateriau()});
            v.append({at + "classe Kc(RseR)", l->getCritKcRseR()});
            v.append({at + "critère", l->getAVStdRoad()->getCritere()});
            for (const QString &key : AeroOwnValues::keys())
                v.append({at + key, AeroOwnValues::valueOf(*l->getAVStdRoad(), key)});
        }
        const QVariantList shown = model.layers();
        for (int i = 0; i < shown.size(); ++i) {
            const QVariantMap row = shown.at(i).toMap();
            for (auto it = row.cbegin(); it != row.cend(); ++it)
                v.append({QString("ligne %1 %2").arg(i + 1).arg(it.key()), it.value()});
        }
        return v;
    }
};

inline QString firstDifference(const QList<QPair<QString, QVariant>> &live, const QList<QPair<QString, QVariant>> &back)
{
    for (int i = 0; i < live.size() && i < back.size(); ++i) {
        if (live[i].first != back[i].first)
            return QString("« %1 » en direct, « %2 » relu").arg(live[i].first, back[i].first);
        const QVariant &a = live[i].second;
        const QVariant &b = back[i].second;
        bool same = a == b;
        if (!same && a.type() == QVariant::Double) {
            const double x = a.toDouble();
            same = closeenough::within(b.toDouble(), x, STORED * std::max(std::fabs(x), 1e-12));
        }
        if (!same) {
            QString text;
            QDebug(&text).noquote() << live[i].first << ":" << a << "en direct," << b << "relu";
            return text;
        }
    }
    return live.size() == back.size() ? QString() : QString("%1 valeurs, %2 relues").arg(live.size()).arg(back.size());
}

// The rows of a random suite: each structure (design, verification, rating) with the seeds 1 to `seeds`.
inline void modeAndSeedRows(quint32 seeds)
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<quint32>("seed");
    const char *const names[] = {"design", "verification", "rating"};
    for (int mode = 0; mode < 3; ++mode) {
        for (quint32 seed = 1; seed <= seeds; ++seed)
            QTest::newRow(qPrintable(QString("%1, seed %2").arg(names[mode]).arg(seed))) << mode << seed;
    }
}

// ---- What the rules give a layer, computed afresh from the layer, its structure and the libraries as they stand.

// The base course's height (m): in rating the second layer's thickness when it is bituminous, else the first's;
// elsewhere the thickness of the last of the leading bituminous layers (three at most), 0 without any.
inline double baseCourse(const Desk &d)
{
    const Structure *s = d.design();
    const auto bitum = [s](int i) {
        return i < s->getLayerNb() && s->getLayer(i)->getMatType() == QLatin1String("bitum");
    };
    if (d.mode == Mode::Rating)
        return s->getLayer(bitum(1) ? 1 : 0)->getEpaisseur();
    for (int i = 2; i >= 0; --i) {
        if (bitum(i))
            return s->getLayer(i)->getEpaisseur();
    }
    return 0.0;
}

// The material a layer names in the libraries as they now stand: in its library, of its name and type.
inline const Material *namedMaterial(const MaterialDB &db, const Layer *l)
{
    const int bib = l->getBibNum() < 1 ? -1 : db.indexOfBib(l->getBibName());
    for (int type = 0; bib >= 0 && type < db.get_nbTypes(); ++type) {
        for (int voie = 0; voie < db.get_nbVoies(); ++voie) {
            for (int i = 0; i < db.get_nbMat(type, bib, voie); ++i) {
                const Material *m = db.getMat(type, bib, voie, i);
                if (m && m->getNom() == l->getMateriau() && m->getType() == l->getMatType())
                    return m;
            }
        }
    }
    return nullptr;
}

// Sh (m) of a tensile strain from the base course's height (m): 0.01 up to 0.10 m, 0.025 from 0.15 m (0.015 for a
// layer of reinforced fatigue), linear between.
inline double shOfHeight(double hs, bool reinforced)
{
    const double top = reinforced ? 0.015 : 0.025;
    if (hs <= 0.10)
        return 0.01;
    return hs < 0.15 ? std::min(0.01 + 0.3 * (hs - 0.10), top) : top;
}

// Kr = 10^(-u b δ) with u the quantile of the risk, b = -1 / (-1/b) and δ² = SN² + (2 SH / b)²; 0 where it is no
// number (no slope, no dispersion).
inline double krOf(double r, double sh, double sn, double munb)
{
    const double u = NormalLaw::quantile(r);
    const double b = -1.0 / munb;
    const double kr = std::pow(10.0, -u * b * std::sqrt(4.0 * sh * sh / (b * b) + sn * sn));
    return std::isfinite(kr) ? kr : 0.0;
}

// The values the rules give the layer at row that holds `own` of its own (internal units: the risk a fraction), by
// key; a key no rule gives is absent. The project's risk and the values its material gives; Hs the base course's
// height; Sh from Hs for a tensile strain, else its material's; Kr from the risk, Sh, SN and -1/b it then holds.
inline QHash<QString, double> ruleValues(const Desk &d, int row, const QHash<QString, double> &own)
{
    QHash<QString, double> rule;
    const Layer *l = d.layer(row);
    const AVStdRoad *av = l->getAVStdRoad();
    rule.insert("Hs", baseCourse(d));
    if (const Material *m = namedMaterial(*d.project->materialDB(), l)) {
        rule.insert("R", AeroLayerValues::DEFAULT_RISK);
        const QStringList given{"Epsi6", "Sigma6", "A", "MUnB", "Sn", "Kd", "Sh"};
        AVStdRoad scratch;
        scratch.setDblNE(av->getDblNE());
        for (const QString &key : given)
            AeroOwnValues::setValue(scratch, key, qQNaN());
        LibraryValues::take(scratch, *m, l->getModule());
        for (const QString &key : given) {
            if (!std::isnan(AeroOwnValues::valueOf(scratch, key)))
                rule.insert(key, AeroOwnValues::valueOf(scratch, key));
        }
    }
    const auto input = [&](const QString &key) {
        return own.contains(key) ? own.value(key) : rule.value(key, AeroOwnValues::valueOf(*av, key));
    };
    if (av->getCritere() == 1)
        rule.insert("Sh", shOfHeight(input("Hs"), av->getRF() == 1));
    rule.insert("Kr", krOf(input("R"), input("Sh"), input("Sn"), input("MUnB")));
    return rule;
}
