/*
 * Turns a step of a sequence into one line of text for failure reports. A fixed phrase for the
 * action comes first, then the row, value and typed text, each left out when the step does not
 * carry it.
 */
#include "structurestep.h"

namespace {

// Phrases for actions on a row end in "row", so that the caller can append the number directly.
QString actionName(StructureStep::Action a)
{
    using A = StructureStep::Action;
    // With no default case, a compiler that checks enum switches can warn when an action is added
    // without a phrase.
    switch (a) {
    case A::RoadInsert:
        return QStringLiteral("road + giving row");
    case A::RoadRemove:
        return QStringLiteral("road − of row");
    case A::RoadLibrary:
        return QStringLiteral("road library of row");
    case A::RoadMaterial:
        return QStringLiteral("road material of row");
    case A::RoadThickness:
        return QStringLiteral("road thickness of row");
    case A::RoadModulus:
        return QStringLiteral("road modulus of row");
    case A::RoadNu:
        return QStringLiteral("road ν of row");
    case A::RoadInterface:
        return QStringLiteral("road interface of row");
    case A::RoadNew:
        return QStringLiteral("road Nouvelle");
    case A::RoadSaveLoad:
        return QStringLiteral("road Sauvegarder then Charger");
    case A::RoadAdmissible:
        return QStringLiteral("admissible value ticked and calculated on row");
    case A::RoadBaseCourse:
        return QStringLiteral("road base-course mark of row");
    case A::UserLibrary:
        return QStringLiteral("user library Charger");
    case A::FrostInsert:
        return QStringLiteral("frost + giving row");
    case A::FrostRemove:
        return QStringLiteral("frost − of row");
    case A::FrostLibrary:
        return QStringLiteral("frost library of row");
    case A::FrostCategory:
        return QStringLiteral("frost category of row");
    case A::FrostThickness:
        return QStringLiteral("frost thickness of row");
    case A::FrostValue:
        return QStringLiteral("frost thermal value of row");
    case A::FrostZpf:
        return QStringLiteral("frost Zpf under row");
    case A::QpfELayer:
        return QStringLiteral("Qpf automatic e at row");
    case A::FrostSaveLoad:
        return QStringLiteral("frost Sauvegarder (both forms) then Charger");
    case A::FrostLoadSaved:
        return QStringLiteral("frost Charger of the file saved earlier");
    case A::FrostSaveOnly:
        return QStringLiteral("frost Sauvegarder (both forms)");
    case A::FrostNew:
        return QStringLiteral("frost Nouvelle");
    case A::PageSwitch:
        return QStringLiteral("page switch");
    case A::ProjectReopen:
        return QStringLiteral("project save and re-open");
    case A::ProjectSave:
        return QStringLiteral("project save");
    }
    // Reached only by a value that matches no enumerator.
    return QString();
}

} // namespace

// For example, RoadInsert at row 2 gives "road + giving row 3 (position 2)", and FrostLibrary with
// row 0 and value 1 gives "frost library of row 1 value 1". Only the row is shifted to count from
// 1; the value is printed as the step holds it.
QString StructureStep::describe() const
{
    QString out = actionName(action);
    if (row >= 0)
        out += QStringLiteral(" %1").arg(row + 1);
    // A "+" names the row of the new layer; the position is the argument of the call.
    if (row >= 0 && (action == Action::RoadInsert || action == Action::FrostInsert))
        out += QStringLiteral(" (position %1)").arg(row);
    // Zero is a real choice, such as the first entry of a list, so only negative values count as
    // absent.
    if (value >= 0)
        out += QStringLiteral(" value %1").arg(value);
    // The quotes keep typed text apart from the numbers before it and make leading or trailing
    // spaces visible.
    if (!text.isEmpty())
        out += QStringLiteral(" \"%1\"").arg(text);
    return out;
}
