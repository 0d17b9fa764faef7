#include "froststructuretextfile.h"

#include "consoletrace.h"
#include "frostloadmessages.h"
#include "frostmat.h"
#include "frostsection.h"
#include "layer.h"
#include "layerlimits.h"
#include "materialdb.h"
#include "regularfile.h"
#include "safefilewriter.h"
#include "structure.h"
#include "structuretextreader.h"
#include "textnumber.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <algorithm>

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString TAB = QStringLiteral("\t");
const QString RULE = QStringLiteral("------------------------");

QString num(double value)
{
    return FrostSection::number(value);
}

QString platformLine(int z)
{
    return QStringLiteral("Sommet de la plateforme Zpf :\t%1\t(au-dessus de la couche no %2)").arg(z).arg(z + 2);
}

// Name of the frost material of a layer; a layer without library (or none given) shows the first category of the
// first library.
QString frostName(const MaterialDB *db, const Layer *layer)
{
    if (!db)
        return QString();
    const int bib = layer ? layer->getBibNum() : 0;
    const FrostMat *mat = bib == 0 ? db->getFrostMat(0, 0) : db->getFrostMat(bib - 1, layer->getBibNumMatType());
    return mat ? mat->getName() : QString();
}

QString message(int code, int n = 0, const QString &p = QString(), const QString &q = QString())
{
    return FrostLoadMessages::message(code, n, p, q);
}

QStringList failed(QStringList messages, int code, int n = 0, const QString &p = QString(),
                   const QString &q = QString())
{
    messages << message(code, n, p, q) << message(44);
    return messages;
}

// The file writes every real with six significant digits: it carries any such value within a layer's bounds, a
// thickness of 0.2525 m or a density of 2 150.5 kg/m3 among them, though a page types neither.
constexpr LayerLimits::Step STEP = LayerLimits::Step::SixDigits;

// Thickness field of a row: none (0), or one within a layer's bounds that the file carries.
bool thickness(const QString &field, double &value)
{
    return TextNumber::toReal(field, value) && LayerLimits::holds(LayerLimits::Thickness, value, STEP);
}

// The message of a thickness refused (code 6 or 16), with its line (from 1) and what a thickness must be.
QString thicknessMessage(int code, int layer, const QString &field, int line)
{
    return message(code, layer, field) +
           StructureTextReader::place(line, field, LayerLimits::expected(LayerLimits::Thickness, STEP));
}

// The titles of the columns of each form, for the message of a value that is not a number.
const char *const CURRENT_TITLES[] = {"Épaisseur",
                                      "No bibliothèque",
                                      "Nom bibliothèque",
                                      "No mat",
                                      "Matériau",
                                      "Type matériau",
                                      "Ro (kg/m3)",
                                      "W (%)",
                                      "Ldang (W/M.°C)",
                                      "Ldag (W/M.°C)",
                                      "No catégorie de matériau"};
const char *const OLDER_TITLES[] = {"Épaisseur", "Ro (kg/m3)", "W (%)", "Ldang (W/M.°C)", "Ldag (W/M.°C)", "Matériau"};

// The numbers of the errors of each form: the older form's errors are numbered in tens (12, 14.x), the current
// form's in twenties (22, 24.x), the same error taking the same unit in both.
struct ErrorNumbers
{
    const char *platform;   // the platform top naming no layer above the platform, on the layer count's line or its own
    const char *outOfRange; // a layer's value outside what the files carry
    const char *columnNotANumber; // a layer's value that is not a number
};
constexpr ErrorNumbers CURRENT_ERRORS = {"22.1", "24.11", "24.12"};
constexpr ErrorNumbers OLDER_ERRORS = {"12.1", "14.11", "14.12"};

// A field as the refusals name it: 'title' (col.column = value).
QString fieldNamed(const char *title, int column, const QString &value)
{
    return QLatin1Char('\'') + QString::fromUtf8(title) + QStringLiteral("' (col.") + QString::number(column) +
           QStringLiteral(" = ") + value + QLatin1Char(')');
}

