// One action of a user on the structure of a coupled road and frost project, as a sequence of them replays it: the
// control used, the row it names (from 0), a list value and a typed text.
#pragma once

#include <QMetaType>
#include <QString>

struct StructureStep
{
    enum class Action {
        RoadInsert,     // the road "+" giving a new layer at row
        RoadRemove,     // the road "−" of row
        RoadLibrary,    // library value of row (0 "autre")
        RoadMaterial,   // the material named text of row's library
        RoadThickness,  // text typed as row's thickness
        RoadModulus,    // text typed as row's modulus
        RoadNu,         // text typed as row's Poisson ratio
        RoadInterface,  // the interface button of row
        RoadNew,        // "Nouvelle" of the road structure page ("Non" to saving first when asked)
        RoadSaveLoad,   // "Sauvegarder" of the road structure page in form value (1 the older, 2 the current), then
                        // "Charger" of that file ("Non" to saving first when asked)
        RoadAdmissible, // the admissible-values page: row's box ticked, text typed as its NE, value as its risk in
                        // tenths of a percent, then "Calcul des valeurs admissibles"
        RoadBaseCourse, // the base-course cell of row
        UserLibrary,    // "Charger" of the materials library window, user library file value
        FrostInsert,    // the frost "+" giving a new layer at row
        FrostRemove,    // the frost "−" of row
        FrostLibrary,   // frost library value of row
        FrostCategory,  // frost category value of row (index in its library)
        FrostThickness, // text typed as row's thickness on the frost page
        FrostValue,     // thermal value text typed in field value (0 ρ, 1 W, 2 λng, 3 λg) of row
        FrostZpf,       // the platform top put under row
        QpfELayer,      // row chosen on the Qpf page as the layer the automatic e is computed at
        FrostSaveLoad,  // "Sauvegarder" in both forms, then "Charger" of form value (1 the older, 2 the current)
        FrostLoadSaved, // "Charger" of the file of form value that the last FrostSaveOnly wrote
        FrostSaveOnly,  // "Sauvegarder" in both forms
        FrostNew,       // "Nouvelle" ("Non" to saving first when asked)
        PageSwitch,     // the mechanics / frost switch
        ProjectReopen,  // the project saved, then opened again
        ProjectSave,    // the window's "Enregistrer" of the project
    };

    StructureStep() = default;
    StructureStep(Action a, int r = -1, int v = -1, const QString &t = QString()) : action(a), row(r), value(v), text(t)
    {}

    // The step as a failure lists it, rows numbered from 1 as the pages number them.
    QString describe() const;
    bool onRoadPage() const { return action <= Action::RoadBaseCourse; }
    bool onFrostPage() const { return action >= Action::FrostInsert && action <= Action::FrostNew; }
    // Steps after which the frost side has handed its structure to the road side, whose notice says what changed.
    bool handsOver() const
    {
        return action == Action::FrostSaveLoad || action == Action::FrostLoadSaved || action == Action::FrostNew;
    }

    Action action = Action::PageSwitch;
    int row = -1;
    int value = -1;
    QString text;
};

Q_DECLARE_METATYPE(StructureStep)
