#include "structurefilereader.h"

#include "avstdroad.h"
#include "layer.h"
#include "layerlimits.h"
#include "material.h"
#include "materialdb.h"
#include "structure.h"
#include "structurefilemessage.h"
#include "structuretextfile.h"
#include "textnumber.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>

using TextNumber::toInteger;
using TextNumber::toReal;

namespace {

constexpr int ROAD_VOIE = 1;
// The last layer is semi-infinite: the long form gives it 0.1 m, the short form 10 m.
constexpr double LONG_FORM_LAST_THICKNESS = 0.1;
constexpr double SHORT_FORM_LAST_THICKNESS = 10.0;
// The long form's variant value of the platform's thickness, which is not given.
constexpr double PLATFORM_VARIANT_THICKNESS = 999999.0;
// The short form writes its variant values, thicknesses and moduli alike, with four decimals.
constexpr int SHORT_VARIANT_DECIMALS = 4;

// A file with the supplement writes a value its layer takes from the library at the form's step: the row matches its
// material within half that step (and a rounding error) and takes the library's own value.
StructureTextReader::Tolerance libraryTolerance(bool shortForm)
{
    const auto half = [](LayerLimits::Quantity q, LayerLimits::Step step) {
        return 0.5 * std::pow(10.0, -LayerLimits::rule(q, step).decimals()) * (1.0 + 1e-9);
    };
    const LayerLimits::Step step = shortForm ? LayerLimits::Step::ShortForm : LayerLimits::Step::StructureFile;
    StructureTextReader::Tolerance t;
    t.nu = half(LayerLimits::Nu, step);
    t.module = half(LayerLimits::Modulus, step);
    t.takeLibrary = true;
    return t;
}

// The first row (from 0) whose base-course mark the writer never writes where it stands, or -1: the marks are all 0,
// or one 4, or a 1, any 3s and a 2 on rows that follow each other, and never on the last layer (the platform).
int firstStrayMark(const QList<StructureTextReader::Row> &rows)
{
    enum { Before, Inside, After } state = Before;
    int top = -1;
    for (int k = 0; k < rows.size(); ++k) {
        const int mark = rows.at(k).assise;
        const bool last = k == rows.size() - 1;
        if (mark != 0 && last)
            return k;
        switch (state) {
        case Before:
            if (mark == 1) {
                state = Inside;
                top = k;
            } else if (mark == 4) {
                state = After;
            } else if (mark != 0) {
                return k;
            }
            break;
        case Inside:
            if (mark == 2)
                state = After;
            else if (mark != 3)
                return k;
            break;
        case After:
            if (mark != 0)
                return k;
            break;
        }
    }
    return state == Inside ? top : -1;
}

} // namespace

StructureFileReader::StructureFileReader(MaterialDB *db) : StructureTextReader(db) {}

StructureFileReader::~StructureFileReader()
{
    qDeleteAll(m_structures);
}

QString StructureFileReader::text(int code, int n, const QString &p, const QString &q) const
{
    if (code == SUPPLEMENT)
        return StructureFileMessage::fill(
            QCoreApplication::translate("StructureFileReader",
                                        "Erreur n°45. La ligne {N} (suite des couches) est invalide :\n{P}"),
            n, p, q);
    if (code != CUT_SHORT)
        return StructureTextReader::text(code, n, p, q);
    // p is the layer count announced, empty when the file ends before announcing one.
    const char *pattern =
        p.isEmpty()
            ? QT_TRANSLATE_NOOP("StructureFileReader", "Erreur n°44. Le fichier s'arrête à la ligne {N}, avant le "
                                                       "nombre de couches : la structure affichée est conservée.")
            : QT_TRANSLATE_NOOP("StructureFileReader", "Erreur n°44. Le fichier s'arrête à la ligne {N}, avant la "
                                                       "fin des {P} couches annoncées : la structure affichée est "
                                                       "conservée.");
    return StructureFileMessage::fill(QCoreApplication::translate("StructureFileReader", pattern), n, p, q);
}

QList<Structure *> StructureFileReader::takeStructures()
{
    QList<Structure *> taken = m_structures;
    m_structures.clear();
    return taken;
}

void StructureFileReader::addLayer(const Row &r)
{
    m_structures.first()->addLayer(r.epaisseur, r.module, r.nu, r.bibNum, r.bibName, r.matNum, r.materiau, r.matType,
                                   r.temperature, r.frequence, r.interface, 0);
}