// Layer k's field (column from 1, titled title) that is not a number: never read as 0, the file is refused with the
// value and its line (from 1).
QString columnNotANumber(const ErrorNumbers &errors, int k, const char *title, int column, const QString &value,
                         int line)
{
    const QString field = fieldNamed(title, column, value);
    return QCoreApplication::translate("FrostStructureTextFile",
                                       "Erreur n°%1. Couche %2, le champ %3 est incorrect (type numérique non "
                                       "reconnu)")
               .arg(QString::fromLatin1(errors.columnNotANumber))
               .arg(k)
               .arg(field) +
           QCoreApplication::translate("FrostStructureTextFile", " (ligne %1)").arg(line);
}

// The first of fields (columns from 1) of layer k's row f that is not a number of its kind; 0 when all are.
int firstNotANumber(const QStringList &f, std::initializer_list<int> reals, std::initializer_list<int> integers)
{
    int first = 0;
    auto note = [&first](int column) {
        if (first == 0 || column < first)
            first = column;
    };
    double real = 0.0;
    int integer = 0;
    for (int c : reals) {
        if (!TextNumber::toReal(f.at(c - 1), real))
            note(c);
    }
    for (int c : integers) {
        if (!TextNumber::toInteger(f.at(c - 1), integer))
            note(c);
    }
    return first;
}

// The thermal values of a row (columns from 1: the density, the water content and the two conductivities), numbers
// all: the first the frost files do not carry, refused with layer k's field, its line (from 1) and what it must be;
// empty when they all are carried.
QString thermalRefusal(const ErrorNumbers &errors, const QStringList &f, int first, const char *const titles[], int k,
                       int line)
{
    const LayerLimits::Quantity quantities[] = {LayerLimits::Density, LayerLimits::WaterContent,
                                                LayerLimits::UnfrozenConductivity, LayerLimits::FrozenConductivity};
    for (int i = 0; i < 4; ++i) {
        const int column = first + i;
        const QString &text = f.at(column - 1);
        double value = 0.0;
        TextNumber::toReal(text, value);
        if (LayerLimits::holds(quantities[i], value, STEP))
            continue;
        const QString field = QLatin1Char('\'') + QString::fromUtf8(titles[column - 1]) + QStringLiteral("' (col.") +
                              QString::number(column) + QStringLiteral(" = ") + text + QLatin1Char(')');
        return QCoreApplication::translate("FrostStructureTextFile",
                                           "Erreur n°%1. Couche %2, le champ %3 est en dehors de la plage de "
                                           "validité")
                   .arg(QString::fromLatin1(errors.outOfRange))
                   .arg(k)
                   .arg(field) +
               StructureTextReader::place(line, text, LayerLimits::expected(quantities[i], STEP));
    }
    return QString();
}

// The whole numbers of a row of the current form (columns from 1: the library, the material's index in it, the frost
// category) that the frost page's lists do not offer: a library number outside those the structure files number (0
// to 999), an index below the -1 that marks a material or a category not chosen, or a category beyond those of its
// library when that library is loaded with categories (a free layer's number means nothing). The first such field is
// refused with layer k's field, its line (from 1) and what it must be; empty when there is none.
QString listRefusal(const ErrorNumbers &errors, const QStringList &f, const MaterialDB *db, int k, int line)
{
    const int bibNum = f.at(1).toInt();
    const int frostBib = bibNum - 1;
    const int categories = db && bibNum > 0 && frostBib < db->get_nbBib() ? db->getNbFrostMat(frostBib) : 0;
    const struct
    {
        int column;
        QuantityRule rule;
    } fields[] = {
        {2, StructureTextReader::LIBRARY_NUMBER},
        {4, QuantityRule(-1, StructureTextReader::MATERIAL_INDEX.max(), 0)},
        // A layer of a library loaded has one of that library's categories, or none yet.
        {11, QuantityRule(-1, categories > 0 ? categories - 1 : StructureTextReader::MATERIAL_INDEX.max(), 0)},
    };
    for (const auto &field : fields) {
        const QString &text = f.at(field.column - 1);
        if (field.rule.takes(text.toInt()))
            continue;
        const QString described = fieldNamed(CURRENT_TITLES[field.column - 1], field.column, text);
        return QCoreApplication::translate("FrostStructureTextFile",
                                           "Erreur n°%1. Couche %2, le champ %3 est en dehors de la plage de "
                                           "validité")
                   .arg(QString::fromLatin1(errors.outOfRange))
                   .arg(k)
                   .arg(described) +
               StructureTextReader::place(line, text, LayerLimits::describe(field.rule));
    }
    return QString();
}

