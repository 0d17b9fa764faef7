#include "fichiercharge.h"

#include "jumelage.h"
#include "loadrules.h"
#include "regularfile.h"
#include "textnumber.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// The texts this file shows, under their context in the English catalogue; a struct, since the translation tool
// files a text by the class its call names.
struct LoadFileTexts
{
    Q_DECLARE_TR_FUNCTIONS(StdRoadProject)
};

// The first two lines of a load file.
constexpr char FILE_HEAD[] = "Vorel2";
constexpr char FILE_KIND[] = "Charge";

QString fixed(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

bool isTwin(const Jumelage &load)
{
    return load.getOptionJum() == 0 || load.getOptionJum() == 1;
}

void loadRow(QTextStream &out, const Jumelage &load, double y)
{
    out << fixed(0.0, 4) << '\t' << fixed(y, 4) << '\t' << fixed(load.getRayon(), 4) << '\t'
        << fixed(load.getPression(), 4) << '\t' << fixed(load.getPoidsRoue(), 4) << '\n';
}

QString shownStep(const QuantityRule &rule)
{
    return QuantityRule::shown(std::pow(10.0, -rule.decimals()));
}

// A number of the file: decimal point, finite, within the rule's bounds. The step is not asked of a value read: a
// value typed with more decimals is read as it is, as it always was.
bool inRange(const QString &text, const QuantityRule &rule, double &value)
{
    return TextNumber::toReal(text, value) && rule.within(value);
}

} // namespace

QString FichierCharge::expected(Quantity quantity, bool inFile)
{
    switch (quantity) {
    case Radius:
        return LoadFileTexts::tr("un rayon %1, par pas de %2 m")
            .arg(LoadRules::RADIUS.range(QStringLiteral("m")), shownStep(LoadRules::RADIUS));
    case Pressure:
        return LoadFileTexts::tr("une pression %1, par pas de %2 MPa")
            .arg(LoadRules::PRESSURE.range(QStringLiteral("MPa")), shownStep(LoadRules::PRESSURE));
    case WheelLoad:
        if (inFile)
            return LoadFileTexts::tr("un poids par roue %1, par pas de %2 MN")
                .arg(LoadRules::WHEEL_LOAD.range(QStringLiteral("MN")), shownStep(LoadRules::WHEEL_LOAD));
        return LoadFileTexts::tr("un poids par roue %1, par pas de %2 kN")
            .arg(LoadRules::WHEEL_LOAD_KN.range(QStringLiteral("kN")), shownStep(LoadRules::WHEEL_LOAD_KN));
    case Spacing:
        break;
    }
    // The file holds each wheel's offset, d/2, to the fourth decimal: d goes by steps of two.
    const QuantityRule &half = LoadRules::HALF_SPACING;
    return LoadFileTexts::tr("un entraxe de %1 à %2 m, par pas de %3 m")
        .arg(QuantityRule::shown(2 * half.min()), QuantityRule::shown(2 * half.max()),
             QuantityRule::shown(2 * std::pow(10.0, -half.decimals())));
}

