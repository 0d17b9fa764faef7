/*
 * Runs the guide that leads a user through linked selectors to a CAM coefficient or a risk. It
 * keeps one code per selector, builds the lists that fit the codes held and passes the codes to a
 * CalculationCAMRisk object, whose result it shows. choose() stores an index, resets the selectors
 * that depend on it, recalculates and emits changed(), after which selectors(), note() and
 * resultText() give the new state. An entry's position in its list is the code used in the lookup
 * tables, so lists and tables have to be changed together.
 */
#include "camriskguide.h"

#include "messagenumber.h"

#include <QVariantMap>

#include <cmath>

namespace {

// Decodes UTF-8 because many texts have accents. QT_TRANSLATE_NOOP only marks a text for
// extraction, so the lists hold the source texts; changing one here also breaks its match with
// existing translations.
QStringList list(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// The order gives the standard codes 0 to 3 that CalculationCAMRisk switches on. The list is built
// once and serves both modes.
const QStringList &normes()
{
    static const QStringList l =
        list({QT_TRANSLATE_NOOP("CamRiskGuide", "NF P98-086 2019"),
              QT_TRANSLATE_NOOP("CamRiskGuide", "NF P98-086 2011"), QT_TRANSLATE_NOOP("CamRiskGuide", "Catalogue 1998"),
              QT_TRANSLATE_NOOP("CamRiskGuide", "Guide mirt-dolve 94")});
    return l;
}

// Five entries for the five columns of the 2019 SERVICE and 2011 RURAL tables.
QStringList nf2019Classes()
{
    return list({QT_TRANSLATE_NOOP("CamRiskGuide", "T5 / [1, 25["), QT_TRANSLATE_NOOP("CamRiskGuide", "T4 / [25, 50["),
                 QT_TRANSLATE_NOOP("CamRiskGuide", "T3- / [50, 85["),
                 QT_TRANSLATE_NOOP("CamRiskGuide", "T3+ / [85, 150["),
                 QT_TRANSLATE_NOOP("CamRiskGuide", "T2, T1, T0 / [150, 2000[")});
}

// Eight entries for the eight columns of the risk rows shared by the 2011 and 2019 standards.
QStringList riskNfClasses()
{
    return list(
        {QT_TRANSLATE_NOOP("CamRiskGuide", "T5 / [1,25["), QT_TRANSLATE_NOOP("CamRiskGuide", "T4 / [25, 50["),
         QT_TRANSLATE_NOOP("CamRiskGuide", "T3 / [50,150["), QT_TRANSLATE_NOOP("CamRiskGuide", "T2 / [150,300["),
         QT_TRANSLATE_NOOP("CamRiskGuide", "T1 / [300,750["), QT_TRANSLATE_NOOP("CamRiskGuide", "T0 / [750,2000["),
         QT_TRANSLATE_NOOP("CamRiskGuide", "TS / [2000,5000["), QT_TRANSLATE_NOOP("CamRiskGuide", "TEX / > 5000")});
}

// Positions matter beyond the label: in CAM mode index 2 brings in the class selector and a fourth
// material, and in risk mode index 1 is the lane whose risk the user may adjust.
QStringList urbanLanes2019()
{
    return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Zones résidentielles"),
                 QT_TRANSLATE_NOOP("CamRiskGuide", "Avenues, boulevards urbains"),
                 QT_TRANSLATE_NOOP("CamRiskGuide", "Voies principales à trafic lourd")});
}

// These positions are the rows of the 2011 urban CAM table and the entries of the 2011 urban
// risks.
QStringList urbanLanes2011()
{
    return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Voie de desserte"),
                 QT_TRANSLATE_NOOP("CamRiskGuide", "Voie de distribution"),
                 QT_TRANSLATE_NOOP("CamRiskGuide", "Voie principale à trafic lourd")});
}

QStringList vrsLanes()
{
    return list({QT_TRANSLATE_NOOP("CamRiskGuide", "VRS"), QT_TRANSLATE_NOOP("CamRiskGuide", "VRNS")});
}

