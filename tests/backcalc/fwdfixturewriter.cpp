/*
 * Builds the text of a deflectometer export from deflections computed by the project's own kernel.
 * The layers are first set as the project's model, then each station gets a block of fixed header
 * lines and one line per drop, with noise added before rounding. The model passed in stays in the
 * project afterwards, replacing the one it had.
 */
#include "fwdfixturewriter.h"

#include "projetrc.h"
#include "structurerc.h"

#include <QStringList>

#include <cmath>
#include <random>

namespace fwdfixture {

namespace {
// The header states the same radius as the text "150" in mm. Both must change together, or the
// export would announce another plate than the one used for the basins.
constexpr double PLATE_RADIUS = 0.15; // m

// Decimal comma, as in the export's number fields: german(65.3, 1) gives "65,3".
QString german(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}
} // namespace

void setModel(ProjetRC &project, const QList<Layer> &layers)
{
    StructureRC *model = project.getStructureRC();
    model->clearRCStructure();
    for (int k = 0; k < layers.size(); ++k)
        model->insertLayer(k, layers.at(k).thickness, layers.at(k).young, layers.at(k).poisson);
}

QString makeExport(ProjetRC &project, const QList<Layer> &layers, const QList<Drop> &drops)
{
    // With a noise of 0 every draw is multiplied by zero, so the seed has no effect.
    return makeExport(project, layers, drops, {0.0}, 0.0, 1);
}

QString makeExport(ProjetRC &project, const QList<Layer> &layers, const QList<Drop> &drops,
                   const QList<double> &chainages, double noise, unsigned seed)
{
    // Must come before the drops, since computeBasin() is given the project's current structure.
    setModel(project, layers);
    QList<double> offsets;
    QStringList offsetFields{QStringLiteral("Radial offset [cm].....")};
    for (double cm : sensorOffsetsCm()) {
        offsets.append(cm / 100.0);
        offsetFields.append(german(cm, 1));
    }
    // The generator's raw numbers, the same on every platform (a distribution's are not).
    std::minstd_rand generator(seed);
    // Maps the raw number to 0..1, then to -noise..+noise: with noise 2, a unit of 0.75 gives +1.
    // Draws are taken by station, drop and sensor in turn, so adding a drop shifts the noise of
    // everything after it.
    const auto draw = [&generator, noise]() {
        const double unit =
            double(generator() - std::minstd_rand::min()) / double(std::minstd_rand::max() - std::minstd_rand::min());
        return noise * (2.0 * unit - 1.0);
    };
    QStringList lines{QStringLiteral("Deflectometer export\tkernel-made fixture"),
                      QStringLiteral("Load plate radius [mm].\t150"), offsetFields.join(QLatin1Char('\t'))};
    for (double chainage : chainages) {
        lines << QStringLiteral("Chainage[m]............\t%1").arg(german(chainage, 3))
              << QStringLiteral("Date...................\t14.12.2026")
              << QStringLiteral("Time...................\t08:00") << QStringLiteral("Air temperature [C]....\t12,0")
              << QStringLiteral("Surface temperature [C]\t15,0") << QStringLiteral("Lane...................\t1")
              << QStringLiteral("Comment................\t")
              << QStringLiteral("Drops..................\tNb of drops : %1").arg(drops.size())
              << QStringLiteral("Drop\tD1\tD2\tD3\tD4\tD5\tD6\tD7\tD8\tD9\tT\tForce")
              << QStringLiteral("No\tum\tum\tum\tum\tum\tum\tum\tum\tum\tC\tkN");
        for (const Drop &drop : drops) {
            // Pressure of the drop's force on the plate, MPa.
            const double pressure = drop.force / 1000.0 / (M_PI * PLATE_RADIUS * PLATE_RADIUS);
            // Force in kN divided by 1000 is MN, and MN per m² is MPa: 50 kN on 0.0707 m² give
            // about 0.707 MPa.
            const QList<double> basin = project.computeBasin(project.getStructureRC(), offsets, PLATE_RADIUS, pressure);
            QStringList fields{QString::number(drop.number)};
            // One field per sensor, in the order of the offsets. The column titles name D1 to D9,
            // so sensorOffsetsCm() has to keep nine values.
            for (double d : basin)
                fields.append(german(std::round(d + draw()), 0));
            fields.append(QStringLiteral("15,0"));
            fields.append(german(drop.force, 1));
            lines.append(fields.join(QLatin1Char('\t')));
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace fwdfixture
