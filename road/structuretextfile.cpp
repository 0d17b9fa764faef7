#include "structuretextfile.h"

#include "layer.h"
#include "layerlimits.h"
#include "libraryvalues.h"
#include "material.h"
#include "structure.h"
#include "structuretextreader.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// The short form writes its variant values, thicknesses and moduli alike, with four decimals.
constexpr int SHORT_VARIANT_DECIMALS = 4;

QString fixed(double v, int decimals)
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
    out << (last ? QStringLiteral("infini") : fixed(l->getEpaisseur(), 3)) << tab << l->getMateriau() << tab
        << fixed(l->getModule(), 0) << tab << fixed(l->getNu(), 3) << tab << l->getMatType() << tab << l->getBibName()
        << tab << l->getBibNum() << tab << StructureTextReader::fileMaterialIndex(l->getBibNum(), l->getMatNum()) << tab
        << fixed(l->getTemperature(), 1) << tab << fixed(l->getFrequence(), 1) << tab << l->getInterface() << '\n';
}

void writeShortRow(QTextStream &out, const Layer *l, bool last)
{
    const QChar tab = QLatin1Char('\t');
    if (last)
        out << "infini" << tab << fixed(l->getModule(), 1) << tab << fixed(l->getNu(), 3) << tab << "xxx" << tab
            << l->getMateriau() << tab << '\n';
    else
        out << fixed(l->getEpaisseur(), 3) << tab << fixed(l->getModule(), 1) << tab << fixed(l->getNu(), 3) << tab
            << l->getInterface() << tab << l->getMateriau() << tab << '\n';
}

// Whether the layer's modulus and Poisson's ratio differ from those its library material gives at its temperature and
// frequency, as a reader compares them: the page lets some be typed over the library's, and the layer stays bound.
void typedOverLibrary(const Layer *l, bool &module, bool &nu)
{
    module = nu = false;
    const Material *m = LibraryValues::roadMaterialOf(l, l->materialDB());
    if (!m)
        return;
    module = l->getModule() !=
             StructureTextReader::libraryModulus(*m, l->getMatType(), l->getTemperature(), l->getFrequence());
    nu = l->getNu() != m->getNu();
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
                << fixed(l->getTemperature(), 1) << tab << fixed(l->getFrequence(), 1) << tab;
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
                            : variantCode == 1 ? fixed(l->getEpaisseur(), 3)
                                               : fixed(l->getModule(), 0))
                        << '\t';
                } else {
                    out << "  "
                        << (lastThickness ? QStringLiteral("999999")
                                          : fixed(variantCode == 1 ? l->getEpaisseur() : l->getModule(), 4));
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
    if (longForm) {
        own = LayerLimits::structureRefusal(base);
    } else {
        // The short form writes the thickness, the modulus (to the tenth) and the ratio; the temperature and the
        // frequency are not in it.
        const LayerLimits::Step step = LayerLimits::Step::ShortForm;
        for (int j = 0; j < n && own.isEmpty(); ++j) {
            const Layer *l = base->getLayer(j);
            own = j == n - 1 ? QString() : LayerLimits::refusal(LayerLimits::Thickness, j + 1, l->getEpaisseur(), step);
            if (own.isEmpty())
                own = LayerLimits::refusal(LayerLimits::Modulus, j + 1, l->getModule(), step);
            if (own.isEmpty())
                own = LayerLimits::refusal(LayerLimits::Nu, j + 1, l->getNu(), step);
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
    const QuantityRule rule = longForm ? LayerLimits::rule(q) : LayerLimits::rule(q).at(SHORT_VARIANT_DECIMALS);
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