QStringList mbMtlh()
{
    return list({QT_TRANSLATE_NOOP("CamRiskGuide", "MB"), QT_TRANSLATE_NOOP("CamRiskGuide", "MTLH")});
}

// Also serves the 1994 risk guide. The third entry leads to the fixed risks that the lookups
// handle before choosing a row.
QStringList concreteLayers2011()
{
    return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Couche de base / roulement"),
                 QT_TRANSLATE_NOOP("CamRiskGuide", "Couche de fondation sauf BAC et BCg"),
                 QT_TRANSLATE_NOOP("CamRiskGuide", "Couche de fondation pour BAC et BCg")});
}

// Both variants have the same seven classes in the same order and differ only in the traffic
// ranges shown, so the risk table needs no lane: index 1 is TC3 in either case.
QStringList tcClasses(bool vrs)
{
    if (vrs)
        return list(
            {QT_TRANSLATE_NOOP("CamRiskGuide", "TC2 / [0.5,1["), QT_TRANSLATE_NOOP("CamRiskGuide", "TC3 / [1,3["),
             QT_TRANSLATE_NOOP("CamRiskGuide", "TC4 / [3,6["), QT_TRANSLATE_NOOP("CamRiskGuide", "TC5 / [6,14["),
             QT_TRANSLATE_NOOP("CamRiskGuide", "TC6 / [14,38["), QT_TRANSLATE_NOOP("CamRiskGuide", "TC7 / [38,94["),
             QT_TRANSLATE_NOOP("CamRiskGuide", "TC8 / > 94")});
    return list(
        {QT_TRANSLATE_NOOP("CamRiskGuide", "TC2 / [0.2,0.5["), QT_TRANSLATE_NOOP("CamRiskGuide", "TC3 / [0.5,1.5["),
         QT_TRANSLATE_NOOP("CamRiskGuide", "TC4 / [1.5,2.5["), QT_TRANSLATE_NOOP("CamRiskGuide", "TC5 / [2.5,6.5["),
         QT_TRANSLATE_NOOP("CamRiskGuide", "TC6 / [6.5,17.5["), QT_TRANSLATE_NOOP("CamRiskGuide", "TC7 / [17.5,43.5["),
         QT_TRANSLATE_NOOP("CamRiskGuide", "TC8 / > 43.5")});
}

} // namespace

// Calculates once so that a result is available before the first choice.
CamRiskGuide::CamRiskGuide(QObject *parent) : QObject(parent)
{
    recalculate();
}

// An unknown mode or the mode already set is ignored, so the choices survive a repeated call. A
// real change resets every code because the same index stands for other entries in the other mode.
void CamRiskGuide::setMode(int mode)
{
    if (mode == m_mode || (mode != Cam && mode != Risk))
        return;
    m_mode = mode;
    m_norme = m_type = m_voie = m_structure = m_material = m_class = 0;
    recalculate();
}

