#include "fichiercharge.h"

#include "jumelage.h"
#include "regularfile.h"
#include "textnumber.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextCodec>
#include <QTextStream>

#include <cmath>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("StdRoadProject", text);
}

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

// A number of the file: decimal point, finite, in [0, 999999).
bool inRange(const QString &text, double &value)
{
    return TextNumber::toReal(text, value) && value >= 0 && value < 999999;
}

} // namespace

void FichierCharge::writeLoadRows(QTextStream &out, const Jumelage &load)
{
    const bool twin = isTwin(load);
    const double half = load.getEntreAxe() / 2.0;
    out << tr("Nombre de charges :\t") << (twin ? 2 : 1) << '\n';
    out << tr("x\ty\tRayon\tPression\tPoids/Roue") << '\n';
    loadRow(out, load, twin ? half : 0.0);
    if (twin)
        loadRow(out, load, -half);
    out << tr("Nombre de points d'observations: \t") << fixed(twin ? 2 : 1, 0) << '\n';
    out << fixed(0.0, 4) << '\t' << fixed(0.0, 4) << '\n';
    if (twin)
        out << fixed(0.0, 4) << '\t' << fixed(half, 4) << '\n';
}

void FichierCharge::write(QTextStream &out, const Jumelage &load, const QString &comment, const QString &date,
                          const QString &time)
{
    out << "Vorel2\n" << tr("Charge") << '\n' << '\n';
    out << date << QStringLiteral(" à ") << time << '\n';
    out << comment << '\n' << '\n';
    out << tr("Rayon\t") << tr("Pression\t") << tr("Poids / Roue") << '\n';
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

int FichierCharge::read(const QString &path, Jumelage &load)
{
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
        return 1;
    if (lines.at(0) != tr("Vorel2") || lines.at(1) != tr("Charge"))
        return 2;

    const QStringList flagFields = lines.at(7).split(QLatin1Char('\t'));
    int flags[3] = {0, 0, 0};
    if (flagFields.size() != 3)
        return 3;
    for (int i = 0; i < 3; ++i) {
        if (!TextNumber::toInteger(flagFields.at(i), flags[i]) || (flags[i] != 0 && flags[i] != 1))
            return 3;
    }
    const QStringList countFields = lines.at(9).split(QLatin1Char('\t'));
    int n = 0;
    if (countFields.size() < 2 || !TextNumber::toInteger(countFields.at(1), n) || (n != 1 && n != 2))
        return 4;
    load.setOptionJum(n == 2 ? 1 : 2);
    load.setConfRayon(flags[0]);
    load.setConfPression(flags[1]);
    load.setConfPoidsRoue(flags[2]);

    double spacing = 0.0;
    for (int L = 11; L <= 10 + n; ++L) {
        const QStringList f = QString(lines.at(L)).replace(QLatin1Char(','), QLatin1Char('.')).split(QLatin1Char('\t'));
        if (f.size() != 5)
            return 9;
        double y = 0.0;
        const bool yOk = TextNumber::toReal(f.at(1), y);
        spacing += std::fabs(y);
        if (!yOk || !(spacing >= 0 && spacing < 999999))
            return 8;
        if (L == 11) {
            double v = 0;
            if (!inRange(f.at(2), v))
                return 5;
            load.setRayon(v);
            if (!inRange(f.at(3), v))
                return 6;
            load.setPression(v);
            if (!inRange(f.at(4), v))
                return 7;
            load.setPoidsRoue(v);
        } else {
            load.setEntreAxe(spacing);
        }
    }
    return load.majCharge() == 0 ? 0 : 10;
}
