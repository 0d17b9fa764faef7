/*
 * Names vehicles and adds wheel loads to them in bulk, working straight on the project or vehicle
 * passed in and keeping no state between calls. The position methods only compute lists of
 * centres, so a caller can ask for them without changing anything; the methods that add loads take
 * their centres from those same lists. Refusals come back as -1, false or an empty list, and are
 * decided before the vehicle is touched.
 */
#include "expvehicleeditor.h"

#include "charge.h"
#include "exproadproject.h"
#include "vehicule.h"

#include <cmath>

double ExpVehicleEditor::round4(double v)
{
    return std::round(v * 10000.0) / 10000.0;
}

namespace {

bool countsAllowed(int nX, int nY)
{
    // The 1 taken off is the original load, which is no copy. The product is formed in double
    // because that of two large counts would not fit an int.
    return nX >= 0 && nY >= 0 && double(nX + 1) * double(nY + 1) - 1.0 <= ExpVehicleEditor::MAX_NEW_LOADS;
}

bool finiteAll(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

QVariantMap point(double x, double y)
{
    return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}};
}

} // namespace

QString ExpVehicleEditor::newVehicleName(QObject *project) const
{
    auto *p = qobject_cast<ExpRoadProject *>(project);
    const int count = p ? p->getNbVehicule() : 0;
    // Ends because a project holds finitely many names. With 3 vehicles, one of them already
    // "Véhicule 4", the search starts at 4 and returns "Véhicule 5".
    for (int n = count + 1;; ++n) {
        const QString name = tr("Véhicule ") + QString::number(n);
        if (!isNameTaken(project, name, -1))
            return name;
    }
}