QString FichierCharge::refusal(const Jumelage &load)
{
    if (!isTwin(load) && load.getOptionJum() != 2)
        return LoadFileTexts::tr("l'option de jumelage %1 n'est pas une charge que le fichier décrit")
            .arg(load.getOptionJum());
    if (load.getOptionJum() == 0)
        return LoadFileTexts::tr(
            "le jumelage standard français ne s'enregistre pas : le fichier ne sait en garder que les valeurs, "
            "qui se relisent comme un autre jumelage aux trois valeurs imposées, ce que la lecture refuse");
    struct Value
    {
        Quantity quantity;
        bool given;
        double value;     // as the page shows it (the wheel load in kN)
        double fileValue; // as the file holds it
        const QuantityRule &rule;
        const QuantityRule &pageRule;
        const char *unit;
    };
    const Value values[] = {
        {Radius, load.getConfigRayon() == 1, load.getRayon(), load.getRayon(), LoadRules::RADIUS, LoadRules::RADIUS,
         "m"},
        {Pressure, load.getConfigPression() == 1, load.getPression(), load.getPression(), LoadRules::PRESSURE,
         LoadRules::PRESSURE, "MPa"},
        {WheelLoad, load.getConfigPoidsRoue() == 1, load.getPoidsRoue() * 1000.0, load.getPoidsRoue(),
         LoadRules::WHEEL_LOAD, LoadRules::WHEEL_LOAD_KN, "kN"},
    };
    for (const Value &v : values) {
        // A value given is read back as written, and must be written as it is; the derived one is computed again
        // from the two given ones, and needs only to lie within what the reader takes.
        const bool refused = v.given ? !v.rule.takes(v.fileValue) : !v.rule.within(v.fileValue);
        if (refused)
            return LoadFileTexts::tr("%1 %2 n'est pas %3")
                .arg(QuantityRule::shown(v.value), QLatin1String(v.unit), expected(v.quantity));
    }
    if (isTwin(load)) {
        const double half = load.getEntreAxe() / 2.0;
        if (!LoadRules::HALF_SPACING.takes(half))
            return LoadFileTexts::tr("l'entraxe de %1 m n'est pas %2")
                .arg(QuantityRule::shown(load.getEntreAxe()), expected(Spacing));
    }
    // The load as the reader completes it: two values given, and none of them 0, and twin wheels apart.
    Jumelage back;
    back.setOptionJum(load.getOptionJum());
    back.setConfRayon(load.getConfigRayon());
    back.setConfPression(load.getConfigPression());
    back.setConfPoidsRoue(load.getConfigPoidsRoue());
    back.setRayon(load.getRayon());
    back.setPression(load.getPression());
    back.setPoidsRoue(load.getPoidsRoue());
    back.setEntreAxe(load.getEntreAxe());
    if (back.majCharge() != 0)
        return LoadFileTexts::tr(
            "la charge n'est pas complète : deux valeurs non nulles parmi le rayon, la pression et le poids par "
            "roue doivent être données, et un entraxe pour un jumelage");
    // The value not given is not in the file: the reader derives it from the two given. One held otherwise (a radius
    // set without deriving the load again) would come back as another load.
    const struct
    {
        bool derived;
        double held;
        double back;
        const char *what;
        const char *unit;
    } derived[] = {
        {load.getConfigRayon() == 0, load.getRayon(), back.getRayon(), QT_TRANSLATE_NOOP("StdRoadProject", "le rayon"),
         "m"},
        {load.getConfigPression() == 0, load.getPression(), back.getPression(),
         QT_TRANSLATE_NOOP("StdRoadProject", "la pression"), "MPa"},
        {load.getConfigPoidsRoue() == 0, load.getPoidsRoue(), back.getPoidsRoue(),
         QT_TRANSLATE_NOOP("StdRoadProject", "le poids par roue"), "MN"},
    };
    for (const auto &d : derived) {
        if (d.derived && !(std::fabs(d.back - d.held) <= 1e-9 * std::max(std::fabs(d.held), std::fabs(d.back))))
            return LoadFileTexts::tr(
                       "%1 (%2 %3) n'est pas celui que donnent les deux valeurs données : la charge serait relue avec "
                       "%4 %3")
                .arg(LoadFileTexts::tr(d.what), fixed(d.held, 4), QLatin1String(d.unit), fixed(d.back, 4));
    }
    const QString overlap = overlapRefusal(back);
    if (!overlap.isEmpty())
        return overlap;
    return QString();
}

QString FichierCharge::overlapRefusal(const Jumelage &load)
{
    const double diameter = 2 * load.getRayon();
    if (load.getOptionJum() != 1 || !(load.getEntreAxe() < diameter))
        return QString();
    return LoadFileTexts::tr(
               "les deux roues se chevaucheraient : l'entraxe d (%1 m) doit être au moins égal au diamètre d'une roue, "
               "2 R = %2 m")
        .arg(fixed(load.getEntreAxe(), 4), fixed(diameter, 4));
}

void FichierCharge::writeLoadRows(QTextStream &out, const Jumelage &load)
{
    const bool twin = isTwin(load);
    const double half = load.getEntreAxe() / 2.0;
    out << LoadFileTexts::tr("Nombre de charges :\t") << (twin ? 2 : 1) << '\n';
    out << LoadFileTexts::tr("x\ty\tRayon\tPression\tPoids/Roue") << '\n';
    loadRow(out, load, twin ? half : 0.0);
    if (twin)
        loadRow(out, load, -half);
    out << LoadFileTexts::tr("Nombre de points d'observations: \t") << fixed(twin ? 2 : 1, 0) << '\n';
    out << fixed(0.0, 4) << '\t' << fixed(0.0, 4) << '\n';
    if (twin)
        out << fixed(0.0, 4) << '\t' << fixed(half, 4) << '\n';
}

void FichierCharge::write(QTextStream &out, const Jumelage &load, const QString &comment, const QString &date,
                          const QString &time)
{
    // The two words the reader knows a load file by are the file's, whatever the language shown: a file written with
    // one interface language is read with the other.
    out << FILE_HEAD << '\n' << FILE_KIND << '\n' << '\n';
    out << date << QStringLiteral(" à ") << time << '\n';
    out << comment << '\n' << '\n';
    out << LoadFileTexts::tr("Rayon\t") << LoadFileTexts::tr("Pression\t") << LoadFileTexts::tr("Poids / Roue") << '\n';
    out << load.getConfigRayon() << '\t' << load.getConfigPression() << '\t' << load.getConfigPoidsRoue() << '\n';
    out << '\n';
    writeLoadRows(out, load);
}

bool FichierCharge::isOldFormatName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).contains(QLatin1String(OLD_EXTENSION));
}

QString FichierCharge::readableName(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/')) + 1;
    QString name = path.mid(slash);
    name.replace(QLatin1String(OLD_EXTENSION), QLatin1String(EXTENSION));
    if (!name.contains(QLatin1Char('.')))
        name += QLatin1String(EXTENSION);
    return path.left(slash) + name;
}