// Returns an empty list for a selector that does not apply to the current choices, and selectors()
// then leaves it out. The answer depends on the codes held, so these must be up to date before the
// call.
QStringList CamRiskGuide::items(const QString &key) const
{
    if (key == QLatin1String("norme"))
        return normes();
    if (m_mode == Cam) {
        switch (m_norme) {
        case 0:
            if (key == QLatin1String("type"))
                return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Chaussées de transit"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Chaussées à caractère de desserte"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Chaussées urbaines")});
            if (key == QLatin1String("voie") && m_type == 2)
                return urbanLanes2019();
            // The same condition as the branch of camNf2019 that reads the class. If the two drift
            // apart, a class is offered that has no effect, or one is used that the user cannot
            // choose.
            if (key == QLatin1String("classtrafic") && (m_type == 1 || (m_type == 2 && m_voie == 2)))
                return nf2019Classes();
            if (key == QLatin1String("material")) {
                // With the class table there are four materials, elsewhere three. Granular
                // materials are therefore at index 3 in this list and at index 2 in the next one,
                // so an index must not be carried from one to the other.
                if (m_type == 1 || (m_type == 2 && m_voie == 2))
                    return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Matériaux bitumineux"),
                                 QT_TRANSLATE_NOOP("CamRiskGuide", "Mgtlh et bétons de ciment"),
                                 QT_TRANSLATE_NOOP("CamRiskGuide", "Sols traités"),
                                 QT_TRANSLATE_NOOP("CamRiskGuide", "Pf, GNT")});
                return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Matériaux bitumineux"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Mtlh et bétons de ciment"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Pf, GNT")});
            }
            return {};
        case 1:
            if (key == QLatin1String("type"))
                return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Milieu péri-urbain et rase campagne"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Milieu urbain")});
            if (key == QLatin1String("voie"))
                return m_type == 0 ? list({QT_TRANSLATE_NOOP("CamRiskGuide", "Non autoroutier"),
                                           QT_TRANSLATE_NOOP("CamRiskGuide", "Autoroutier")})
                                   : urbanLanes2011();
            // Third entry differs by site: the third column of the urban table is for roundabouts,
            // the third row or entry of the other tables for granular materials and soil.
            if (key == QLatin1String("material"))
                return m_type == 0 ? list({QT_TRANSLATE_NOOP("CamRiskGuide", "Bitumineux"),
                                           QT_TRANSLATE_NOOP("CamRiskGuide", "Mtlh et bétons"),
                                           QT_TRANSLATE_NOOP("CamRiskGuide", "Gnt et sol")})
                                   : list({QT_TRANSLATE_NOOP("CamRiskGuide", "Bitumineux"),
                                           QT_TRANSLATE_NOOP("CamRiskGuide", "Mtlh et bétons"),
                                           QT_TRANSLATE_NOOP("CamRiskGuide", "Giratoire")});
            // The motorway CAM depends on the material alone, so a single class entry is shown for
            // information. In town the class is not read and the selector is left out.
            if (key == QLatin1String("classtrafic") && m_type == 0)
                return m_voie == 0 ? nf2019Classes()
                                   : list({QT_TRANSLATE_NOOP("CamRiskGuide", "T2 à TEX / [150, 7000[")});
            return {};
        case 2:
            if (key == QLatin1String("type"))
                return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Structures"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Plateforme support")});
            // Offered for platforms too, although their CAM is the same for both lanes: there the
            // lane only changes the traffic ranges in the class labels.
            if (key == QLatin1String("voie"))
                return vrsLanes();
            if (key == QLatin1String("structure") && m_type == 0)
                return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Structures bitumineuses et inverses"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Structures Gnt/Gnt"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Structures mixtes"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Structures semi-rigides et béton")});
            // Three classes where the risk guide has seven: the last groups everything above TC3,
            // matching the three platform values.
            if (key == QLatin1String("classtrafic") && m_type == 1)
                return m_voie == 0 ? list({QT_TRANSLATE_NOOP("CamRiskGuide", "TC2 / [0.5, 1["),
                                           QT_TRANSLATE_NOOP("CamRiskGuide", "TC3 / [1, 3["),
                                           QT_TRANSLATE_NOOP("CamRiskGuide", ">TC3 / [3, 94[")})
                                   : list({QT_TRANSLATE_NOOP("CamRiskGuide", "TC2 / [0.2, 0.5["),
                                           QT_TRANSLATE_NOOP("CamRiskGuide", "TC3 / [0.5, 1.5["),
                                           QT_TRANSLATE_NOOP("CamRiskGuide", ">TC3 / [1.5, 43.5[")});
            return {};
        // Any other standard code shows the 1994 lists, in line with the default branch of
        // calculateCAM.
        default:
            if (key == QLatin1String("type"))
                return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Trafics faibles"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Trafics moyens et forts")});
            if (key == QLatin1String("classtrafic") && m_type == 0)
                return list({QT_TRANSLATE_NOOP("CamRiskGuide", "T5 / [0, 25["),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "T4 / [25, 50["),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "T3- / [50, 85["),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "T3+ / [85, 150[")});
            // Six entries in the order of MEDIUM_HIGH: index 3, materials treated with hydraulic
            // binders, gives 1.3.
            if (key == QLatin1String("material") && m_type == 1)
                return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Matériaux Bitumineux H < 20cm (*)"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Matériaux Bitumineux H > 20cm (*)"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Matériaux Bitumineux, structures mixtes et inverses"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Matériaux Traités aux Liants Hydrauliques"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Béton"),
                             QT_TRANSLATE_NOOP("CamRiskGuide", "Matériaux Granulaires (sol, gnt)")});
            return {};
        }
    }
    // Risk guide.
    switch (m_norme) {
    case 0:
        if (key == QLatin1String("type"))
            return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Section courante"),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "Chaussées urbaines")});
        // The urban risk depends on the lane alone, so structure, material and class have no list
        // here.
        if (m_type == 1)
            return key == QLatin1String("voie") ? urbanLanes2019() : QStringList();
        if (key == QLatin1String("structure"))
            return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Structures bitumineuses et semi-rigides"),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "Structures inverses"),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "Structures mixtes"),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "Structures en béton")});
        // For concrete structures the choice is the layer and no longer the material. Index 2
        // exists only in that case, which is why a new structure has to reset the material.
        if (key == QLatin1String("material"))
            return m_structure == 3 ? list({QT_TRANSLATE_NOOP("CamRiskGuide", "Base - roulement"),
                                            QT_TRANSLATE_NOOP("CamRiskGuide", "Fondation sauf BAC et BCg"),
                                            QT_TRANSLATE_NOOP("CamRiskGuide", "Fondation pour BAC et BCg")})
                                    : mbMtlh();
        if (key == QLatin1String("classtrafic"))
            return riskNfClasses();
        return {};
    case 1:
        if (key == QLatin1String("type"))
            return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Milieu péri urbain et rase campagne"),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "Milieu urbain")});
        if (m_type == 1)
            return key == QLatin1String("voie") ? urbanLanes2011() : QStringList();
        if (key == QLatin1String("structure"))
            return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Structures bitumineuses épaisses et semi-rigides"),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "Structures inverses"),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "Structures mixtes"),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "Structures en béton")});
        if (key == QLatin1String("material"))
            return m_structure == 3 ? concreteLayers2011() : mbMtlh();
        // The risk of this foundation layer is 50 for all traffic, so the classes shrink to one
        // entry. The 2019 lists keep all eight classes for the same layer, with the same 50
        // whichever is chosen.
        if (key == QLatin1String("classtrafic"))
            return m_structure == 3 && m_material == 2
                       ? list({QT_TRANSLATE_NOOP("CamRiskGuide", "T5 à TEX / [0,7000[")})
                       : riskNfClasses();
        return {};
    // No site or structure list, as riskCatalogue1998 does not read those codes. The lane is
    // offered for the class ranges it selects.
    case 2:
        if (key == QLatin1String("voie"))
            return vrsLanes();
        if (key == QLatin1String("material"))
            return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Matériaux bitumineux"),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "Matériaux hydrauliques et bétons"),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "Fondation des structures mixtes")});
        if (key == QLatin1String("classtrafic"))
            return tcClasses(m_voie == 0);
        return {};
    // The classes begin at T3, so index 0 is not the class it stands for in riskNfClasses().
    default:
        if (key == QLatin1String("classtrafic"))
            return list({QT_TRANSLATE_NOOP("CamRiskGuide", "T3 / [50,150["),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "T2 / [150,300["),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "T1 / [300,750["),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "T0 / [750,2000[")});
        if (key == QLatin1String("structure"))
            return list({QT_TRANSLATE_NOOP("CamRiskGuide", "Structures usuelles"),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "Structures inverses"),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "Structures mixtes"),
                         QT_TRANSLATE_NOOP("CamRiskGuide", "Structures en béton")});
        if (key == QLatin1String("material"))
            return m_structure == 3 ? concreteLayers2011() : mbMtlh();
        return {};
    }
}

