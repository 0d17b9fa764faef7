// The materials library of the whole program: every material and frost material, filed by type, library and voie.
// Three built-in libraries, the airfield library "Aero" while an airfield project exists, then the user libraries.
// The library owns every object it creates and destroys none before itself, so pointers held by layers stay valid
// across resets.
#ifndef MATERIALDB_H
#define MATERIALDB_H

#include "usermatlibreader.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>

class FrostMat;
class Material;

class MaterialDB : public QObject
{
    Q_OBJECT

public:
    explicit MaterialDB(QObject *parent = nullptr);

    Q_INVOKABLE int get_nbTypes() const { return m_nbTypes; }
    Q_INVOKABLE int get_nbBib() const { return m_nbBib; }
    Q_INVOKABLE int get_nbVoies() const { return m_nbVoies; }
    Q_INVOKABLE QString get_bibName(int bib) const;
    Q_INVOKABLE QString get_typeName(int type) const;
    Q_INVOKABLE QString get_url(int bib) const;
    Q_INVOKABLE int getTypeByName(const QString &name) const;
    Q_INVOKABLE int get_nbMat(int type, int bib, int voie) const;
    // Null when the place does not exist.
    Q_INVOKABLE Material *getMat(int type, int bib, int voie, int i) const;
    Q_INVOKABLE Material *getMat(int type, int bib, const QString &name) const;
    Q_INVOKABLE QString qstGetTypeMat(int bib, int voie, const QString &name) const;
    Q_INVOKABLE QList<int> getMatByNom(const QString &name) const;
    Q_INVOKABLE int getIndiceCatMatGel(const QString &name) const;
    Q_INVOKABLE int getNbFrostMat(int bib) const;
    Q_INVOKABLE int getIndiceCatMatGelByMatName(const QString &name) const;
    Q_INVOKABLE FrostMat *getFrostMat(int bib, int i) const;
    Q_INVOKABLE int getFirstNotEmptyTypeInBib(int bibNum, int voieNum) const;
    Q_INVOKABLE void addUserMat(const QString &name, const QString &type, const QString &voie, const QString &library,
                                int E, double nu, double sigma6, double epsi6, double invb, double b, int faibleT,
                                int fortT, double SN, double Sh, double kc, double kd, int Tm10, int Tp0, int Tp10,
                                int Tp20, int Tp30, int Tp40, const QString &description, double ro, double w,
                                double ldang, double ldag);
    Q_INVOKABLE void addUserBibMat(const QString &name, const QString &type, const QString &voie,
                                   const QString &library, const QString &libraryPath, int E, double nu, double sigma6,
                                   double epsi6, double invb, double b, int faibleT, int fortT, double SN, double Sh,
                                   double kc, double kd, int Tm10, int Tp0, int Tp10, int Tp20, int Tp30, int Tp40,
                                   const QString &description, double ro, double w, double ldang, double ldag);
    Q_INVOKABLE int loadMatFile(const QUrl &url);
    Q_INVOKABLE int loadMatFile2(const QUrl &url, bool aeroMatDb);
    Q_INVOKABLE int loadMatFile2(const QUrl &url);
    Q_INVOKABLE void initDB();
    Q_INVOKABLE void addAeroBib();
    Q_INVOKABLE void removeAeroBib();

    void addBib(const std::string &name, const QString &url);
    void addBibMat(const std::string &nom, const std::string &type, const std::string &statut, const std::string &voie,
                   const std::string &bib, int E, double nu, double sigma6, double epsi6, double invb, double b,
                   int faibleT, int fortT, double SN, double Sh, double kc, double kd, int Tm10, int Tp0, int Tp10,
                   int Tp20, int Tp30, int Tp40, const std::string &description, int indCatMxGel);
    void initFrostMatDB();
    void fillMatDB();
    int findFrostMat(int *bib, QString *bibName, const QString &name, int *index, double ro, double w, double ldang,
                     double ldag) const;
    QString getFrostBibName(const QString &name) const;

    // Index of the library of that exact name (the last user library of that name, or a built-in or "Aero" library);
    // -1 when none.
    int indexOfBib(const QString &name) const;
    // True while "Aero" stands at its place after the built-in libraries.
    bool hasAeroBib() const;
    // The last file given to a user-library reader.
    QUrl lastUrl() const { return m_url; }
    // Why the last user-library file given to loadMatFile2 or loadMatFile was not loaded, or which of its lines were
    // left out, naming it ("not found" only when it is not there); the same when it held no material; empty after a
    // file that loaded whole. Worded in the language in force when asked.
    Q_INVOKABLE QString lastLoadRefusal() const { return m_lastLoad.text(); }
    UserMatLibReader::Outcome lastLoad() const { return m_lastLoad; }

signals:
    // The list of libraries changed (added, removed, reset or reloaded): library indices may have moved.
    void librariesChanged();

private:
    class ChangeBatch;
    void notifyLibrariesChanged();
    void fileUserEntry(const QString &name, int typeIndex, int bibIndex, int voieIndex, int E, double nu, double sigma6,
                       double epsi6, double invb, double b, int faibleT, int fortT, double SN, double Sh, double kc,
                       double kd, int Tm10, int Tp0, int Tp10, int Tp20, int Tp30, int Tp40, const QString &description,
                       double ro, double w, double ldang, double ldag);
    int readUserFile(const QUrl &url, bool allColumns, bool aeroMatDb);
    bool validPlace(int type, int bib, int voie) const;

    QList<QList<QList<QList<Material *>>>> m_mats; // [type][library][voie][i]
    QUrl m_url;
    int m_nbTypes = 5;
    int m_nbBib = 3;
    int m_nbVoies = 2;
    QList<std::string> m_typeNames;
    QList<std::string> m_bibNames;
    QList<std::string> m_bibUrls;
    QList<int> m_bibIsUser;
    QList<std::string> m_voieNames;
    QList<QList<FrostMat *>> m_frostMats; // [library][i]
    UserMatLibReader::Outcome m_lastLoad;
    int m_batchDepth = 0;
    bool m_changePending = false;
};

#endif