bool ExpVehicleEditor::isNameTaken(QObject *project, const QString &name, int exceptIndex) const
{
    auto *p = qobject_cast<ExpRoadProject *>(project);
    for (int i = 0; p && i < p->getNbVehicule(); ++i) {
        // Skipping exceptIndex lets a vehicle be renamed to its own name in another case. Only the
        // name asked about is trimmed, not the stored one.
        if (i != exceptIndex && p->getVehicule(i)->getName().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int ExpVehicleEditor::addVehicle(QObject *project) const
{
    auto *p = qobject_cast<ExpRoadProject *>(project);
    if (!p)
        return -1;
    // Chosen before the vehicle is added: with 2 vehicles this gives "Véhicule 3", while
    // afterwards the search would start at 4.
    const QString name = newVehicleName(project);
    p->addVehicule();
    const int index = p->getNbVehicule() - 1;
    p->getVehicule(index)->setName(name);
    return index;
}

bool ExpVehicleEditor::rename(QObject *project, int index, const QString &name) const
{
    auto *p = qobject_cast<ExpRoadProject *>(project);
    const QString trimmed = name.trimmed();
    if (!p || index < 0 || index >= p->getNbVehicule() || trimmed.isEmpty() || isNameTaken(project, trimmed, index))
        return false;
    p->getVehicule(index)->setName(trimmed);
    return true;
}

QVariantList ExpVehicleEditor::repeatPositions(double x, double y, int nX, double dX, int nY, double dY) const
{
    QVariantList list;
    if (!countsAllowed(nX, nY) || !finiteAll({x, y, dX, dY}))
        return list;
    for (int i = 0; i <= nX; ++i) {
        // Each step is measured from x, not from the previous rounded position, so rounding errors
        // do not add up along the row.
        const double xi = round4(x + i * dX);
        // At i = 0 the load itself already stands at (x, y); only its copies along Y are listed
        // for that column.
        if (i > 0)
            list.append(point(xi, y));
        for (int j = 1; j <= nY; ++j)
            list.append(point(xi, round4(y + j * dY)));
    }
    return list;
}

int ExpVehicleEditor::repeatLoad(QObject *vehicule, int row, int nX, double dX, int nY, double dY) const
{
    auto *v = qobject_cast<Vehicule *>(vehicule);
    const Charge *c = v ? v->getCharge(row) : nullptr;
    if (!c || !countsAllowed(nX, nY) || !finiteAll({dX, dY}))
        return -1;
    // All values are taken from the load before the loop, so nothing is read through c once loads
    // are being added.
    const int type = c->getType();
    const double rx = c->getRx(), ry = c->getRy(), alpha = c->getAlpha(), p = c->getP();
    const QVariantList positions = repeatPositions(c->getX(), c->getY(), nX, dX, nY, dY);
    for (const QVariant &pos : positions) {
        const QVariantMap m = pos.toMap();
        v->ajouterCharge(type, m.value(QStringLiteral("x")).toDouble(), m.value(QStringLiteral("y")).toDouble(), rx, ry,
                         alpha, p);
    }
    // Zero when both counts are 0: nothing to copy is not a refusal.
    return positions.size();
}

QVariantList ExpVehicleEditor::twinPositions(double x, double y, double d, int nX, double sX, int nY, double sY) const
{
    QVariantList list;
    // Passing 2 * nX + 1 counts two wheels per column: nX = 3 and nY = 4 give 8 * 5 = 40 wheels,
    // tested as 39.
    if (!countsAllowed(2 * nX + 1, nY) || !finiteAll({x, y, d, sX, sY}))
        return list;
    const double y0 = round4(y);
    for (int i = 0; i <= nX; ++i) {
        const double xi = round4(x + i * sX);
        // The half spacing is added after rounding, to keep the wheels d apart: rounding 0.37515 /
        // 2 = 0.187575 to 0.1876 on each side would spread them to 0.3752.
        list.append(point(xi, y0 - d / 2));
        list.append(point(xi, y0 + d / 2));
        for (int j = 1; j <= nY; ++j) {
            const double yj = round4(y + j * sY);
            // Repeated rows list the +d/2 wheel first, the first row the -d/2 one. addTwinGroup
            // adds wheels in this order, so changing it renumbers the loads.
            list.append(point(xi, yj + d / 2));
            list.append(point(xi, yj - d / 2));
        }
    }
    return list;
}

int ExpVehicleEditor::addTwinGroup(QObject *vehicule, int forme, double x, double y, double rx, double ry,
                                   double pression, bool loadTyped, double loadKN, double d, int nX, double sX, int nY,
                                   double sY) const
{
    auto *v = qobject_cast<Vehicule *>(vehicule);
    if (!v || forme < 0 || forme > 2 || !finiteAll({rx, ry, pression}) || (loadTyped && !std::isfinite(loadKN)))
        return -1;
    const QVariantList positions = twinPositions(round4(x), y, d, nX, sX, nY, sY);
    // Even without repetitions a group has two wheels, so an empty list can only mean a refusal.
    if (positions.isEmpty())
        return -1;
    const double r1 = round4(rx);
    const double r2 = forme == 0 ? r1 : round4(ry);
    for (const QVariant &pos : positions) {
        const QVariantMap m = pos.toMap();
        v->ajouterCharge(forme, m.value(QStringLiteral("x")).toDouble(), m.value(QStringLiteral("y")).toDouble(), r1,
                         r2, 0.0, pression);
        // The pressure shown is rounded: a wheel built from it would carry a load near the one typed, not that load.
        if (loadTyped)
            v->getCharge(v->getNbCharges() - 1)->setF(loadKN * 1000.0);
    }
    return positions.size();
}

double ExpVehicleEditor::loadFromPressure(int forme, double rx, double ry, double pression) const
{
    Vehicule probe;
    // Rounding comes before the change from MN to kN, so the result moves in steps of 0.1 kN:
    // 0.032496 becomes 0.0325, then 32.5.
    return round4(probe.getPressionPoid(forme, rx, forme == 0 ? rx : ry, pression, false)) * 1000.0;
}

double ExpVehicleEditor::pressureFromLoad(int forme, double rx, double ry, double loadKN) const
{
    Vehicule probe;
    return round4(probe.getPressionPoid(forme, rx, forme == 0 ? rx : ry, loadKN / 1000.0, true));
}