int FichierCharge::read(const QString &path, Jumelage &load, QString *detail)
{
    // The line of a refusal is named from 1, as an editor shows it.
    auto refuse = [detail](int code, const QString &why) {
        if (detail)
            *detail = why;
        return code;
    };
    if (detail)
        detail->clear();
    // The load files of the previous generation (".chg") are another format.
    if (isOldFormatName(path))
        return 1;
    QFile file(path);
    if (!RegularFile::open(file, MAX_FILE_BYTES))
        return 1;
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    if (lines.size() < 14)
        return refuse(
            1, LoadFileTexts::tr("le fichier compte %1 lignes, une charge en compte au moins 14.").arg(lines.size()));
    if (lines.at(0) != QLatin1String(FILE_HEAD) || lines.at(1) != QLatin1String(FILE_KIND))
        return refuse(2, LoadFileTexts::tr("lignes 1 et 2 : « %1 » et « %2 » au lieu de « %3 » et « %4 ».")
                             .arg(lines.at(0), lines.at(1), QLatin1String(FILE_HEAD), QLatin1String(FILE_KIND)));

    const QStringList flagFields = lines.at(7).split(QLatin1Char('\t'));
    int flags[3] = {0, 0, 0};
    bool flagsRead = flagFields.size() == 3;
    for (int i = 0; flagsRead && i < 3; ++i)
        flagsRead = TextNumber::toInteger(flagFields.at(i), flags[i]) && (flags[i] == 0 || flags[i] == 1);
    if (!flagsRead)
        return refuse(
            3, LoadFileTexts::tr("ligne 8 : « %1 » au lieu de trois indicateurs 0 ou 1 séparés par des tabulations.")
                   .arg(lines.at(7)));
    const QStringList countFields = lines.at(9).split(QLatin1Char('\t'));
    int n = 0;
    if (countFields.size() < 2 || !TextNumber::toInteger(countFields.at(1), n) || (n != 1 && n != 2))
        return refuse(4, LoadFileTexts::tr("ligne 10 : « %1 » au lieu d'un nombre de charges de 1 ou 2.")
                             .arg(countFields.value(1, lines.at(9))));
    load.setOptionJum(n == 2 ? 1 : 2);
    load.setConfRayon(flags[0]);
    load.setConfPression(flags[1]);
    load.setConfPoidsRoue(flags[2]);

    double spacing = 0.0;
    const double maxSpacing = 2 * LoadRules::HALF_SPACING.max();
    for (int L = 11; L <= 10 + n; ++L) {
        const QStringList f = QString(lines.at(L)).replace(QLatin1Char(','), QLatin1Char('.')).split(QLatin1Char('\t'));
        if (f.size() != 5)
            return refuse(
                9, LoadFileTexts::tr("ligne %1 : %2 champs au lieu de 5 (x, y, rayon, pression, poids par roue).")
                       .arg(L + 1)
                       .arg(f.size()));
        double y = 0.0;
        const bool yOk = TextNumber::toReal(f.at(1), y);
        spacing += std::fabs(y);
        if (!yOk || !(spacing >= 0 && spacing <= maxSpacing))
            return refuse(8, LoadFileTexts::tr("ligne %1 : « %2 » : l'entraxe est la somme des |y| des deux roues, %3.")
                                 .arg(L + 1)
                                 .arg(f.at(1), expected(Spacing)));
        if (L == 11) {
            // Radius, pressure and wheel load, in the columns 3 to 5, each with its message code.
            const Quantity quantities[] = {Radius, Pressure, WheelLoad};
            const QuantityRule *rules[] = {&LoadRules::RADIUS, &LoadRules::PRESSURE, &LoadRules::WHEEL_LOAD};
            double values[3] = {0.0, 0.0, 0.0};
            for (int k = 0; k < 3; ++k) {
                if (!inRange(f.at(2 + k), *rules[k], values[k]))
                    return refuse(5 + k, LoadFileTexts::tr("ligne %1 : « %2 » n'est pas %3.")
                                             .arg(L + 1)
                                             .arg(f.at(2 + k), expected(quantities[k], true)));
            }
            load.setRayon(values[0]);
            load.setPression(values[1]);
            load.setPoidsRoue(values[2]);
        } else {
            load.setEntreAxe(spacing);
        }
    }
    if (load.majCharge() != 0)
        return refuse(10, LoadFileTexts::tr(
                              "la charge n'est pas complète : deux valeurs non nulles parmi le rayon, la pression et "
                              "le poids par roue doivent être données (ligne 8), et un entraxe pour un jumelage."));
    // The load page takes no twin wheels closer than their diameter: such a load is no load the program writes.
    const QString overlap = overlapRefusal(load);
    if (!overlap.isEmpty())
        return refuse(8, LoadFileTexts::tr("lignes 12 et 13 : %1.").arg(overlap));
    return 0;
}
