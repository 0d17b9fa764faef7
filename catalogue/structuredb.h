// The store of the standard structure catalogue: one Structure per network, design sheet, traffic class and platform
// class, built at start-up from the built-in table with the moduli of the materials library, and the names of the
// design sheets and traffic classes. The screens only read it, through its five invokable operations.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <string>

class MaterialDB;
class Structure;

class StructureDB : public QObject
{
    Q_OBJECT

public:
    explicit StructureDB(QObject *parent = nullptr);
    ~StructureDB() override;

    // The library in which the fill finds the materials by name; not owned. Must be set before initStructDB.
    void setMaterialDB(MaterialDB *db) { materialDB = db; }
    // Names, the empty cells, then the fill. Runs once: a second call changes nothing.
    void initStructDB();
    void fillStructDB();
    // One catalogue entry (network and numbers from 1); the structure joins the end of its cell.
    void addStruct(int roadType, int fiche, int trafficClass, const std::string &title,
                   const std::string &surfaceLayerText, const QList<std::string> &materials,
                   const QList<double> &thicknesses, const QList<int> &interfaces, int phase, double cam);

    // Indices from 0. Out of range: a new empty structure owned by the store, never null.
    Q_INVOKABLE Structure *getStruct(int network, int fiche, int trafficClass, int platformClass);
    // The names as stored at the fill. Out of range: tr("Erreur"), in the interface's language at the call.
    Q_INVOKABLE QString getNomStruct(int network, int fiche) const;
    // Out of range network: 0.
    Q_INVOKABLE int getNbFicheStructs(int network) const;
    Q_INVOKABLE int getNbClassesTraf(int network) const;
    Q_INVOKABLE QString getNomClassTraf(int network, int trafficClass) const;

private:
    static QString nameAt(const QList<QList<QString>> &names, int network, int index);
    bool isCell(int network, int fiche, int trafficClass) const;

    QList<QList<QList<QList<Structure *>>>> structs; // [network][design sheet][traffic class][platform class]
    QList<QList<QString>> nomStructs;                // [network][design sheet], translated at the fill
    QList<QList<QString>> nomClassesTraf;            // [network][traffic class], translated at the fill
    MaterialDB *materialDB = nullptr;
};