void StructureFileReader::makeVariants(int v)
{
    Structure *base = m_structures.first();
    for (int s = 1; s < v; ++s) {
        auto *copy = new Structure(nullptr, m_db);
        for (int j = 0; j < base->getLayerNb(); ++j) {
            const Layer *l = base->getLayer(j);
            copy->addLayer(l->getEpaisseur(), l->getModule(), l->getNu(), l->getBibNum(), l->getBibName(),
                           l->getMatNum(), l->getMateriau(), l->getMatType(), l->getTemperature(), l->getFrequence(),
                           l->getInterface(), l->getAVStdRoad() ? l->getAVStdRoad()->getCritere() : 0);
        }
        copy->setTopBottomAssise(base->getTopAssise(), base->getBottomAssise());
        m_structures.append(copy);
    }
}

bool StructureFileReader::readSupplement(const QStringList &lines, int from, int n, Form form)
{
    const QString mark = StructureTextFile::supplementMark();
    int at = from;
    while (at < lines.size() && !lines.at(at).startsWith(mark))
        ++at;
    if (at >= lines.size())
        return true;
    // A supplement that does not give every layer as written would bind the rows otherwise than they were saved.
    const auto refuse = [&](int line) {
        message(SUPPLEMENT, line + 1, line < lines.size() ? lines.at(line) : QString());
        m_supplement.clear();
        return false;
    };
    int count = 0;
    if (!toInteger(lines.at(at).mid(mark.size()), count) || count != n)
        return refuse(at);
    if (at + 1 >= lines.size() || lines.at(at + 1) != StructureTextFile::supplementColumns(form == Form::Long))
        return refuse(at + 1);
    for (int k = 0; k < n; ++k) {
        const int line = at + 2 + k;
        Row r;
        if (line >= lines.size() || !readSupplementLine(lines.at(line).split(QLatin1Char('\t')), form, r))
            return refuse(line);
        m_supplement << r;
    }
    const int stray = firstStrayMark(m_supplement);
    if (stray >= 0)
        return refuse(at + 2 + stray);
    return true;
}

// The writer gives a free layer the material index 0 and its own library name; a layer of a library was given its
// frequency by the page, which reads the modulus tables from 2 Hz on.
StructureFileReader::StrayField StructureFileReader::strayLibraryField(const Row &r) const
{
    if (r.bibNum == 0) {
        if (r.matNum != 0)
            return StrayField::Library;
        for (int b = 0; m_db && b < m_db->get_nbBib(); ++b) {
            if (m_db->get_bibName(b) == r.bibName)
                return StrayField::Library;
        }
        return StrayField::None;
    }
    if (r.frequence != LayerLimits::NOT_APPLICABLE && r.frequence < LayerLimits::PAGE_FREQUENCY.min())
        return StrayField::Frequency;
    return StrayField::None;
}

bool StructureFileReader::readSupplementLine(const QStringList &f, Form form, Row &r)
{
    const int first = form == Form::Short ? 6 : 0;
    if (f.size() != first + 3)
        return false;
    const auto number = [&f](int i, LayerLimits::Quantity q, double &value) {
        return toReal(QString(f.at(i)).replace(QLatin1Char(','), QLatin1Char('.')), value) &&
               LayerLimits::holds(q, value);
    };
    const auto flag = [&f](int i, int last, int &value) {
        return toInteger(f.at(i), value) && value >= 0 && value <= last;
    };
    if (form == Form::Short) {
        r.matType = f.at(0);
        r.bibName = f.at(1);
        if (!toInteger(f.at(2), r.bibNum) || !LIBRARY_NUMBER.takes(r.bibNum) || !toInteger(f.at(3), r.matNum) ||
            !MATERIAL_INDEX.takes(r.matNum) || !number(4, LayerLimits::Temperature, r.temperature) ||
            !number(5, LayerLimits::Frequency, r.frequence))
            return false;
        if (strayLibraryField(r) != StrayField::None)
            return false;
    }
    // The place in the base course: 0 out of it, 1 top, 2 bottom, 3 between, 4 alone.
    int module = 0;
    int nu = 0;
    if (!flag(first, 1, module) || !flag(first + 1, 1, nu) || !flag(first + 2, 4, r.assise))
        return false;
    r.typedModule = module == 1;
    r.typedNu = nu == 1;
    return true;
}

