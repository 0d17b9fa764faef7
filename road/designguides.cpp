/*
 * Serves two fixed tables of French guidance text: the bonding between pavement layers for each
 * pavement family, and the design rules for areas off the main carriageway. Both tables are built
 * once, on first use, and are only read afterwards. A caller first takes a list of names, then
 * passes a position in that list back to get the matching rows, so the order of the table entries
 * is what links the two calls. Positions outside a table give an empty result. Texts leave here as
 * the French source strings, which double as the translation keys.
 */
#include "designguides.h"

#include <QVariantMap>

namespace {

// These numbers leave through interfaceRows() under "nature", so renumbering them changes what
// callers receive. Heading is no bonding state: it marks a row that only titles the rows after it.
enum Nature { None = 0, Glissante = 1, Collee = 2, DemiCollee = 3, Heading = 4 };

struct InterfaceRow
{
    // Not unique within a family: "Fondation / PF support" occurs once as a heading and once as a
    // bonded row, so a row cannot be looked up by its text.
    const char *contact;
    int nature;
};

// One pavement family, with its rows in display order. A heading has no link to its rows other
// than coming before them, so moving a row can put it under another title.
struct Family
{
    const char *name;
    const char *section;
    // An initializer_list does not own its elements. They stay valid here because the table is
    // static, which gives the underlying arrays static lifetime too; a Family built as a local
    // variable must not be returned with its rows.
    std::initializer_list<InterfaceRow> rows;
};

// Returns the first element of the table and writes its length to count, since the pointer alone
// does not carry it.
const Family *families(int &count)
{
    // Adding or moving an entry shifts the positions that callers pass in. Changing even one
    // character of a text detaches it from its existing translation, because lookup goes by the
    // exact source string.
    static const Family all[] = {
        {QT_TRANSLATE_NOOP("DesignGuides", "Chaussées souples"),
         QT_TRANSLATE_NOOP("DesignGuides", "Section 8.3.1"),
         {{QT_TRANSLATE_NOOP("DesignGuides", "Tous matériaux"), Collee}}},
        {QT_TRANSLATE_NOOP("DesignGuides", "Chaussées bitumineuses"),
         QT_TRANSLATE_NOOP("DesignGuides", "Section 8.4.1"),
         {{QT_TRANSLATE_NOOP("DesignGuides", "Tous matériaux"), Collee}}},
        {QT_TRANSLATE_NOOP("DesignGuides", "Chaussées à assises traitées aux liants hydrauliques"),
         QT_TRANSLATE_NOOP("DesignGuides", "Section 8.5.1.3"),
         {{QT_TRANSLATE_NOOP("DesignGuides", "Surface / Base"), Heading},
          {QT_TRANSLATE_NOOP("DesignGuides", "Surface / Base en sol traité"), DemiCollee},
          {QT_TRANSLATE_NOOP("DesignGuides", "Autres cas"), Collee},
          {QT_TRANSLATE_NOOP("DesignGuides", "Base / Fondation"), Heading},
          {QT_TRANSLATE_NOOP("DesignGuides", "Base / Fondation avec gcv-chaux"), Glissante},
          {QT_TRANSLATE_NOOP("DesignGuides", "Base / Fondation avec gc-t4"), Glissante},
          {QT_TRANSLATE_NOOP("DesignGuides", "Base / Fondation avec gl"), Collee},
          {QT_TRANSLATE_NOOP("DesignGuides", "Base / Fondation avec autres"), DemiCollee},
          {QT_TRANSLATE_NOOP("DesignGuides", "Fondation / PF support"), Heading},
          {QT_TRANSLATE_NOOP("DesignGuides", "Fondation / PF support"), Collee}}},
        {QT_TRANSLATE_NOOP("DesignGuides", "Chaussées à structure mixte"),
         QT_TRANSLATE_NOOP("DesignGuides", "Section 8.6.1"),
         {{QT_TRANSLATE_NOOP("DesignGuides", "Phase 1 : jusqu'à endommagement total de la couche de fondation en mtlh"),
           Heading},
          {QT_TRANSLATE_NOOP("DesignGuides", "Bitum. / Fondation en sol traité"), DemiCollee},
          {QT_TRANSLATE_NOOP("DesignGuides", "Autres cas"), Collee},
          {QT_TRANSLATE_NOOP("DesignGuides", "Phase 2 : couche de fondation en mtlh endommagée par fatigue"), Heading},
          {QT_TRANSLATE_NOOP("DesignGuides", "Bitum. / Mtlh"), Glissante}}},
        {QT_TRANSLATE_NOOP("DesignGuides", "Chaussées à structure inverse"),
         QT_TRANSLATE_NOOP("DesignGuides", "Section 8.7.1"),
         {{QT_TRANSLATE_NOOP("DesignGuides", "Tous matériaux"), Collee}}},
        {QT_TRANSLATE_NOOP("DesignGuides", "Chaussées en béton de ciment"),
         QT_TRANSLATE_NOOP("DesignGuides", "Section 8.8.1.1"),
         {{QT_TRANSLATE_NOOP("DesignGuides", "Béton sur matériaux bitumineux"), Heading},
          {QT_TRANSLATE_NOOP("DesignGuides", "BAC / BBSG"), Glissante},
          {QT_TRANSLATE_NOOP("DesignGuides", "BAC / GB3"), DemiCollee},
          {QT_TRANSLATE_NOOP("DesignGuides", "BCg / GB3"), DemiCollee},
          {QT_TRANSLATE_NOOP("DesignGuides", "Béton sur matériaux Hydrauliques"), Heading},
          {QT_TRANSLATE_NOOP("DesignGuides", "BC ou BCg ou BAC / Bm ou MTLH ou BCR "), Glissante},
          {QT_TRANSLATE_NOOP("DesignGuides", "Béton sur couche de forme ou couche drainante"), Heading},
          {QT_TRANSLATE_NOOP("DesignGuides", "BC sur couche de forme ou couche drainante"), Collee},
          {QT_TRANSLATE_NOOP("DesignGuides", "Autres cas"), Heading},
          {QT_TRANSLATE_NOOP("DesignGuides", "Fondation / Support de chaussée"), Collee},
          {QT_TRANSLATE_NOOP("DesignGuides", "Enrobé / Béton"), Collee}}},
    };
    // Works only here, where all is still an array; on the returned pointer, sizeof would give the
    // pointer's size. With the six families above, count is 6 and valid positions are 0 to 5.
    count = int(sizeof(all) / sizeof(all[0]));
    return all;
}

// Both texts may contain line breaks, which are part of the translation key as well as of the
// layout.
struct Rule
{
    const char *parameter;
    const char *rule;
};

// Its rules point into static storage on the same terms as the rows of a Family.
struct Case
{
    const char *name;
    std::initializer_list<Rule> rules;
};

// Shared by the first three cases, so an edit here changes all of them; the fourth, "Giratoires",
// has its own CAM text.
const char *const NO_CAM_INFO = QT_TRANSLATE_NOOP("DesignGuides", "Pas d'information, cf section courante.");

// Same contract as families(): a pointer to static data, with the length in count.
const Case *cases(int &count)
{
    // The cases need not have the same number of rules: "Giratoires" has four, the others three.
    static const Case all[] = {
        {QT_TRANSLATE_NOOP("DesignGuides", "Bretelles"),
         {{QT_TRANSLATE_NOOP("DesignGuides", "TMJA"),
           QT_TRANSLATE_NOOP("DesignGuides",
                             "100% du TMJA pour l'ensemble des voies.\nConseillé.\nNF P98-086 2019, Section 1.2.2")},
          {QT_TRANSLATE_NOOP("DesignGuides", "CAM"), NO_CAM_INFO},
          {QT_TRANSLATE_NOOP("DesignGuides", "Risque"),
           QT_TRANSLATE_NOOP("DesignGuides",
                             "Risque de la section courante.\nIndicatif.\nNF P98-086 2019, Section 3.3.2.2")}}},
        {QT_TRANSLATE_NOOP("DesignGuides", "Aires de service - aires de stationnement"),
         {{QT_TRANSLATE_NOOP("DesignGuides", "TMJA"),
           QT_TRANSLATE_NOOP("DesignGuides", "Entre 5 et 10 % du trafic poids-lourds de la section "
                                             "courante.\nInformatif.\nNF P98-086 2019, Section 1.2.2")},
          {QT_TRANSLATE_NOOP("DesignGuides", "CAM"), NO_CAM_INFO},
          {QT_TRANSLATE_NOOP("DesignGuides", "Risque"),
           QT_TRANSLATE_NOOP("DesignGuides",
                             "Entre 5 et 30 % :\n- en respectant le même esprit que pour la section courante.\n- en "
                             "intégrant les contraintes, notamment les différents services.\nNF P98-086 2019, Section "
                             "3.3.2.3")}}},
        {QT_TRANSLATE_NOOP("DesignGuides", "Bandes d'arrêt d'urgence"),
         {{QT_TRANSLATE_NOOP("DesignGuides", "TMJA"),
           QT_TRANSLATE_NOOP("DesignGuides", "4 à 12 mois du trafic cumulé de la section courante.\nInformatif.\nNF "
                                             "P98-086 2019, Section 1.2.2")},
          {QT_TRANSLATE_NOOP("DesignGuides", "CAM"), NO_CAM_INFO},
          {QT_TRANSLATE_NOOP("DesignGuides", "Risque"),
           QT_TRANSLATE_NOOP("DesignGuides", "Entre 5 et 30%.\nIndicatif.\nNF P98-086 2019, Section 3.3.2.4")}}},
        {QT_TRANSLATE_NOOP("DesignGuides", "Giratoires"),
         {{QT_TRANSLATE_NOOP("DesignGuides", "TMJA"),
           QT_TRANSLATE_NOOP("DesignGuides",
                             "Demi-somme des trafics entrants si valeur supérieure au trafic\nde la voie entrante la "
                             "plus chargée.\nSinon, trafic de la voie entrante la plus chargée.\nInformatif.\nNF "
                             "P98-086 2019, Section 1.2.2")},
          {QT_TRANSLATE_NOOP("DesignGuides", "CAM"),
           QT_TRANSLATE_NOOP("DesignGuides", "CAM de la section courante.\nNF P98-086 2019, Section 2.4")},
          {QT_TRANSLATE_NOOP("DesignGuides", "Risque"),
           QT_TRANSLATE_NOOP("DesignGuides", "5% au maximum.\nIndicatif.\nNF P98-086 2019, Section 3.3.2.5")},
          {QT_TRANSLATE_NOOP("DesignGuides", "Augmentation\ndes\népaisseurs"),
           QT_TRANSLATE_NOOP(
               "DesignGuides",
               "Matériaux d'assise / coeff. d'augmentation des épaisseurs :\n- Matériaux bitumineux / "
               "15% des couches d'assise\n- Sols et sables traités aux liants hydrauliques / 15% des "
               "couches d'assise\n- Graves traitées aux liants hydrauliques / 10% des couches d'assise\n- "
               "Bétons / 10% de la couche de base\nNF P98-086 2019, Section 2.4")}}},
    };
    count = int(sizeof(all) / sizeof(all[0]));
    return all;
}

// Gives the source text, not a translation: QT_TRANSLATE_NOOP only marks the literal for
// extraction and leaves it unchanged.
QString natureText(int nature)
{
    switch (nature) {
    case Glissante:
        return QStringLiteral(QT_TRANSLATE_NOOP("DesignGuides", "Glissante"));
    case Collee:
        return QStringLiteral(QT_TRANSLATE_NOOP("DesignGuides", "Collée"));
    case DemiCollee:
        return QStringLiteral(QT_TRANSLATE_NOOP("DesignGuides", "1/2 Collée"));
    // Headings end up here, so their rows carry an empty natureText.
    default:
        return QString();
    }
}

} // namespace

