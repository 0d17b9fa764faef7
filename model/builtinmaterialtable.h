// The content of the three built-in libraries: every material of the three editions of the French material data, in
// filing order, so that a material's index in its (type, library, voie) list is fixed.
#ifndef BUILTINMATERIALTABLE_H
#define BUILTINMATERIALTABLE_H

#include <cstddef>

class BuiltInMaterialTable
{
public:
    // The arguments of the material constructor, in its order. Numbers that do not apply hold UndefinedValue; Sh of
    // bituminous and concrete rows holds NotApplicableValue.
    struct Row
    {
        const char *nom;
        const char *type;
        const char *voie;
        const char *bib;
        int E;
        double nu;
        double sigma6;
        double epsi6;
        double invb;
        double b;
        int faibleT;
        int fortT;
        double SN;
        double Sh;
        double kc;
        double kd;
        int Tm10;
        int Tp0;
        int Tp10;
        int Tp20;
        int Tp30;
        int Tp40;
        // UTF-8, French as the editions name the material; stored so, and translated (context "BuiltInMaterialTable")
        // only where a screen shows it.
        const char *description;
        int indCatMxGel;
    };

    static const Row *rows();
    static std::size_t count();
    // Status of every built-in row.
    static const char *statut() { return "system"; }
};

#endif