void StructureFileReader::supplement(Row &r, int k, Form form) const
{
    if (k < 1 || k > m_supplement.size())
        return;
    const Row &s = m_supplement.at(k - 1);
    if (form == Form::Short) {
        r.matType = s.matType;
        r.bibName = s.bibName;
        r.bibNum = s.bibNum;
        r.matNum = s.matNum;
        r.temperature = s.temperature;
        r.frequence = s.frequence;
    }
    r.typedModule = s.typedModule;
    r.typedNu = s.typedNu;
    r.assise = s.assise;
}

void StructureFileReader::setBaseCourse()
{
    if (m_supplement.isEmpty())
        return;
    int top = -1;
    int bottom = -1;
    for (int k = 0; k < m_supplement.size(); ++k) {
        if (m_supplement.at(k).assise == 0)
            continue;
        if (top < 0)
            top = k;
        bottom = k;
    }
    m_structures.first()->setTopBottomAssise(top, bottom);
    m_carriesBaseCourse = true;
}

void StructureFileReader::reset()
{
    restart();
    qDeleteAll(m_structures);
    m_structures.clear();
    m_structures.append(new Structure(nullptr, m_db));
    m_succeeded = false;
    m_title.clear();
    m_variantNb = m_variantCode = 0;
    m_supplement.clear();
    m_carriesBaseCourse = false;
}

QStringList StructureFileReader::read(const QString &path)
{
    reset();
    const QStringList fin{StructureFileMessage::text(41)};

    QStringList lines;
    if (const int failure = readLines(path, lines)) {
        message(failure);
        return messages() + fin;
    }
    return readContent(lines);
}

QStringList StructureFileReader::readText(const QString &text)
{
    reset();
    QStringList lines = text.split(QLatin1Char('\n'));
    // The text ends with a line end, after which there is no line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return readContent(lines);
}

QStringList StructureFileReader::readContent(const QStringList &lines)
{
    const QStringList fin{StructureFileMessage::text(41)};
    bool layout = false;
    bool longForm = false;
    if (lines.size() >= 5) {
        const QString first = lines.first();
        if (first == QCoreApplication::translate("StdRoadProject", "Vorel 2")) {
            layout = longForm = true;
        } else if (first.count(QLatin1Char('/')) == 2 && first.count(QLatin1Char(':')) == 2) {
            layout = true;
        }
    }
    if (!layout) {
        message(3);
        return messages() + fin;
    }
    if (longForm)
        readLong(lines);
    else
        readShort(lines);

    m_succeeded = !hasError();
    QStringList front;
    if (m_succeeded)
        front << StructureFileMessage::text(0, longForm ? 2 : 1);
    // The project keeps its structures when the reading failed: the base structure is then not announced as read.
    if (baseRead() && m_succeeded)
        front << StructureFileMessage::text(1);
    return front + messages() + fin;
}