// The position of a name in this list is the argument that interfaceRows() and
// interfaceReference() expect.
QStringList DesignGuides::interfaceFamilies()
{
    int n = 0;
    const Family *f = families(n);
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString::fromUtf8(f[i].name);
    return out;
}

// Flattens one family into maps, keeping the table order so that each heading stays ahead of its
// rows.
QVariantList DesignGuides::interfaceRows(int family)
{
    int n = 0;
    const Family *f = families(n);
    QVariantList out;
    // Must come before f[family] is read, as the index comes from the caller; -1, for instance,
    // yields an empty list.
    if (family < 0 || family >= n)
        return out;
    for (const InterfaceRow &r : f[family].rows) {
        QVariantMap m;
        m.insert("contact", QString::fromUtf8(r.contact));
        m.insert("nature", r.nature);
        m.insert("natureText", natureText(r.nature));
        // False for headings only. In the third family, three of the ten rows are headings, which
        // leaves seven active.
        m.insert("active", r.nature != Heading);
        out << m;
    }
    return out;
}

QString DesignGuides::interfaceReference(int family)
{
    int n = 0;
    const Family *f = families(n);
    // The bounds are tested before the table is indexed, and a position out of range gives an
    // empty string.
    return family >= 0 && family < n ? QString::fromUtf8(f[family].section) : QString();
}

// Names in table order; the position of each is the index for offCarriagewayRows().
QStringList DesignGuides::offCarriagewayCases()
{
    int n = 0;
    const Case *c = cases(n);
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString::fromUtf8(c[i].name);
    return out;
}

// Works like interfaceRows(), but on the cases: an unknown index gives an empty list, and there
// are no headings to tell apart.
QVariantList DesignGuides::offCarriagewayRows(int index)
{
    int n = 0;
    const Case *c = cases(n);
    QVariantList out;
    if (index < 0 || index >= n)
        return out;
    for (const Rule &r : c[index].rules) {
        QVariantMap m;
        // fromUtf8 is needed because the table holds plain char strings with accented letters.
        m.insert("parameter", QString::fromUtf8(r.parameter));
        m.insert("rule", QString::fromUtf8(r.rule));
        out << m;
    }
    return out;
}
