/*
 * Writes three plain-text records to a stream the caller supplies: the road traffic, the
 * admissible values layer by layer, and the quick-calculation results. Each opens with fixed title
 * lines, the stamp and the structure title, then gives its figures as the model objects hold them
 * at that moment, so any calculation has to be done before the call. The three writers are
 * independent of one another; the first two put a label on one line and its value on the next,
 * while the results form tab-separated tables built from shared row helpers. Some words go through
 * the translation catalogue and others are written as fixed text.
 */
#include "roadtextexports.h"

#include "avstdroad.h"
#include "consoletrace.h"
#include "layer.h"
#include "stdroadproject.h"
#include "structure.h"
#include "traficroutier.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// The texts this file shows, under their context in the English catalogue; a struct, since the translation tool
// files a text by the class its call names.
struct ExportTexts
{
    Q_DECLARE_TR_FUNCTIONS(StdRoadProject)
};

const QString DASHES_29(29, QLatin1Char('-'));
const QString DASHES_131(131, QLatin1Char('-'));

// The label is the catalogue key, looked up at run time: rewording it at a call detaches it from
// its translation, and a key without an entry is written as it stands. The number follows the
// stream's own format; with QTextStream's defaults of six significant digits, 1234567 comes out as
// 1.23457e+06.
void pair(QTextStream &out, const char *label, double value)
{
    out << ExportTexts::tr(label) << '\n' << value << '\n';
}

// Codes outside 0 to 2 are not refused: they all read as the combined X/Y.
QString direction(int code)
{
    switch (code) {
    case 0:
        return ExportTexts::tr("X");
    case 1:
        return ExportTexts::tr("Y");
    case 2:
        return ExportTexts::tr("Z");
    default:
        return ExportTexts::tr("X/Y");
    }
}

// Only 0 gives R; every other code gives J.
QString location(int code)
{
    return code == 0 ? ExportTexts::tr("R") : ExportTexts::tr("J");
}

// Thickness, modulus, ratio and depth of a plane, each followed by a tab.
void planeHead(QTextStream &out, const StdRoadProject &p, int plane)
{
    const double thickness = p.getFastUResults(0, plane, 0);
    // From 100 upwards the thickness is replaced by a word: 99.5 is written as a number, 100 as
    // "infini".
    if (thickness >= 100)
        out << ExportTexts::tr("infini") << '\t';
    else
        out << thickness << '\t';
    out << p.getFastUResults(0, plane, 1) << '\t' << p.getFastUResults(0, plane, 2) << '\t'
        << p.getFastUResults(0, plane, 3) << '\t';
}

// The last three arguments are column indexes in the plane's result row, not results. The table
// holds doubles, so the direction and location codes are cut to int before they are turned into
// letters.
void triple(QTextStream &out, const StdRoadProject &p, int plane, int value, int dir, int loc)
{
    out << p.getFastUResults(0, plane, value) << '\t' << direction(int(p.getFastUResults(0, plane, dir))) << '\t'
        << location(int(p.getFastUResults(0, plane, loc))) << '\t';
}

} // namespace

void RoadTextExports::writeTraffic(QTextStream &out, const TraficRoutier &t, const QString &structureTitle,
                                   const QString &stamp)
{
    out << "Vorel 2\n"
        << "Trafic routier\n"
        << '\n'
        << stamp << '\n'
        << structureTitle << '\n';
    out << ExportTexts::tr("la valeur du trafic cumulé Pl est:") << '\n' << t.getPl() << '\t' << '\n';
    out << ExportTexts::tr("Moyenne Journalière annuelle (MJA)") << '\n' << t.getMJA() << "\t\t" << '\n';
    // One flag picks both the word and the rate below it, so the two cannot disagree.
    const bool geometric = t.getConfigAccGeom() == 1;
    out << (geometric ? QStringLiteral("Géometrique") : QStringLiteral("Arithmétique")) << '\n';
    // The rate is written as the traffic holds it, a fraction: 1 % typed on the traffic page is
    // stored as 0.01 and appears here as 0.01.
    out << (geometric ? t.getAccGeom() : t.getAccArit()) << "\t\t" << '\n';
    out << ExportTexts::tr("Durée de service(années)") << '\n' << t.getService() << '\n';
}

