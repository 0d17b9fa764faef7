// A user library file "Labo R" of an asphalt "ub-r" and a treated material "ut-r", written from the values that change
// from one file to the next, for the suites that bind airfield layers to a user library and change it under them.
#pragma once

#include <QByteArray>
#include <QString>

const char *const USER_LIBRARY_HEAD = "Marque;Nom;Type;Biblioth\xc3\xa8que;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A "
                                      "fort trafic;SN;Sh;kc;kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n";

// The values a suite does not set are those below; a material left out is gone from the file.
struct UserLibraryFile
{
    bool asphalt = true;
    int epsi6 = 100;
    int asphaltSlope = 5; // -1/b
    double asphaltSn = 0.25;
    int modulusMinus10 = 14000; // MPa at -10 °C
    int modulus0 = 11000;       // MPa at 0 °C
    int modulus = 7000;         // MPa at 10 °C
    bool treated = true;
    double sigma6 = 1.0; // MPa
    int treatedSlope = 12;
    double kd = 0.8;
    int treatedModulus = 20000; // MPa

    QByteArray text() const
    {
        QByteArray t = USER_LIBRARY_HEAD;
        if (asphalt)
            t += QString("!;ub-r;bitum;Labo R;5000;0.35;;%1;%2;;;;%3;0.01;1.1;;%4;%5;%6;3500;1300;900;Labo;2350;1;2.0;"
                         "2.1\n")
                     .arg(epsi6)
                     .arg(asphaltSlope)
                     .arg(asphaltSn)
                     .arg(modulusMinus10)
                     .arg(modulus0)
                     .arg(modulus)
                     .toUtf8();
        if (treated)
            t += QString("!;ut-r;trait;Labo R;%1;0.25;%2;;%3;;;;1;0.03;1;%4;;;;;;;Labo;2200;1;1.8;1.9\n")
                     .arg(treatedModulus)
                     .arg(sigma6)
                     .arg(treatedSlope)
                     .arg(kd)
                     .toUtf8();
        return t;
    }
};
