// The library material of the stand-alone calculator: the libraries and their road materials of one type, and the
// admissible-value fields that a chosen material fills and locks.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class AVValuesForm;
class Material;
class MaterialDB;

class AVMaterialChoice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *materialDB READ materialDB WRITE setMaterialDB NOTIFY materialDBChanged)
    Q_PROPERTY(QObject *form READ form WRITE setForm NOTIFY formChanged)
    // Keys of the form fields that the chosen material fills (read-only on the page).
    Q_PROPERTY(QStringList lockedKeys READ lockedKeys NOTIFY lockedKeysChanged)
public:
    explicit AVMaterialChoice(QObject *parent = nullptr) : QObject(parent) {}

    QObject *materialDB() const;
    void setMaterialDB(QObject *db);
    QObject *form() const;
    void setForm(QObject *form);
    QStringList lockedKeys() const { return m_locked; }

    // "autre", then every library by name.
    Q_INVOKABLE QStringList libraryNames() const;
    // The road materials of the form's type in the library at position libPos (0 is "autre": none).
    Q_INVOKABLE QStringList materialNames(int libPos, int type) const;
    // Fills the form from the material; libPos 0 or an index outside the list frees every field.
    Q_INVOKABLE void select(int libPos, int type, int index);

signals:
    void materialDBChanged();
    void formChanged();
    void lockedKeysChanged();

private:
    const Material *material(int libPos, int type, int index) const;
    void setLocked(const QStringList &keys);

    QPointer<MaterialDB> m_db;
    QPointer<AVValuesForm> m_form;
    QStringList m_locked;
};