QString CamRiskGuide::classLabel() const
{
    if (m_norme == 2)
        return m_voie == 0 ? QStringLiteral(QT_TRANSLATE_NOOP("CamRiskGuide", "Classe de trafic / VRS"))
                           : QStringLiteral(QT_TRANSLATE_NOOP("CamRiskGuide", "Classe de trafic / VRNS"));
    // Standard 2 has already returned, so in both modes the MJA label goes to the 1994 guide and
    // the TMJA label to the 2011 and 2019 standards.
    const bool mja = m_mode == Cam ? m_norme == 3 : m_norme > 1;
    return mja ? QStringLiteral(QT_TRANSLATE_NOOP("CamRiskGuide", "Classe de trafic / MJA :"))
               : QStringLiteral(QT_TRANSLATE_NOOP("CamRiskGuide", "Classe de trafic / TMJA :"));
}

// Each entry carries the key to hand back to choose(), and the code held as its index, so a view
// can be rebuilt from this list alone with the right item selected.
QVariantList CamRiskGuide::selectors() const
{
    // The order of the windows: standard, site, lanes, then (CAM) materials, structures, classes or (risk) structures,
    // materials, classes.
    const QStringList order = m_mode == Cam
                                  ? QStringList{"norme", "type", "voie", "material", "structure", "classtrafic"}
                                  : QStringList{"norme", "type", "voie", "structure", "material", "classtrafic"};
    QVariantList out;
    for (const QString &key : order) {
        const QStringList entries = items(key);
        // A selector left out still has its code, which recalculate() passes on like the others.
        if (entries.isEmpty())
            continue;
        QString label;
        if (key == QLatin1String("norme"))
            label = QStringLiteral(QT_TRANSLATE_NOOP("CamRiskGuide", "Norme :"));
        else if (key == QLatin1String("type"))
            label = QStringLiteral(QT_TRANSLATE_NOOP("CamRiskGuide", "Site :"));
        else if (key == QLatin1String("voie"))
            label = QStringLiteral(QT_TRANSLATE_NOOP("CamRiskGuide", "Types de voie :"));
        else if (key == QLatin1String("structure"))
            label = QStringLiteral(QT_TRANSLATE_NOOP("CamRiskGuide", "Structures :"));
        else if (key == QLatin1String("material"))
            label = m_mode == Cam ? QStringLiteral(QT_TRANSLATE_NOOP("CamRiskGuide", "Matériau :"))
                                  : QStringLiteral(QT_TRANSLATE_NOOP("CamRiskGuide", "Matériau/couche :"));
        else
            label = classLabel();
        QVariantMap m;
        m.insert("key", key);
        m.insert("label", label);
        // The star refers to the footnote of note() saying that the 1998 traffic classes are in
        // millions of heavy vehicles.
        m.insert("starred", key == QLatin1String("classtrafic") && m_norme == 2);
        m.insert("items", entries);
        m.insert("index", code(key));
        out << m;
    }
    return out;
}

