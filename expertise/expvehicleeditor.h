// The vehicle operations of the expertise vehicle page that go beyond one field: names kept unique, the linear
// repetition of a load, the twin-wheel group and its dependent load or pressure.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class ExpRoadProject;
class Vehicule;

class ExpVehicleEditor : public QObject
{
    Q_OBJECT
public:
    // More copies than this in one go would only freeze the page: the request is refused.
    static constexpr int MAX_NEW_LOADS = 2000;

    explicit ExpVehicleEditor(QObject *parent = nullptr) : QObject(parent) {}

    // "Véhicule N" with N the vehicle count plus 1, or the next number that no vehicle holds.
    Q_INVOKABLE QString newVehicleName(QObject *project) const;
    Q_INVOKABLE bool isNameTaken(QObject *project, const QString &name, int exceptIndex) const;
    // Adds a vehicle with a free name; returns its index (-1 without a project).
    Q_INVOKABLE int addVehicle(QObject *project) const;
    // Renames when the name is not empty and no other vehicle holds it; returns whether it did.
    Q_INVOKABLE bool rename(QObject *project, int index, const QString &name) const;

    // Centres of the copies of a load repeated along X and Y: (nX + 1)(nY + 1) - 1 maps {x, y}.
    Q_INVOKABLE QVariantList repeatPositions(double x, double y, int nX, double dX, int nY, double dY) const;
    // Adds the copies of the vehicle's load `row`; the number added, or -1 when refused.
    Q_INVOKABLE int repeatLoad(QObject *vehicule, int row, int nX, double dX, int nY, double dY) const;

    // Wheel centres of a twin group (two wheels d apart across Y) and its repetitions: maps {x, y}.
    Q_INVOKABLE QVariantList twinPositions(double x, double y, double d, int nX, double sX, int nY, double sY) const;
    // Adds the group's wheels; the number added, or -1 when refused. With loadTyped the wheels carry loadKN each,
    // exactly (their pressure follows); otherwise they carry the pressure given.
    Q_INVOKABLE int addTwinGroup(QObject *vehicule, int forme, double x, double y, double rx, double ry,
                                 double pression, bool loadTyped, double loadKN, double d, int nX, double sX, int nY,
                                 double sY) const;
    // Load per wheel in kN from the pressure in MPa, and the pressure from the load, as the twin panel shows them.
    Q_INVOKABLE double loadFromPressure(int forme, double rx, double ry, double pression) const;
    Q_INVOKABLE double pressureFromLoad(int forme, double rx, double ry, double loadKN) const;

    static double round4(double v);
};
