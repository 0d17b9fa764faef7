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
    // True while a bituminous material of a library is chosen: only then are the equivalent temperature, the
    // frequency, the structure height and the fine-grading box asked for.
    Q_PROPERTY(bool libraryBituminous READ libraryBituminous NOTIFY libraryBituminousChanged)
    // Keys of the fields whose text was refused ("thetaEq", "freq", "hs").
    Q_PROPERTY(QStringList refusedKeys READ refusedKeys NOTIFY refusedKeysChanged)
public:
    // The range over which a bituminous material's modulus table is defined, and the frequencies it is used at.
    static constexpr int MIN_THETA = -15;
    static constexpr int MAX_THETA = 60;
    static constexpr int MIN_FREQ = 1;
    static constexpr int MAX_FREQ = 1000;

    explicit AVMaterialChoice(QObject *parent = nullptr) : QObject(parent) {}

    QObject *materialDB() const;
    void setMaterialDB(QObject *db);
    QObject *form() const;
    void setForm(QObject *form);
    QStringList lockedKeys() const { return m_locked; }
    bool libraryBituminous() const { return m_libraryBituminous; }
    QStringList refusedKeys() const { return m_refused; }

    // "autre", then every library by name.
    Q_INVOKABLE QStringList libraryNames() const;
    // The road materials of the form's type in the library at position libPos (0 is "autre": none).
    Q_INVOKABLE QStringList materialNames(int libPos, int type) const;
    // Fills the form from the material; libPos 0 or an index outside the list frees every field.
    Q_INVOKABLE void select(int libPos, int type, int index);
    // Equivalent temperature (°C) and frequency (Hz), whole numbers: the locked modulus E(θeq, f) of the chosen
    // material follows them. A text that is not a whole number in range is refused and empties that modulus.
    Q_INVOKABLE void setThetaEq(const QString &text);
    Q_INVOKABLE void setFrequency(const QString &text);
    // Height (m) of the bituminous structure and the fine grading of the platform: S_h is computed from them.
    // A height that is not a number above 0 is refused and leaves S_h as it was.
    Q_INVOKABLE void setHs(const QString &text);
    Q_INVOKABLE void setFineGrading(bool fine);

signals:
    void materialDBChanged();
    void formChanged();
    void lockedKeysChanged();
    void libraryBituminousChanged();
    void refusedKeysChanged();

private:
    const Material *material(int libPos, int type, int index) const;
    void setLocked(const QStringList &keys);
    void setRefused(const QString &key, bool refused);
    void updateEtf();
    bool updateSh();

    QPointer<MaterialDB> m_db;
    QPointer<AVValuesForm> m_form;
    QStringList m_locked;
    QStringList m_refused;
    bool m_libraryBituminous = false;
    // The chosen bituminous material, looked up again on use: loading a user library replaces the materials.
    int m_libPos = 0;
    int m_index = -1;
};