QString CamRiskGuide::note() const
{
    // The footnote is given only when a starred class selector is present: the 1998 CAM for
    // structures has none.
    if (m_norme == 2 && !items("classtrafic").isEmpty())
        return QStringLiteral(QT_TRANSLATE_NOOP("CamRiskGuide", "*: en millions de PL "));
    // Explains the (*) within the first two material entries of this list.
    if (m_mode == Cam && m_norme == 3 && m_type == 1)
        return QStringLiteral(QT_TRANSLATE_NOOP("CamRiskGuide", "*: sauf structures mixtes et inverses"));
    return {};
}

// True only for the 2019 risk of urban avenues, where the table gives 15 and setChosenRisk()
// accepts 15 to 20.
bool CamRiskGuide::riskChoiceShown() const
{
    return m_mode == Risk && m_norme == 0 && m_type == 1 && m_voie == 1;
}

double CamRiskGuide::result() const
{
    return m_mode == Cam ? m_calc.getCAM() : m_calc.getRisk();
}

QString CamRiskGuide::resultText() const
{
    return MessageNumber::cellText(std::round(result() * 100.0) / 100.0, 2);
}

// An unknown key gives -1, which cannot be mistaken for a code set by choose(), since those start
// at 0.
int CamRiskGuide::code(const QString &key) const
{
    if (key == QLatin1String("norme"))
        return m_norme;
    if (key == QLatin1String("type"))
        return m_type;
    if (key == QLatin1String("voie"))
        return m_voie;
    if (key == QLatin1String("structure"))
        return m_structure;
    if (key == QLatin1String("material"))
        return m_material;
    if (key == QLatin1String("classtrafic"))
        return m_class;
    return -1;
}

