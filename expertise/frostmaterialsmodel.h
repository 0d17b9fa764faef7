// The read-only lists of the frost materials window: the libraries by name, and for one library its frost materials
// in four family groups, each with the names of the library's materials that refer to it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

class MaterialDB;

class FrostMaterialsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *materialDB READ materialDB WRITE setMaterialDB NOTIFY materialDBChanged)
public:
    static constexpr int GROUPS = 4; // bituminous, hydraulic-bound, concrete, unbound and soils

    explicit FrostMaterialsModel(QObject *parent = nullptr) : QObject(parent) {}

    QObject *materialDB() const;
    void setMaterialDB(QObject *db);

    // The built-in library names through the translation table, any other unchanged.
    Q_INVOKABLE QStringList libraryNames() const;
    // GROUPS lists of rows {statut, name, ro, w, ldang, ldag, frIndex, listMat, listMatHide}.
    Q_INVOKABLE QVariantList groups(int bib) const;

signals:
    void materialDBChanged();

private:
    QPointer<MaterialDB> m_db;
};