// The platform top is given as the index (from 0) of the last layer above it: one of the layers above the platform.
QuantityRule platformIndexRule(int layers)
{
    return QuantityRule(0, std::max(0, layers - 2), 0);
}

bool platformIndexValid(int z, int layers)
{
    return platformIndexRule(layers).takes(z);
}

// The platform line of a file of n layers refused: the file is fine but for that value, so the message names its line
// (from 1), the value as written and what it must be.
QString platformRefusal(const ErrorNumbers &errors, int n, const QString &field, int line)
{
    return QCoreApplication::translate(
               "FrostStructureTextFile",
               "Erreur n°%1. La plate-forme est la couche %2 : le sommet de la plate-forme "
               "Zpf, indice à partir de 0 de la dernière couche au-dessus de lui, doit désigner "
               "l'une des couches au-dessus d'elle")
               .arg(QString::fromLatin1(errors.platform))
               .arg(n) +
           StructureTextReader::place(line, field, LayerLimits::describe(platformIndexRule(n)));
}

} // namespace

QString FrostStructureTextFile::dateTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The file's own words, whatever the language shown: the reader looks for them as written here.
    return now.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" à ") +
           now.time().toString(QStringLiteral("hh:mm:ss"));
}

QString FrostStructureTextFile::structureText(const Structure &structure, const MaterialDB *db, const QString &title,
                                              int format)
{
    const int n = structure.getLayerNb();
    const int z = structure.getIndexLayerZpf();
    QString text;
    if (format == CurrentForm) {
        text += QStringLiteral("Vorel 2") + CRLF + QStringLiteral("Structure Module Gel") + CRLF + CRLF;
        text += dateTime() + CRLF + title + CRLF;
        text += QStringLiteral("Nombre de couches :\t%1").arg(n) + CRLF;
        text += QStringLiteral("Épaisseur\tNo bibliothèque\tNom bibliothèque\tNo mat\tMatériau\tType matériau\t"
                               "Ro (kg/m3)\tW (%)\tLdang (W/M.°C)\tLdag (W/M.°C)\tNo catégorie de matériau") +
                CRLF;
        for (int i = 0; i < n; ++i) {
            const Layer *l = structure.getLayer(i);
            // The material and type columns hold the layer's own texts, so that reading the file back gives the
            // layer that was written; the frost material follows from the library and category numbers.
            const QStringList row = {num(l->getEpaisseur()),
                                     QString::number(l->getBibNum()),
                                     l->getBibName(),
                                     QString::number(l->getMatNum()),
                                     l->getMateriau(),
                                     l->getMatType(),
                                     num(l->getRo()),
                                     num(l->getW()),
                                     num(l->getLdang()),
                                     num(l->getLdag()),
                                     QString::number(l->getBibNumMatType())};
            text += row.join(TAB) + CRLF;
        }
        text += platformLine(z) + CRLF + QStringLiteral("1") + CRLF;
        return text;
    }
    text += dateTime() + CRLF + title + CRLF;
    text += QStringLiteral("%1  %2  0").arg(n).arg(z) + CRLF;
    for (int i = 0; i < n; ++i) {
        const Layer *l = structure.getLayer(i);
        const QStringList row = {num(l->getEpaisseur()), num(l->getRo()),   num(l->getW()),
                                 num(l->getLdang()),     num(l->getLdag()), frostName(db, l)};
        text += row.join(TAB) + CRLF;
    }
    text += CRLF;
    return text;
}

