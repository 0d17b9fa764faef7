#include "structuretextfile.h"

#include "layer.h"
#include "layerlimits.h"
#include "layerrecord.h"
#include "libraryvalues.h"
#include "material.h"
#include "structure.h"
#include "structurefilereader.h"
#include "structuretextreader.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTextStream>
#include <QtNumeric>

namespace {

// The short form writes its variant values, thicknesses and moduli alike, with four decimals.
constexpr int TEXT_SHORT_VARIANT_DECIMALS = 4;

QString textFixed(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

// Default stream notation: six significant digits, no trailing zeros.
QString plain(double v)
{
    return QString::number(v, 'g', 6);
}

void writeLongRow(QTextStream &out, const Layer *l, bool last)
{
    const QChar tab = QLatin1Char('\t');
    out << (last ? QStringLiteral("infini") : textFixed(l->getEpaisseur(), 3)) << tab << l->getMateriau() << tab
        << textFixed(l->getModule(), 0) << tab << textFixed(l->getNu(), 3) << tab << l->getMatType() << tab
        << l->getBibName() << tab << l->getBibNum() << tab
        << StructureTextReader::fileMaterialIndex(l->getBibNum(), l->getMatNum()) << tab
        << textFixed(l->getTemperature(), 1) << tab << textFixed(l->getFrequence(), 1) << tab << l->getInterface()
        << '\n';
}

void writeShortRow(QTextStream &out, const Layer *l, bool last)
{
    const QChar tab = QLatin1Char('\t');
    if (last)
        out << "infini" << tab << textFixed(l->getModule(), 1) << tab << textFixed(l->getNu(), 3) << tab << "xxx" << tab
            << l->getMateriau() << tab << '\n';
    else
        out << textFixed(l->getEpaisseur(), 3) << tab << textFixed(l->getModule(), 1) << tab << textFixed(l->getNu(), 3)
            << tab << l->getInterface() << tab << l->getMateriau() << tab << '\n';
}

// Whether the layer's modulus and Poisson's ratio differ from those its library material gives at its temperature and
// frequency, as a reader compares them: the page lets some be typed over the library's, and the layer stays bound. A
// library bituminous layer's modulus is its material's law at its temperature and frequency, which nobody types.
void typedOverLibrary(const Layer *l, bool &module, bool &nu)
{
    module = nu = false;
    const Material *m = LibraryValues::roadMaterialOf(l, l->materialDB());
    if (!m)
        return;
    module = !LibraryValues::hasThermalValues(l) &&
             l->getModule() !=
                 StructureTextReader::libraryModulus(*m, l->getMatType(), l->getTemperature(), l->getFrequence());
    nu = l->getNu() != m->getNu();
}

// Why layer number (from 1), a library asphalt, holds a modulus its material does not give it at its temperature and
// frequency: a file carries no other for it, and would read it back as a layer without library. Empty when it holds
// its material's (or is no library asphalt). Only an older file, or a project saved while another file of its library
// was loaded, gives such a layer.
QString lawRefusal(int number, const Layer *l)
{
    const Material *m =
        LibraryValues::hasThermalValues(l) ? LibraryValues::roadMaterialOf(l, l->materialDB()) : nullptr;
    if (!m)
        return QString();
    const double law = StructureTextReader::libraryModulus(*m, l->getMatType(), l->getTemperature(), l->getFrequence());
    if (l->getModule() == law)
        return QString();
    return QCoreApplication::translate("StructureTextFile",
                                       "la couche %1 (%2) a le module %3 MPa où son matériau donne %4 MPa à %5 °C et "
                                       "%6 Hz : le module d'un enrobé de bibliothèque est celui de son matériau, que "
                                       "« Charger » de sa bibliothèque ou le matériau choisi de nouveau lui rend")
        .arg(number)
        .arg(l->getMateriau())
        .arg(plain(l->getModule()), plain(law), plain(l->getTemperature()), plain(l->getFrequence()));
}

// The modulus and ratio of l that a file of that step is asked to carry at its step: one the layer takes from its
// library (not typed over it) is written as the form carries it and read back as the library's own, so only its
// bounds are asked of it; the read-back comparison then checks the layer re-opens bound.
void checkedValues(const Layer *l, LayerLimits::Step step, double &module, double &nu)
{
    module = l->getModule();
    nu = l->getNu();
    if (!LibraryValues::roadMaterialOf(l, l->materialDB()))
        return;
    bool typedModule = false;
    bool typedNu = false;
    typedOverLibrary(l, typedModule, typedNu);
    if (!typedModule)
        module = LayerLimits::rule(LayerLimits::Modulus, step).stepped(module);
    if (!typedNu)
        nu = LayerLimits::rule(LayerLimits::Nu, step).stepped(nu);
}

// The base course of s in words: "couches 1 à 2", "couche 3", "aucune".
QString baseCourseWords(const Structure &s)
{
    const int top = s.getTopAssise();
    const int bottom = s.getBottomAssise();
    if (top < 0 || bottom < 0)
        return QCoreApplication::translate("StructureTextFile", "aucune");
    if (top == bottom)
        return QCoreApplication::translate("StructureTextFile", "couche %1").arg(top + 1);
    return QCoreApplication::translate("StructureTextFile", "couches %1 à %2").arg(top + 1).arg(bottom + 1);
}

// Why layer number (from 1) back, as the file gives it back, is not the layer held: its binding to its library
// material, its values (a free layer's temperature and frequency apply to nothing and are not asked), its interface.
QString changedLayer(int number, const Layer &held, const Layer &back, bool last)
{
    const bool bound = held.getBibNum() != 0;
    if (bound != (back.getBibNum() != 0) || held.getMateriau() != back.getMateriau() ||
        (bound && (held.getBibName() != back.getBibName() || held.getMatNum() != back.getMatNum())))
        return QCoreApplication::translate("StructureTextFile",
                                           "la couche %1 (%2) serait relue liée à un autre matériau (%3, %4)")
            .arg(number)
            .arg(held.getMateriau(), back.getMateriau(),
                 back.getBibNum() == 0 ? StructureTextReader::freeLibraryName() : back.getBibName());
    LayerRecord record;
    record.epaisseur = back.getEpaisseur();
    record.module = back.getModule();
    record.nu = back.getNu();
    record.temperature = bound ? back.getTemperature() : held.getTemperature();
    record.frequence = bound ? back.getFrequence() : held.getFrequence();
    QString why = LayerLimits::changedLayer(number, held, record, last);
    // The platform has no interface under it: the short form writes none for it.
    if (why.isEmpty() && !last && held.getInterface() != back.getInterface())
        why = QCoreApplication::translate("StructureTextFile",
                                          "la couche %1 serait relue avec l'interface %2 au lieu de %3")
                  .arg(number)
                  .arg(back.getInterface())
                  .arg(held.getInterface());
    return why;
}

void writeSupplement(QTextStream &out, const Structure &s, bool longForm)
{
    const QChar tab = QLatin1Char('\t');
    const int n = s.getLayerNb();
    out << StructureTextFile::supplementMark() << n << '\n' << StructureTextFile::supplementColumns(longForm) << '\n';
    for (int j = 0; j < n; ++j) {
        const Layer *l = s.getLayer(j);
        if (!longForm)
            out << l->getMatType() << tab << l->getBibName() << tab << l->getBibNum() << tab
                << StructureTextReader::fileMaterialIndex(l->getBibNum(), l->getMatNum()) << tab
                << textFixed(l->getTemperature(), 1) << tab << textFixed(l->getFrequence(), 1) << tab;
        bool module = false;
        bool nu = false;
        typedOverLibrary(l, module, nu);
        out << int(module) << tab << int(nu) << tab << l->getAssise() << '\n';
    }
}

} // namespace

QString StructureTextFile::supplementMark()
{
    return QStringLiteral("Suite des couches :\t");
}

QString StructureTextFile::supplementColumns(bool longForm)
{
    const QString typedAndBaseCourse = QStringLiteral("module saisi\tnu saisi\tassise");
    return longForm
               ? typedAndBaseCourse
               : QStringLiteral("type mat\tbibliothèque mat\tcode biblio\tindex bdd mat\ttempérature\tfréquence\t") +
                     typedAndBaseCourse;
}

bool StructureTextFile::write(QTextStream &out, const QList<Structure *> &structures, int i, const QString &title,
                              int variantNb, int variantCode, bool longForm, const QString &date, const QString &time)
{
    const Structure *base = i >= 0 && i < structures.size() ? structures.at(i) : nullptr;
    if (!base)
        return false;
    const int n = base->getLayerNb();
    for (int s = i + 1; s < variantNb; ++s) {
        if (s >= structures.size() || !structures.at(s) || structures.at(s)->getLayerNb() < n)
            return false;
    }
    const QString stamp = date + QStringLiteral(" à ") + time;
    if (longForm) {
        out << "Vorel 2\n"
            << "Structure\n"
            << '\n'
            << stamp << '\n'
            << title << '\n'
            << "Nombre de couches :\t" << n << '\n'
            << QStringLiteral("épaisseur\tmatériau\tmodule\tnu\ttype mat\tbibliothèque mat\tcode biblio\t"
                              "index bdd mat\ttempérature\tfréquence\tinterface inférieure\n");
        for (int j = 0; j < n; ++j)
            writeLongRow(out, base->getLayer(j), j == n - 1);
        out << "Nombre de variantes :\t" << variantNb << '\n'
            << QStringLiteral("Code de variante (0: pas de variante, 1: épaisseur, 2: module E) :\t") << variantCode
            << '\n';
    } else {
        out << stamp << '\n' << title << '\n' << n << '\n';
        for (int j = 0; j < n; ++j)
            writeShortRow(out, base->getLayer(j), j == n - 1);
        out << variantNb << "   " << variantCode << '\n';
    }
    if (variantNb != 0) {
        for (int j = 0; j < n; ++j) {
            for (int s = i + 1; s < variantNb; ++s) {
                const Layer *l = structures.at(s)->getLayer(j);
                const bool lastThickness = variantCode == 1 && j == n - 1;
                if (longForm) {
                    out << (lastThickness      ? QStringLiteral("999999")
                            : variantCode == 1 ? textFixed(l->getEpaisseur(), 3)
                                               : textFixed(l->getModule(), 0))
                        << '\t';
                } else {
                    out << "  "
                        << (lastThickness ? QStringLiteral("999999")
                                          : textFixed(variantCode == 1 ? l->getEpaisseur() : l->getModule(), 4));
                }
            }
            out << '\n';
        }
    }
    out << "1\n";
    writeSupplement(out, *base, longForm);
    return true;
}

QString StructureTextFile::refusal(const QList<Structure *> &structures, int i, int variantNb, int variantCode,
                                   bool longForm)
{
    const Structure *base = structures.value(i);
    const int n = base ? base->getLayerNb() : 0;
    QString own;
    for (int j = 0; j < n && own.isEmpty(); ++j)
        own = lawRefusal(j + 1, base->getLayer(j));
    if (longForm) {
        for (int j = 0; j < n && own.isEmpty(); ++j) {
            const Layer *l = base->getLayer(j);
            double module = 0.0;
            double nu = 0.0;
            checkedValues(l, LayerLimits::Step::StructureFile, module, nu);
            own = LayerLimits::layerRefusal(j + 1, l->getEpaisseur(), module, nu, l->getTemperature(),
                                            l->getFrequence(), j == n - 1);
        }
    } else {
        // The short form writes the thickness, the modulus (to the tenth) and the ratio; the temperature and the
        // frequency are not in it.
        const LayerLimits::Step step = LayerLimits::Step::ShortForm;
        for (int j = 0; j < n && own.isEmpty(); ++j) {
            const Layer *l = base->getLayer(j);
            double module = 0.0;
            double nu = 0.0;
            checkedValues(l, step, module, nu);
            own = j == n - 1 ? QString() : LayerLimits::refusal(LayerLimits::Thickness, j + 1, l->getEpaisseur(), step);
            if (own.isEmpty())
                own = LayerLimits::refusal(LayerLimits::Modulus, j + 1, module, step);
            if (own.isEmpty())
                own = LayerLimits::refusal(LayerLimits::Nu, j + 1, nu, step);
        }
    }
    // The integer columns, which the reader takes within the same bounds.
    for (int j = 0; j < n && own.isEmpty(); ++j) {
        const Layer *l = base->getLayer(j);
        own = StructureTextReader::integerRefusal(j + 1, l->getBibNum(), l->getMatNum(), l->getInterface(), j == n - 1);
    }
    if (!own.isEmpty() || !base || (variantCode != 1 && variantCode != 2))
        return own;
    // A variant line holds one value per layer: the thickness (the platform's is the mark 999999) or the modulus, at a
    // row's step in the long form, with four decimals in the short form.
    const LayerLimits::Quantity q = variantCode == 1 ? LayerLimits::Thickness : LayerLimits::Modulus;
    const QuantityRule rule = longForm ? LayerLimits::rule(q) : LayerLimits::rule(q).at(TEXT_SHORT_VARIANT_DECIMALS);
    const QString indefinite =
        QCoreApplication::translate("LayerLimits", variantCode == 1 ? "une épaisseur" : "un module");
    const QString unit = QString::fromLatin1(variantCode == 1 ? "m" : "MPa");
    for (int s = i + 1; s < variantNb; ++s) {
        const Structure *variant = structures.value(s);
        for (int j = 0; variant && j < n && j < variant->getLayerNb(); ++j) {
            const Layer *l = variant->getLayer(j);
            if (variantCode == 1 && j == n - 1)
                continue;
            const QString why = LayerLimits::refusal(rule, indefinite, unit, j + 1,
                                                     variantCode == 1 ? l->getEpaisseur() : l->getModule());
            if (!why.isEmpty())
                return QCoreApplication::translate("StructureTextFile", "variante %1 : %2").arg(s).arg(why);
        }
    }
    return QString();
}

void StructureTextFile::writeHistoryBlock(QTextStream &out, const Structure &structure)
{
    out << '\n' << "Structure\n" << '\n' << QStringLiteral("epaisseur module nu matériau interface_inférieure\n");
    const int n = structure.getLayerNb();
    for (int j = 0; j < n; ++j) {
        const Layer *l = structure.getLayer(j);
        out << (j == n - 1 ? QStringLiteral("infini") : plain(l->getEpaisseur())) << ' ' << plain(l->getModule()) << ' '
            << plain(l->getNu()) << ' ' << l->getMateriau() << ' ' << l->getInterface() << '\n';
    }
}

QString StructureTextFile::readBackRefusal(const QString &text, const QList<Structure *> &structures, int i,
                                           int variantNb, int variantCode, MaterialDB *db)
{
    StructureFileReader reader(db);
    reader.readText(text);
    if (!reader.succeeded())
        return reader.errors().value(0, QCoreApplication::translate("StructureTextFile", "le fichier serait refusé"));
    const QList<Structure *> back = reader.takeStructures();
    const auto release = qScopeGuard([&back] { qDeleteAll(back); });
    const Structure *held = structures.value(i);
    const Structure *base = back.value(0);
    if (!held || !base || base->getLayerNb() != held->getLayerNb())
        return QCoreApplication::translate("StructureTextFile",
                                           "le fichier ne rendrait pas les couches de la structure");
    const int n = held->getLayerNb();
    for (int j = 0; j < n; ++j) {
        const QString why = changedLayer(j + 1, *held->getLayer(j), *base->getLayer(j), j == n - 1);
        if (!why.isEmpty())
            return why;
    }
    if (base->getTopAssise() != held->getTopAssise() || base->getBottomAssise() != held->getBottomAssise())
        return QCoreApplication::translate("StructureTextFile",
                                           "le fichier ne garde pas l'assise (%1) : il la relirait %2")
            .arg(baseCourseWords(*held), baseCourseWords(*base));
    if (variantCode != 1 && variantCode != 2)
        return QString();
    // The variants give back the one value their code carries.
    const LayerLimits::Quantity q = variantCode == 1 ? LayerLimits::Thickness : LayerLimits::Modulus;
    for (int s = i + 1; s < variantNb; ++s) {
        const Structure *variant = structures.value(s);
        const Structure *read = back.value(s - i);
        for (int j = 0; variant && j < n && j < variant->getLayerNb(); ++j) {
            if (variantCode == 1 && j == n - 1)
                continue;
            const Layer *h = variant->getLayer(j);
            const Layer *b = read ? read->getLayer(j) : nullptr;
            const double heldValue = variantCode == 1 ? h->getEpaisseur() : h->getModule();
            const double backValue = !b ? qQNaN() : variantCode == 1 ? b->getEpaisseur() : b->getModule();
            const QString why = LayerLimits::changed(q, j + 1, heldValue, backValue);
            if (!why.isEmpty())
                return QCoreApplication::translate("StructureTextFile", "variante %1 : %2").arg(s).arg(why);
        }
    }
    return QString();
}
