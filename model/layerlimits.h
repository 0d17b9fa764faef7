// The numbers of a layer, one rule each for the pages and the files: its bounds, and whether 0 stands for a value not
// given. A page types a value at its own step (pageRule): the thickness to the millimetre, the modulus in whole MPa,
// the Poisson ratio to the thousandth, whole degrees and hertz. A file carries the step it writes (Step): the structure
// text files' long form writes the page's steps (the temperature and frequency to the tenth), its short form the
// modulus to the tenth, and the project files, the frost structure files and the user library six significant
// digits. Each reader takes every value its own file carries within the bounds and refuses the rest with its place;
// each writer refuses a value it would not write back as it is held (from a library, another file, or handed over by
// another module), naming it. A value with more digits than a page types is shown with its digits and used as held.
#pragma once

#include "noticewords.h"
#include "quantityrule.h"

#include <QObject>
#include <QString>

class Layer;
class Structure;
struct LayerRecord;

class LayerLimits : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double minThickness READ minThickness CONSTANT)
    Q_PROPERTY(double maxThickness READ maxThickness CONSTANT)
    Q_PROPERTY(double minModulus READ minModulus CONSTANT)
    Q_PROPERTY(double maxModulus READ maxModulus CONSTANT)

public:
    enum Quantity {
        Thickness,
        Modulus,
        Nu,
        Temperature,
        Frequency,
        Density,
        WaterContent,
        UnfrozenConductivity,
        FrozenConductivity
    };
    Q_ENUM(Quantity)

    // The step a file writes a layer's numbers with.
    enum class Step {
        // The structure text files' long form, and the equivalent-temperature structure file: the thickness to the
        // millimetre, the modulus in whole MPa, the Poisson ratio to the thousandth, the temperature and the frequency
        // to the tenth.
        StructureFile,
        // The short form of the structure text file: as the long form, but the modulus to the tenth of a MPa.
        ShortForm,
        // The sections of the project files, the frost structure files (".dag") and the user library: six significant
        // digits.
        SixDigits
    };

    // m: a thinner layer would be written "0.000"; six significant digits, as the project files write a real, keep the
    // millimetre below 1 000 m. 0 is a layer given no thickness (the frost side makes such layers, the pages take it),
    // which the calculation refuses in its own words.
    static constexpr QuantityRule THICKNESS{0.001, 999.999, 3, true};
    // MPa, whole: a smaller modulus would be written "0", and the long form writes no decimal. 0 as for the thickness.
    static constexpr QuantityRule MODULUS{1.0, 999999.0, 0, true};
    static constexpr QuantityRule NU{0.0, 0.5, 3};
    // degC and Hz as the files write them, to the tenth. A layer the frost side made has 0 for both.
    static constexpr QuantityRule TEMPERATURE{-15.0, 60.0, 1};
    static constexpr QuantityRule FREQUENCY{0.0, 30.0, 1};
    // The structure files' mark of a temperature or a frequency that does not apply to the material.
    static constexpr double NOT_APPLICABLE = 9999.0;
    // What the structure pages take of those two: whole degrees and hertz, at which the modulus tables are read.
    static constexpr QuantityRule PAGE_TEMPERATURE{-15.0, 60.0, 0};
    static constexpr QuantityRule PAGE_FREQUENCY{2.0, 30.0, 0};
    // The thermal values of the frost calculation, at the steps the frost libraries give them: the density in whole
    // kg/m3, the water content to the tenth of a percent, the conductivities to the hundredth of a W/m.degC (2.35). 0
    // is a density or a conductivity not given: a road layer has none until the frost side gives it its values.
    static constexpr QuantityRule DENSITY{1.0, 999999.0, 0, true};
    static constexpr QuantityRule WATER_CONTENT{0.0, 100.0, 1};
    static constexpr QuantityRule CONDUCTIVITY{0.01, 100.0, 2, true};
    // What the frost structure page takes of them: heat is not conducted through a layer of no density or
    // conductivity, so the page takes no 0.
    static constexpr QuantityRule PAGE_DENSITY{1.0, 999999.0, 0};
    static constexpr QuantityRule PAGE_CONDUCTIVITY{0.01, 100.0, 2};

    explicit LayerLimits(QObject *parent = nullptr) : QObject(parent) {}

    double minThickness() const { return THICKNESS.min(); }
    double maxThickness() const { return THICKNESS.max(); }
    double minModulus() const { return MODULUS.min(); }
    double maxModulus() const { return MODULUS.max(); }

    // The rule of q as the structure files hold it, as a file of the given step holds it, and as the pages take it.
    // The thermal values are in no structure file: every file that holds them writes six significant digits.
    static const QuantityRule &rule(Quantity q);
    static QuantityRule rule(Quantity q, Step step);
    static const QuantityRule &pageRule(Quantity q);
    // Taken by the rule of q of a file of that step, or (temperature, frequency) their mark of a value that does not
    // apply.
    static bool holds(Quantity q, double value, Step step = Step::StructureFile);
    // What a value of q must be, in the words of the messages ("de 1 à 999 999 MPa, en nombre entier, ou 0 (valeur
    // non donnée)"): as the structure files hold it, or as the pages take it; or as a file of the given step holds it.
    static QString expected(Quantity q, bool page = false);
    static QString expected(Quantity q, Step step);
    // The same for any rule: its bounds with unit, its step and 0 where 0 is a value not given.
    static QString describe(const QuantityRule &rule, const QString &unit = QString());

    // Why the value of q of layer number (from 1) is not one a file of that step holds, and what it holds; empty when
    // it is.
    static QString refusal(Quantity q, int number, double value, Step step = Step::StructureFile);
    // The same for a value of any rule, named by an indefinite phrase ("une épaisseur") with its unit.
    static QString refusal(const QuantityRule &rule, const QString &indefinite, const QString &unit, int number,
                           double value);
    // The same for the first value of layer number that is not held; last: the platform, whose thickness is not the
    // structure's (semi-infinite, or computed by the frost side) and is not checked.
    static QString layerRefusal(int number, double metres, double mpa, double nu, double celsius, double hertz,
                                bool last, Step step = Step::StructureFile);
    // The first value of a layer of s that a file of that step does not hold; empty when there is none.
    static QString structureRefusal(const Structure *s, Step step = Step::StructureFile);
    // The same for the thermal values of layer number, as the frost files hold them.
    static QString thermalRefusal(int number, double density, double water, double unfrozen, double frozen);
    // Why a writer does not write the value of q that layer number holds: its file gives back another value; empty
    // when back is the value held. The words name both ("la couche 2 a une épaisseur de 676.07025 m : le fichier ne
    // garde pas cette valeur, qui serait relue 676.07 m").
    static QString changed(Quantity q, int number, double held, double back);
    // The same for the first value of layer number that back, the layer as a file gave it back, holds other than held:
    // its thickness (last: the platform, whose thickness is not the structure's, is not asked), modulus, ratio,
    // temperature and frequency, then (thermal) its density, water content and conductivities.
    static QString changedLayer(int number, const Layer &held, const LayerRecord &back, bool last,
                                bool thermal = false);

    // Text typed on a page (a decimal point or comma): empty when the page's rule of q takes it, with value the number
    // read; else why not, in words.
    static QString typedRefusal(Quantity q, const QString &text, double &value);
    Q_INVOKABLE static QString typedRefusal(LayerLimits::Quantity q, const QString &text);
    // The same for any rule, its value named by a definite phrase ("l'épaisseur") with its unit.
    static QString typedRefusal(const QuantityRule &rule, const QString &definite, const QString &unit,
                                const QString &text, double &value);
    // The number a text typed on a page holds, as typedRefusal reads it (0 when none).
    Q_INVOKABLE static double typedValue(const QString &text);
    // A value of q as a page shows it: with the decimals of the step the page takes, so that the value shown is the
    // one used; a value between those steps (from a library file) as it is held, rather than rounded to a value it is
    // not. In the decimal mark of the language shown.
    Q_INVOKABLE static QString pageText(LayerLimits::Quantity q, double value);
    static QString pageText(const QuantityRule &rule, double value);

    // Whether a layer holds a modulus (MPa) it can be computed with. 0 is the mark of one still to be typed (a
    // material whose modulus its library leaves to the user, a cell left blank); the libraries' mark of a value not
    // given, a negative or a non-finite number are none either. A message names such a modulus with notGiven(),
    // never with the number that marks it.
    static bool modulusGiven(double mpa);
    // The words a message puts in place of a value not given ("à saisir"), to be put in the language shown when
    // shown; and the same at once, in the language in force.
    static NoticeWords notGivenWords();
    static QString notGiven();
};
