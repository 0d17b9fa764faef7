// The admissible-value inputs of the project's layers taken from their library materials: the fatigue law of the
// bituminous layers and the platform strain law of the unbound ones, which the damage calculation reads.
#include "avstdroad.h"
#include "layer.h"
#include "libraryrebinding.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"
#include "projetteq.h"
#include "structure.h"

#include <cmath>

namespace {

constexpr int ROAD_VOIE = 1;
// Library numbers 1 to 3 are the built-in libraries.
constexpr int LAST_BUILT_IN_LIBRARY = 3;
// The material modulus tables are given at whole degrees and hertz over these ranges.
constexpr double TEMPERATURE_MIN = -15.0;
constexpr double TEMPERATURE_MAX = 60.0;
constexpr double FREQUENCY_MIN = 2.0;
constexpr double FREQUENCY_MAX = 30.0;

} // namespace

void ProjetTEq::initVAFields()
{
    for (int row = 0; m_structure && row < m_structure->getLayerNb(); ++row) {
        Layer *l = m_structure->getLayer(row);
        LibraryValues::takeOnLayer(l, LibraryValues::roadMaterialOf(l, m_materialDB));
    }
}

int ProjetTEq::criterionOfType(const QString &type)
{
    return LibraryValues::criterionOfType(type);
}

QStringList ProjetTEq::libraryNames() const
{
    QStringList names;
    for (int j = 0; m_materialDB && j < m_materialDB->get_nbBib(); ++j)
        names << m_materialDB->get_bibName(j);
    return names;
}

QVariantList ProjetTEq::libraryMaterials(int bib) const
{
    QVariantList list;
    if (!m_materialDB || bib < 0 || bib >= m_materialDB->get_nbBib())
        return list;
    for (int type = 0; type < m_materialDB->get_nbTypes(); ++type) {
        for (int i = 0; i < m_materialDB->get_nbMat(type, bib, ROAD_VOIE); ++i) {
            const Material *m = m_materialDB->getMat(type, bib, ROAD_VOIE, i);
            if (m)
                list << QVariantMap{{QStringLiteral("name"), m->getNom()},
                                    {QStringLiteral("type"), type},
                                    {QStringLiteral("index"), i}};
        }
    }
    return list;
}

bool ProjetTEq::setLayerMaterial(int row, int bib, int type, int index)
{
    Layer *l = m_structure ? m_structure->getLayer(row) : nullptr;
    const Material *m = m_materialDB ? m_materialDB->getMat(type, bib, ROAD_VOIE, index) : nullptr;
    if (!l || !m)
        return false;
    const QString matType = m->getType();
    // A bituminous layer keeps its temperature and frequency; the others are read at the standard 15 °C, 10 Hz.
    const bool bitum = matType == QLatin1String("bitum");
    const double t = bitum ? l->getTemperature() : 15.0;
    const double f = bitum ? l->getFrequence() : 10.0;
    double modulus = bitum ? double(m->getE(t, f)) : m->getE(t);
    if (!(modulus > 0.0 && modulus < UndefinedValue))
        modulus = m->getE(15.0);
    // A new material starts from default admissible values, with the criterion its kind carries, not selected: a
    // criterion of the previous material (epsiZ on a now bituminous layer) would not apply.
    if (AVStdRoad *av = l->getAVStdRoad()) {
        av->setToDefaultValues();
        av->setBoxChecked(false);
        av->setCritere(LibraryValues::criterionOfType(matType));
    }
    l->setMateriau(m->getNom());
    l->setMatType(matType);
    l->setNu(m->getNu());
    l->setModule(modulus);
    l->setTemperature(t);
    l->setFrequence(f);
    l->setBibNum(bib + 1);
    l->setBibName(m_materialDB->get_bibName(bib));
    l->setMatNum(index);
    // What was typed on the layer was typed over the material it leaves.
    l->setTypedValues({});
    initVAFields();
    return true;
}

