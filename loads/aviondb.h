// The aircraft catalogue: a tree manufacturer / model / type whose leaves are complete aircraft, each linked to its
// classification-rating table, followed by the reference single wheel. The tree order is part of the stored data:
// airfield project files refer to aircraft by their three indices.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class Avion2;
class TableAcr;

class AvionDB : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *CATALOGUE_RESOURCE = ":/nomek2021.csv";
    static constexpr const char *ACR_RESOURCE = ":/liste_acr_dev.csv";

    explicit AvionDB(QObject *parent = nullptr);
    ~AvionDB() override;

    Q_INVOKABLE int getNbMarques() const { return m_marques.size(); }
    Q_INVOKABLE int getNbModeles(int i) const;
    Q_INVOKABLE int getNbTypes(int i, int j) const;
    Q_INVOKABLE QString getStrMarque(int i) const;
    // The manufacturer as pages and notes name it: the catalogue's French names of groups that are no maker
    // (helicopters, military aircraft, others) in the interface's language, a maker's name as it is. getStrMarque
    // stays the catalogue's own name, the one files and rating tables are keyed on.
    Q_INVOKABLE QString marqueLabel(int i) const;
    Q_INVOKABLE QString getStrModele(int i, int j) const;
    Q_INVOKABLE QString getStrType(int i, int j, int k) const;
    // Number of aircraft in the catalogue, the reference wheel included.
    Q_INVOKABLE int getNbAvions() const { return m_nbAvions; }
    // The catalogue aircraft itself (callers work on copies); null for indices outside the tree.
    Q_INVOKABLE Avion2 *getAvion(int i, int j, int k) const;
    // The four key fields (manufacturer, model, type, weight variant) under which the rating list was searched for
    // this catalogue aircraft; empty for the reference wheel and for aircraft of no catalogue. The rating generator
    // writes its blocks under these keys, so they must be the reader's own.
    QStringList getAcrKey(const Avion2 *avion) const { return m_acrKeys.value(avion); }

    // Reads a catalogue file; the rating tables are looked up in acrPath (the shipped list by default).
    void lireFichierAvions(const QString &path, const QString &acrPath = QString::fromLatin1(ACR_RESOURCE));
    void ajouterRseR();

private:
    void file(Avion2 *avion, const QString &marque, const QString &modele, const QString &type);

    QStringList m_marques;
    QList<QStringList> m_modeles;
    QList<QList<QStringList>> m_types;
    QList<QList<QList<Avion2 *>>> m_avions;
    std::vector<std::unique_ptr<TableAcr>> m_tables;
    QHash<const Avion2 *, QStringList> m_acrKeys;
    int m_nbAvions = 0;
};