bool StructureFileReader::readLong(const QStringList &raw)
{
    QStringList lines;
    for (int i = 0; i < raw.size(); ++i)
        lines << (i == 0 ? raw.at(i) : QString(raw.at(i)).replace(QLatin1Char(','), QLatin1Char('.')));
    if (lines.at(1) != QLatin1String("Structure")) {
        message(3);
        return false;
    }
    m_title = lines.at(4);
    // A file that announces no layers, or fewer rows than it announces, holds no structure to replace the one shown:
    // it was cut short.
    if (lines.size() <= 5) {
        message(CUT_SHORT, lines.size());
        return false;
    }
    int n = 0;
    if (!readLayerCount(lines.at(5), n))
        return false;
    if (!readSupplement(lines, n + 7, n, Form::Long))
        return false;
    // Layer rows.
    for (int L = 7; L <= n + 6; ++L) {
        if (L >= lines.size()) {
            message(CUT_SHORT, lines.size(), QString::number(n));
            return false;
        }
        const int k = L - 6;
        const QString &line = lines.at(L);
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 11) {
            message(15, f.size(), QString::number(L + 1), line);
            return false;
        }
        Row r;
        if (!readLayerColumns(f, k, L + 1, L == n + 6, LONG_FORM_LAST_THICKNESS, r))
            return false;
        // A file with the supplement is this program's: a library number or a frequency its writer never writes was
        // edited by hand, and would make the layer free or give it a frequency no modulus table is read at.
        if (!m_supplement.isEmpty()) {
            const StrayField stray = strayLibraryField(r);
            if (stray == StrayField::Library) {
                fieldMessage(19, k, f.at(6), L + 1,
                             QCoreApplication::translate("StructureFileReader",
                                                         "0 pour une couche sans bibliothèque, d'index 0 et de "
                                                         "bibliothèque « %1 », sinon le numéro de sa bibliothèque")
                                 .arg(freeLibraryName()));
                return false;
            }
            if (stray == StrayField::Frequency) {
                fieldMessage(22, k, f.at(9), L + 1,
                             LayerLimits::describe(LayerLimits::PAGE_FREQUENCY.at(1), QStringLiteral("Hz")) +
                                 QCoreApplication::translate("StructureFileReader",
                                                             " pour une couche d'une bibliothèque, ou 9999 "
                                                             "(sans objet)"));
                return false;
            }
        }
        supplement(r, k, Form::Long);
        bind(r, k, m_supplement.isEmpty() ? Tolerance() : libraryTolerance(false));
        addLayer(r);
    }
    setBaseCourse();
    // Variant count and code.
    int v = 0;
    bool present = false;
    if (!readVariantCount(lines, n, v, present))
        return false;
    if (!present)
        return true;
    m_variantNb = v;
    if (v < 2) {
        m_variantCode = 0;
        return true;
    }
    makeVariants(v);
    int c = 0;
    if (!readVariantCode(lines, n, c, present))
        return false;
    if (!present)
        return true;
    m_variantCode = c;
    for (int L = n + 9; L <= 2 * n + 8 && L < lines.size(); ++L) {
        QStringList values = lines.at(L).split(QLatin1Char('\t'));
        // The writer ends each line with a tab.
        if (!values.isEmpty() && values.last().isEmpty())
            values.removeLast();
        if (values.size() != v - 1) {
            message(26, values.size(), QString::number(v - 1));
            return false;
        }
        if (!readVariantValues(values, Form::Long, L - (n + 9), L + 1, v, c))
            return false;
    }
    return true;
}

// One line of variant values, of layer j (from 0), line `line` of the file: value f (from 1) belongs to structure f.
// With code 1 the values are thicknesses (the long form also writes 999999 for the platform's, which is not given),
// with code 2 moduli, each within a layer row's bounds at the step its form writes them (the long form a row's, the
// short form four decimals); with code 0 they are not read. The values before a refused one stay set.
bool StructureFileReader::readVariantValues(const QStringList &values, Form form, int j, int line, int v, int c)
{
    if (c == 0)
        return true;
    // The short form's line starts with the value of structure 0.
    const int first = form == Form::Short ? 1 : 0;
    const LayerLimits::Quantity q = c == 1 ? LayerLimits::Thickness : LayerLimits::Modulus;
    const QuantityRule rule =
        form == Form::Short ? LayerLimits::rule(q).at(SHORT_VARIANT_DECIMALS) : LayerLimits::rule(q);
    for (int f = 1; f < v; ++f) {
        const QString &field = values.at(first + f - 1);
        double x = 0;
        const bool number = toReal(field, x);
        const bool ok = number && (rule.takes(x) || (c == 1 && form == Form::Long && x == PLATFORM_VARIANT_THICKNESS));
        if (!ok) {
            // The messages number the layers from 1, as every other message of the reader does.
            fieldMessage(form == Form::Short ? 13 : 27, f, QString::number(j + 1), line,
                         LayerLimits::describe(rule, QString::fromLatin1(c == 1 ? "m" : "MPa")), field);
            return false;
        }
        Layer *layer = m_structures.at(f)->getLayer(j);
        if (!layer)
            continue;
        if (c == 1)
            layer->setEpaisseur(x);
        else
            layer->setModule(x);
    }
    return true;
}