QStringList FrostStructureTextFile::olderFormChanges(const Structure &structure, const MaterialDB *db, bool shared)
{
    QStringList lines;
    const QString name = frostName(db, nullptr);
    for (int i = 0; i < structure.getLayerNb(); ++i) {
        const Layer *l = structure.getLayer(i);
        if (l->getBibNum() == 0 && shared)
            // Read back into the project, the hand-over finds the free layer at its place and keeps it.
            lines << QCoreApplication::translate("FrostStructureTextFile",
                                                 "Couche %1 : couche sans bibliothèque, écrite « %2 » dans la copie "
                                                 "au format Vorel 1.5, qui ne connaît pas de couche libre : relue dans "
                                                 "ce projet tant que cette couche y est à la même place, de même "
                                                 "épaisseur et de mêmes valeurs thermiques, elle reste la couche "
                                                 "libre ; relue ailleurs, elle sera de la catégorie %2")
                         .arg(i + 1)
                         .arg(name);
        else if (l->getBibNum() == 0)
            lines << QCoreApplication::translate("FrostStructureTextFile",
                                                 "Couche %1 : couche sans bibliothèque, écrite « %2 » dans la copie "
                                                 "au format Vorel 1.5, qui ne connaît pas de couche libre : relue, "
                                                 "elle sera de la catégorie %2")
                         .arg(i + 1)
                         .arg(name);
        else if (l->getBibNumMatType() < 0)
            lines << QCoreApplication::translate("FrostStructureTextFile",
                                                 "Couche %1 : couche sans catégorie de gel, écrite « %2 » dans la "
                                                 "copie au format Vorel 1.5 : relue, elle sera de la catégorie %2")
                         .arg(i + 1)
                         .arg(name);
    }
    return lines;
}

QString FrostStructureTextFile::historyText(const Structure &structure, const QString &title)
{
    const int n = structure.getLayerNb();
    QString text;
    text +=
        RULE + CRLF + QStringLiteral("Vorel 2") + CRLF + QStringLiteral("Structure Module Gel") + CRLF + RULE + CRLF;
    text += dateTime() + CRLF + title + CRLF;
    text += QStringLiteral("Nombre de couches :\t%1").arg(n) + CRLF;
    text += platformLine(structure.getIndexLayerZpf()) + CRLF;
    text += QStringLiteral("bibliothèque\t    Type de matériaux\t matériaux\t épaisseur(m)\t\tRo (kg/m3)\tW (%)\t"
                           "Ldang (W/M.°C)\tLdag (W/M.°C)") +
            CRLF;
    const QString two = TAB + TAB;
    for (int i = 0; i < n; ++i) {
        const Layer *l = structure.getLayer(i);
        text += l->getBibName() + two + l->getMatType() + two + l->getMateriau() + two + num(l->getEpaisseur()) + two +
                num(l->getRo()) + two + num(l->getW()) + TAB + num(l->getLdang()) + TAB + num(l->getLdag()) + CRLF;
    }
    text += QStringLiteral("1") + CRLF;
    return text;
}

QString FrostStructureTextFile::refusal(const Structure &structure)
{
    const int n = structure.getLayerNb();
    for (int i = 0; i < n; ++i) {
        const Layer *l = structure.getLayer(i);
        QString why =
            i + 1 < n ? LayerLimits::refusal(LayerLimits::Thickness, i + 1, l->getEpaisseur(), STEP) : QString();
        if (why.isEmpty())
            why = LayerLimits::thermalRefusal(i + 1, l->getRo(), l->getW(), l->getLdang(), l->getLdag());
        if (!why.isEmpty())
            return why;
    }
    return QString();
}

bool FrostStructureTextFile::writeText(const QString &path, const QString &text, bool append)
{
    return SafeFileWriter::write(path, text.toUtf8(),
                                 append ? SafeFileWriter::Mode::Append : SafeFileWriter::Mode::Replace);
}