void RoadTextExports::writeAdmissibleValues(QTextStream &out, const Structure &s, const QString &structureTitle,
                                            const QString &stamp)
{
    ConsoleTrace::line(QStringLiteral("saveAVInFile"));
    out << "Vorel 2\n"
        << "Valeurs Admissibles\n"
        << stamp << '\n'
        << structureTitle << '\n';
    out << ExportTexts::tr("le Nombre de couche est :") << '\n' << s.getLayerNb() << '\n';
    ConsoleTrace::Line() << "Nb de couches" << s.getLayerNb();
    for (int i = 0; i < s.getLayerNb(); ++i) {
        const Layer *l = s.getLayer(i);
        const AVStdRoad *av = l->getAVStdRoad();
        // A layer without a record counts as criterion 0, so the range test below skips it and
        // also keeps the null pointer from being used. The layer count written above still
        // includes skipped layers.
        const int criterion = av ? av->getCritere() : 0;
        ConsoleTrace::Line() << "Criteres" << criterion;
        if (criterion < 1 || criterion > 3)
            continue;
        out << DASHES_29 << '\n'
            << (criterion == 1 ? QStringLiteral("couche") : ExportTexts::tr("couche")) << '\n'
            << l->getMateriau() << '\n'
            << DASHES_29 << '\n';
        pair(out, "coefficient CAM", av->getDblCAM());
        pair(out, "Trafic équivalent NE", av->getDblNE());
        // Criterion 3 needs only A and b, with no risk or S_h, S_n and K factors, so its block
        // ends here with its own result.
        if (criterion == 3) {
            pair(out, "coefficient A", av->getDblA());
            pair(out, "pente b", av->getDblb());
            pair(out, "la valeur admissible de la couche est :", av->getEpsiZ());
            continue;
        }
        pair(out, "risque(%)", av->getDblR());
        if (criterion == 1) {
            pair(out, "ε_6 (µ)", av->getDblEpsi6());
            pair(out, "-1/b", av->getDblMUnB());
            pair(out, "E(10°C, 10Hz) (MPa) :", av->getDblEDD());
            pair(out, "E(θ_eq, f) (MPa) :", av->getDblETF());
        } else {
            pair(out, "σ_6 (MPa):", av->getDblSigma6());
            pair(out, "-1/b", av->getDblMUnB());
            pair(out, "1/kd (discontinuité):", av->getDblKd());
        }
        pair(out, "S_h :", av->getDblSh());
        pair(out, "S_n :", av->getDblSn());
        pair(out, "Kr (risque) :", av->getDblKr());
        pair(out, "Kc (calage) :", av->getDblKc());
        pair(out, "Ks :", av->getDblKs());
        // Only criteria 1 and 2 reach this point, so the choice between the two results is
        // complete.
        pair(out, "la valeur admissible de la couche est :", criterion == 1 ? av->getEpsiT() : av->getSigmaT());
    }
}

void RoadTextExports::writeResults(QTextStream &out, const StdRoadProject &p, const QString &structureTitle,
                                   const QString &stamp)
{
    const int planes = p.getNbPlan(0);
    const int points = p.getFastObsNb(0);
    out << "Vorel 2\n" << QStringLiteral("Résultat de calcul\n") << stamp << '\n' << structureTitle << '\n';

    out << "valeurs de dimensionement \n";
    for (const char *label : {"Ep.(m)/", "Mod.(MPa)/", "Nu(-)/", "Zcalc(m)"})
        out << ExportTexts::tr(label);
    out << '/';
    for (const char *label : {"valEpsiT/", "DirEpsiT/", "locEpsiT/ ", "valSigT/", "dirSigT/", "locSigmaT/ ",
                              "valEpsiZ/", "DirEpsiZ/", "locEpsiZ/", "valSigmaZ/", "DirSigmaZ/", "locSigmaZ/"})
        out << ExportTexts::tr(label);
    out << '\n';
    for (int plane = 0; plane < planes; ++plane) {
        planeHead(out, p, plane);
        // The column triples must follow the heading order, EpsiT, SigT, EpsiZ, SigmaZ, which is
        // not their order in the table. This first call reads the value in column 12, its
        // direction in 11 and its location in 10.
        triple(out, p, plane, 12, 11, 10);
        triple(out, p, plane, 6, 5, 4);
        triple(out, p, plane, 15, 14, 13);
        triple(out, p, plane, 9, 8, 7);
        out << '\n' << DASHES_131 << '\n';
    }

    // Positions match the six headings below: X, Y, Z, then XY, YZ, ZX from indexes 6 to 8.
    // Indexes 3 to 5 are not printed.
    const int components[] = {0, 1, 2, 6, 7, 8};
    // Both passes share one layout: 0 writes the stresses, 1 the strains, each with a block per
    // observation point.
    for (int section = 0; section < 2; ++section) {
        const bool stresses = section == 0;
        out << (stresses ? QStringLiteral("Contraintes") : QStringLiteral("Déformations")) << '\n'
            << "Centre de la roue/milieu de jumelage\n"
            << DASHES_131 << '\n';
        for (int k = 0; k < points; ++k) {
            if (stresses)
                out << DASHES_131 << '\n';
            out << (k == 1 ? QStringLiteral("milieu de jumelage") : QStringLiteral("Centre de la roue ")) << '\n';
            for (const char *label : {"Ep.(m)", "Mod.(MPa)", "Nu(-)", "Zcalc(m)"})
                out << ExportTexts::tr(label) << '\t';
            if (stresses) {
                for (const char *label : {"σX(MPa)", "σY(MPa)", "σZ(MPa)", "σXY(MPa)", "σYZ(MPa)", "σZX(MPa)"})
                    out << ExportTexts::tr(label) << '\t';
            } else {
                for (const char *label : {"εX(µ)", " εY(µ)", "εZ(µ)", "εXY(µ)", "εYZ(µ)", " εZX(µ) "})
                    out << ExportTexts::tr(label) << '\t';
            }
            out << '\n';
            for (int plane = 0; plane < planes; ++plane) {
                planeHead(out, p, plane);
                for (int c : components)
                    out << (stresses ? p.getFastSigma(0, plane, k, c) : p.getFastEpsi(0, plane, k, c)) << '\t';
                out << '\n' << DASHES_131 << '\n';
            }
        }
    }
}