bool StructureFileReader::readShort(const QStringList &lines)
{
    m_title = lines.at(1);
    const QString countLine = lines.at(2);
    int n = 0;
    if (countLine.size() > 2 || !toInteger(countLine, n) || n < 1 || n > MAX_LAYERS) {
        message(4);
        return false;
    }
    if (!readSupplement(lines, n + 3, n, Form::Short))
        return false;
    for (int L = 3; L <= n + 2; ++L) {
        if (L >= lines.size()) {
            message(CUT_SHORT, lines.size(), QString::number(n));
            return false;
        }
        const int k = L - 2;
        const bool last = L == n + 2;
        const QString line = QString(lines.at(L)).replace(QLatin1Char(','), QLatin1Char('.'));
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 6 || !f.at(5).isEmpty()) {
            message(5, f.size(), QString::number(L + 1), line);
            return false;
        }
        Row r;
        bool bad = false;
        const int number = L + 1;
        // The short form writes the modulus to the tenth of a MPa, the rest as the long form.
        const auto quantity = [&](int column, LayerLimits::Quantity q, int code, double &value) {
            if (toReal(f.at(column - 1), value) && LayerLimits::holds(q, value, LayerLimits::Step::ShortForm))
                return;
            fieldMessage(code, k, f.at(column - 1), number, LayerLimits::expected(q, LayerLimits::Step::ShortForm));
            bad = true;
        };
        if (!last) {
            quantity(1, LayerLimits::Thickness, 6, r.epaisseur);
            if (!toInteger(f.at(3), r.interface) || !INTERFACE.takes(r.interface)) {
                fieldMessage(9, k, f.at(3), number, LayerLimits::describe(INTERFACE));
                bad = true;
            }
        } else {
            if (f.at(0) != QLatin1String("infini"))
                message(28);
            if (f.at(3) != QLatin1String("xxx"))
                message(29);
            r.epaisseur = SHORT_FORM_LAST_THICKNESS;
            r.interface = -1;
        }
        quantity(2, LayerLimits::Modulus, 7, r.module);
        quantity(3, LayerLimits::Nu, 8, r.nu);
        if (bad)
            return false;
        r.materiau = f.at(4);
        // A file of this program gives what the row leaves out: the layer is bound as the long form's is.
        if (!m_supplement.isEmpty()) {
            supplement(r, k, Form::Short);
            bind(r, k, libraryTolerance(true));
            addLayer(r);
            continue;
        }
        r.makeFree(QString());
        if (r.materiau != QLatin1String("autre")) {
            const int found = findMaterialInLibraries(m_db, r.module, r.nu, r.materiau, r.matType, r.bibName, r.bibNum,
                                                      r.matNum, r.temperature, r.frequence);
            if (found == 1)
                message(31, 0, r.materiau);
            else if (found == 0)
                message(30, 0, r.materiau);
        }
        addLayer(r);
    }
    setBaseCourse();
    const int vl = n + 3;
    if (vl >= lines.size())
        return true;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList vf = lines.at(vl).split(blanks);
    if (vf.size() != 2) {
        message(42, 0, lines.at(vl));
        return false;
    }
    setBaseRead();
    int v = 0;
    if (!toInteger(vf.at(0), v) || v < 0 || v > MAX_VARIANTS) {
        message(10, vl + 1, vf.at(0));
        return false;
    }
    m_variantNb = v;
    if (v < 2)
        return true;
    makeVariants(v);
    int c = 0;
    if (!toInteger(vf.at(1), c) || c < 0 || c > 2) {
        message(11, vl + 1, vf.at(1));
        return false;
    }
    m_variantCode = c;
    for (int L = n + 4; L < c + 2 * n + 2 && L < lines.size(); ++L) {
        const QStringList values =
            QString(lines.at(L)).replace(QLatin1Char(','), QLatin1Char('.')).split(QStringLiteral("  "));
        if (values.size() != v) {
            message(12, values.size() - 1, QString::number(v - 1));
            return false;
        }
        if (!readVariantValues(values, Form::Short, L - (n + 4), L + 1, v, c))
            return false;
    }
    return true;
}

int StructureFileReader::findMaterialInLibraries(const MaterialDB *db, double module, double nu, const QString &name,
                                                 QString &matType, QString &bibName, int &bibNum, int &matNum,
                                                 double &temperature, double &frequence)
{
    matType.clear();
    bibName.clear();
    bibNum = 0;
    matNum = 0;
    temperature = 15.0;
    frequence = 10.0;
    int result = 0;
    if (!db)
        return result;
    for (int b = 0; b < db->get_nbBib(); ++b) {
        for (int t = 0; t < db->get_nbTypes(); ++t) {
            const QString typeName = db->get_typeName(t);
            for (int i = 0; i < db->get_nbMat(t, b, ROAD_VOIE); ++i) {
                const Material *m = db->getMat(t, b, ROAD_VOIE, i);
                if (!m || m->getNom() != name || m->getNu() != nu)
                    continue;
                if (typeName == QLatin1String("bitum") && m->getE(15, 10) != module) {
                    matType = QStringLiteral("bitum");
                    result = 1;
                } else if (m->getE(15) == module) {
                    matType = typeName;
                    bibName = db->get_bibName(b);
                    bibNum = b + 1;
                    matNum = i;
                    return 2;
                } else {
                    result = 1;
                }
            }
        }
    }
    return result;
}
