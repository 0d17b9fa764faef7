/*
 * Tries wider and wider hour steps until the labels, once moved inside the plot, keep their gap,
 * then hands the positions to QML as maps. When no step fits, only hour 0 is left, at the plot's
 * left end.
 */
#include "hourscale.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

// Every 6 h first: the quarters of the day, then halves, then the day alone.
constexpr int STEPS[] = {6, 12, 24};

bool apart(const QList<HourScale::Label> &labels, double labelWidth, double gap)
{
    // Comparing left edges is enough because all labels count as equally wide.
    for (int i = 1; i < labels.size(); ++i) {
        if (labels.at(i).x - labels.at(i - 1).x < labelWidth + gap)
            return false;
    }
    return true;
}

} // namespace

QList<HourScale::Label> HourScale::place(double left, double width, double labelWidth, double gap)
{
    // A label wider than the plot cannot be kept inside it.
    if (!std::isfinite(left) || !std::isfinite(width) || !std::isfinite(labelWidth) || !std::isfinite(gap) ||
        labelWidth < 0.0 || labelWidth > width)
        return {};
    for (int step : STEPS) {
        QList<Label> labels;
        for (int hour = 0; hour <= 24; hour += step) {
            // On a 240 pixel plot from 0 with labels 30 wide, hours 0, 6 and 12 centre at -15, 45
            // and 105; the clamp moves the first to 0, so it stands 45 from the next instead of
            // 60.
            const double centred = left + width * hour / 24.0 - labelWidth / 2.0;
            labels.append(Label{hour, std::clamp(centred, left, left + width - labelWidth)});
        }
        if (apart(labels, labelWidth, gap))
            return labels;
    }
    return {Label{0, left}};
}

QVariantList HourScale::labels(double left, double width, double labelWidth, double gap)
{
    QVariantList list;
    for (const Label &l : place(left, width, labelWidth, gap))
        list << QVariantMap{{QStringLiteral("hour"), l.hour}, {QStringLiteral("x"), l.x}};
    return list;
}