QStringList FrostStructureTextFile::read(const QString &path, const MaterialDB *db, FrostTextStructure &out,
                                         bool &loaded)
{
    loaded = false;
    out = FrostTextStructure();
    // The names the save dialog offers (".dat" among them) and the exchange files'.
    if (!path.endsWith(QLatin1String(".dag")) && !path.endsWith(QLatin1String(".dat")) &&
        !path.endsWith(QLatin1String(".txt")) && !path.endsWith(QLatin1String(".zmss")))
        return {message(3), message(44)};

    ConsoleTrace::line(QStringLiteral("---- lecture de la structure gel : %1").arg(path));
    QFile file(path);
    if (!RegularFile::open(file, MAX_FILE_BYTES)) {
        ConsoleTrace::line(QStringLiteral("ERREUR : frostProject::loadStructureFromFile"));
        return {message(2), message(44)};
    }
    // Written as UTF-8 by every writer of the format, so read as UTF-8 whatever the locale.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    file.close();
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (lines.size() < 4)
        return {message(41), message(44)};

    QStringList warnings;
    FrostTextStructure data;
    int form = 0;
    const QString head = lines.at(0);
    if (head == QLatin1String("Vorel 2"))
        form = CurrentForm;
    else if (head.count(QLatin1Char('/')) == 2 && head.count(QLatin1Char(':')) == 2)
        form = OlderForm;
    else
        return failed(warnings, 3);

    if (form == CurrentForm) {
        const QString second = lines.at(1);
        if (second.left(20) != QLatin1String("Structure Module Gel"))
            return failed(warnings, 3);
        if (lines.size() < 6)
            return failed(warnings, 14);
        data.title = QString(lines.at(4)).replace(QLatin1Char(','), QLatin1Char('.'));
        const QStringList count = QString(lines.at(5)).replace(QLatin1Char(','), QLatin1Char('.')).split(TAB);
        bool ok = false;
        const int n = count.size() > 1 ? count.at(1).toInt(&ok) : 0;
        if (!ok || n < 1 || n > MAX_LAYERS)
            return failed(warnings, 14);
        for (int k = 7; k <= n + 6; ++k) {
            // A file that ends before its last announced layer is cut short: no fields were found for that row.
            const QString line =
                k < lines.size() ? QString(lines.at(k)).replace(QLatin1Char(','), QLatin1Char('.')) : QString();
            const QStringList f = k < lines.size() ? line.split(TAB) : QStringList();
            if (f.size() != 11)
                return failed(warnings, 15, f.size(), QString::number(k + 1), line);
            double e = 40.0;
            const bool valid = k == n + 6 || thickness(f.at(0), e);
            if (const int column = valid ? firstNotANumber(f, {7, 8, 9, 10}, {2, 4, 11}) : 0) {
                warnings << columnNotANumber(CURRENT_ERRORS, k - 6, CURRENT_TITLES[column - 1], column,
                                             f.at(column - 1), k + 1)
                         << message(44);
                return warnings;
            }
            if (const QString why =
                    valid ? thermalRefusal(CURRENT_ERRORS, f, 7, CURRENT_TITLES, k - 6, k + 1) : QString();
                !why.isEmpty()) {
                warnings << why << message(44);
                return warnings;
            }
            if (const QString why = valid ? listRefusal(CURRENT_ERRORS, f, db, k - 6, k + 1) : QString();
                !why.isEmpty()) {
                warnings << why << message(44);
                return warnings;
            }
            FrostTextLayer l;
            l.epaisseur = valid ? e : INVALID_THICKNESS;
            l.bibNum = f.at(1).toInt();
            l.bibName = f.at(2);
            l.matNum = f.at(3).toInt();
            l.materiau = f.at(4);
            l.matType = f.at(5);
            l.ro = f.at(6).toDouble();
            l.w = f.at(7).toDouble();
            l.ldang = f.at(8).toDouble();
            l.ldag = f.at(9).toDouble();
            l.bibNumMatType = f.at(10).toInt();
            if (!valid) {
                warnings << thicknessMessage(16, k - 6, f.at(0), k + 1) << message(44);
                return warnings;
            }
            data.layers.append(l);
        }
        // The platform line gives the index of a layer: one that names no layer above the platform is refused.
        const QStringList zf = n + 7 < lines.size() ? lines.at(n + 7).split(TAB) : QStringList();
        bool zok = false;
        data.indexZpf = zf.size() > 1 ? zf.at(1).toInt(&zok) : 0;
        if (!zok || !platformIndexValid(data.indexZpf, n)) {
            warnings << platformRefusal(CURRENT_ERRORS, n, zf.value(1), n + 8) << message(44);
            return warnings;
        }
    } else {
        data.title = lines.at(1);
        ConsoleTrace::line(QStringLiteral("Titre : %1").arg(data.title));
        QStringList c = lines.at(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (c.size() < 2)
            c = lines.at(2).split(TAB, Qt::SkipEmptyParts);
        bool nok = false, zok = false, tok = false;
        const int n = c.isEmpty() ? 0 : c.at(0).toInt(&nok);
        data.indexZpf = c.size() > 1 ? c.at(1).toInt(&zok) : 0;
        if (c.size() > 2)
            c.at(2).toInt(&tok);
        if (!nok || n < 1 || n > MAX_LAYERS || !tok)
            return failed(warnings, 4);
        if (!zok || !platformIndexValid(data.indexZpf, n)) {
            warnings << platformRefusal(OLDER_ERRORS, n, c.at(1), 3) << message(44);
            return warnings;
        }
        for (int k = 3; k <= n + 2; ++k) {
            const QString line =
                k < lines.size() ? QString(lines.at(k)).replace(QLatin1Char(','), QLatin1Char('.')) : QString();
            const QStringList f = k < lines.size() ? line.split(TAB) : QStringList();
            if (f.size() != 6)
                return failed(warnings, 5, f.size(), QString::number(k + 1), line);
            double e = 40.0;
            if (k != n + 2 && !thickness(f.at(0), e)) {
                warnings << thicknessMessage(6, k - 2, f.at(0), k + 1) << message(44);
                return warnings;
            }
            if (const int column = firstNotANumber(f, {2, 3, 4, 5}, {})) {
                warnings << columnNotANumber(OLDER_ERRORS, k - 2, OLDER_TITLES[column - 1], column, f.at(column - 1),
                                             k + 1)
                         << message(44);
                return warnings;
            }
            if (const QString why = thermalRefusal(OLDER_ERRORS, f, 2, OLDER_TITLES, k - 2, k + 1); !why.isEmpty()) {
                warnings << why << message(44);
                return warnings;
            }
            FrostTextLayer l;
            l.epaisseur = e;
            l.ro = f.at(1).toDouble();
            l.w = f.at(2).toDouble();
            l.ldang = f.at(3).toDouble();
            l.ldag = f.at(4).toDouble();
            const QString name = f.at(5);
            if (name.compare(QLatin1String("Autre"), Qt::CaseInsensitive) == 0) {
                // A free layer is of no library: bound to the first one, it would show the first library with no
                // category, and be written back under a library name no library has.
                l.bibNum = 0;
                l.bibName = QStringLiteral("autre");
                l.matNum = 0;
                l.matType = QStringLiteral("Autre");
                l.bibNumMatType = -1;
            } else {
                int bib = -1, index = -1;
                QString bibName;
                const int found = db ? db->findFrostMat(&bib, &bibName, name, &index, l.ro, l.w, l.ldang, l.ldag) : 0;
                if (found < 2) {
                    l.matchWarning = message(found == 1 ? 31 : 30, 0, name);
                    warnings << l.matchWarning;
                }
                l.bibNum = found > 0 ? bib + 1 : 0;
                l.bibName = found > 0 ? bibName : QString();
                l.matNum = -1;
                l.materiau = name;
                l.matType = QStringLiteral("Autre");
                l.bibNumMatType = found > 0 ? index : -1;
            }
            data.layers.append(l);
        }
    }

    for (int i = 0; i < data.layers.size(); ++i) {
        const FrostTextLayer &l = data.layers.at(i);
        ConsoleTrace::line(QStringLiteral("couche %1 : %2 m, %3, %4, %5")
                               .arg(i + 1)
                               .arg(l.epaisseur)
                               .arg(l.bibName, l.materiau, l.matType));
    }
    data.form = form;
    out = data;
    loaded = true;
    QStringList result = {message(0, form), message(1)};
    result << warnings << message(44);
    return result;
}