// The selectors whose lists a choice rebuilds: everything after the standard and the site; then the materials and
// classes that follow the lane or the structure, and the classes that follow the material where a guide ties them.
QStringList CamRiskGuide::dependents(const QString &key) const
{
    if (key == QLatin1String("norme"))
        return {"type", "voie", "structure", "material", "classtrafic"};
    if (key == QLatin1String("type"))
        return {"voie", "structure", "material", "classtrafic"};
    // The structure is kept because no structure list depends on the lane.
    if (key == QLatin1String("voie"))
        return {"material", "classtrafic"};
    // The 2019 risk classes are the same for every structure, so the class chosen there is kept.
    if (key == QLatin1String("structure"))
        return m_mode == Risk && m_norme != 0 ? QStringList{"material", "classtrafic"} : QStringList{"material"};
    // In the 2011 guide the third concrete layer has one class entry and the others eight, so an
    // old class index could point past the new list. The 1994 classes do not vary with the
    // material, yet they too go back to the first entry.
    if (key == QLatin1String("material") && m_mode == Risk && (m_norme == 1 || m_norme == 3))
        return {"classtrafic"};
    return {};
}

// Stores the new code, resets its dependents and only then recalculates, so that an old index is
// not read against a new list. Example: in the 2011 risk guide, going from structure 3 with
// material 2 to structure 0 sets material and class to 0; material 2 would have no row there. An
// unknown key changes nothing and emits nothing.
void CamRiskGuide::choose(const QString &key, int index)
{
    // A negative index, such as the -1 a combo box gives for no selection, counts as the first
    // entry.
    const int i = qMax(0, index);
    if (key == QLatin1String("norme"))
        m_norme = i;
    else if (key == QLatin1String("type"))
        m_type = i;
    else if (key == QLatin1String("voie"))
        m_voie = i;
    else if (key == QLatin1String("structure"))
        m_structure = i;
    else if (key == QLatin1String("material"))
        m_material = i;
    else if (key == QLatin1String("classtrafic"))
        m_class = i;
    else
        return;
    // No key is among its own dependents, so the index just stored survives this loop.
    for (const QString &d : dependents(key)) {
        if (d == QLatin1String("type"))
            m_type = 0;
        else if (d == QLatin1String("voie"))
            m_voie = 0;
        else if (d == QLatin1String("structure"))
            m_structure = 0;
        else if (d == QLatin1String("material"))
            m_material = 0;
        else if (d == QLatin1String("classtrafic"))
            m_class = 0;
    }
    recalculate();
}

// Writes straight to the calculator and skips recalculate(), which would put back the 15 of the
// table. The chosen risk thus lasts until the next choice recalculates it.
void CamRiskGuide::setChosenRisk(int percent)
{
    if (!riskChoiceShown())
        return;
    // Values outside the range are brought to its nearer end: 12 becomes 15 and 30 becomes 20.
    m_calc.setRisk(qBound(15, percent, 20));
    emit changed();
}

// Copies all six codes before calculating, since the calculator looks up with its own copies. When
// the combination has no entry, the calculator keeps its earlier value, and that is what result()
// returns. The signal is sent even if the result is unchanged, because the lists may have changed.
void CamRiskGuide::recalculate()
{
    m_calc.setnorme(m_norme);
    m_calc.settype(m_type);
    m_calc.setvoie(m_voie);
    m_calc.setstructure(m_structure);
    m_calc.setmaterial(m_material);
    m_calc.setclasstrafic(m_class);
    // Only the value of the current mode is renewed; the calculator keeps the other one as it was.
    if (m_mode == Cam)
        m_calc.calculateCAM();
    else
        m_calc.calculateRisk();
    emit changed();
}