bool ProjetTEq::typeLayerValue(int row, const QString &field, double value)
{
    Layer *l = m_structure ? m_structure->getLayer(row) : nullptr;
    AVStdRoad *av = l ? l->getAVStdRoad() : nullptr;
    if (!av || !std::isfinite(value))
        return false;
    // The law's constant and slope the row shows are those of its criterion.
    const int criterion = av->getCritere();
    if (field == QLatin1String("modulus")) {
        l->setModule(value);
        l->setTyped(TypedValue::MODULUS);
    } else if (field == QLatin1String("nu")) {
        l->setNu(value);
        l->setTyped(TypedValue::NU);
    } else if (field == QLatin1String("a")) {
        if (criterion == 2) {
            av->setDblSigma6(value);
            l->setTyped(TypedValue::SIGMA6);
        } else if (criterion == 3) {
            av->setDblA(value);
            l->setTyped(TypedValue::A);
        } else {
            av->setDblEpsi6(value);
            l->setTyped(TypedValue::EPSI6);
        }
    } else if (field == QLatin1String("ub")) {
        if (criterion == 3) {
            av->setDblb(value);
            l->setTyped(TypedValue::B);
        } else {
            av->setDblMUnB(value);
            l->setTyped(TypedValue::MUNB);
        }
    } else {
        return false;
    }
    return true;
}

QString ProjetTEq::userLibraryLoaded()
{
    if (!m_structure || !m_materialDB)
        return QString();
    LibraryRebinding::Rules rules;
    rules.shFromBaseCourse = m_isShAutomatic;
    return LibraryRebinding::rebindStructure(*m_structure, *m_materialDB, rules).said.join(QLatin1Char('\n'));
}

bool ProjetTEq::modulusTypedOn(int bibNum, const QString &matType)
{
    return bibNum == 0 || (bibNum > LAST_BUILT_IN_LIBRARY && matType != QLatin1String("bitum")) ||
           matType == QLatin1String("soTrait");
}

bool ProjetTEq::nuTypedOn(int bibNum)
{
    return bibNum == 0 || bibNum > LAST_BUILT_IN_LIBRARY;
}

bool ProjetTEq::isModulusTyped(int row) const
{
    const Layer *l = m_structure ? m_structure->getLayer(row) : nullptr;
    return l && modulusTypedOn(l->getBibNum(), l->getMatType());
}

bool ProjetTEq::isNuTyped(int row) const
{
    const Layer *l = m_structure ? m_structure->getLayer(row) : nullptr;
    return l && nuTypedOn(l->getBibNum());
}

QString ProjetTEq::setLayerTemperatureFrequency(int row, double celsius, double hertz)
{
    Layer *l = m_structure ? m_structure->getLayer(row) : nullptr;
    const Material *m = LibraryValues::roadMaterialOf(l, m_materialDB);
    if (!m || m->getType() != QLatin1String("bitum"))
        return tr("Seule une couche bitumineuse de bibliothèque a une température et une fréquence.");
    if (!(celsius >= TEMPERATURE_MIN && celsius <= TEMPERATURE_MAX) || celsius != std::floor(celsius))
        return tr("Température refusée : un nombre entier de -15 à 60 °C est attendu.");
    if (!(hertz >= FREQUENCY_MIN && hertz <= FREQUENCY_MAX) || hertz != std::floor(hertz))
        return tr("Fréquence refusée : un nombre entier de 2 à 30 Hz est attendu.");
    const int modulus = m->getE(int(celsius), int(hertz));
    if (modulus <= 0 || modulus >= UndefinedValue)
        return tr("Refusé : hors de la table des modules du matériau.");
    // Only the layer's modulus changes: the damage calculation reads the moduli of the profiles' temperatures.
    l->setTemperature(celsius);
    l->setFrequence(hertz);
    l->setModule(modulus);
    return QString();
}
