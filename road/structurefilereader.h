// Reads a structure text file of either form (the long "Vorel 2" form, the short form of the previous generation) into
// new structures: structure 0 and its variants. Every field is checked against fixed limits and every layer bound to a
// material of the loaded libraries; the outcome is a list of numbered messages. The project takes the structures only
// when the reading had no error.
#pragma once

#include "structuretextreader.h"

#include <QList>
#include <QString>
#include <QStringList>

class MaterialDB;
class Structure;

class StructureFileReader : public StructureTextReader
{
public:
    // A file that ends before the layers it announces: an error of this reader's own, after the shared codes.
    static constexpr int CUT_SHORT = 44;

    explicit StructureFileReader(MaterialDB *db);
    ~StructureFileReader() override;

    // Reads the file; returns the messages, "fin" last.
    QStringList read(const QString &path);

    // True when the reading ended without an error (the list then begins with the code 0 entry).
    bool succeeded() const { return m_succeeded; }
    QString title() const { return m_title; }
    int variantNb() const { return m_variantNb; }
    int variantCode() const { return m_variantCode; }
    // The structures read; the caller takes them over (they have no parent).
    QList<Structure *> takeStructures();

    // Library search of the short form: 2 a material matches in name, Poisson's ratio and modulus; 1 one matches in
    // name and ratio only; 0 none. The outputs start at a free layer's values.
    static int findMaterialInLibraries(const MaterialDB *db, double module, double nu, const QString &name,
                                       QString &matType, QString &bibName, int &bibNum, int &matNum,
                                       double &temperature, double &frequence);

protected:
    QString text(int code, int n, const QString &p, const QString &q) const override;

private:
    enum class Form { Short, Long };

    bool readLong(const QStringList &lines);
    bool readShort(const QStringList &lines);
    bool readVariantValues(const QStringList &values, Form form, int j, int line, int v, int c);
    void addLayer(const Row &row);
    void makeVariants(int v);

    QList<Structure *> m_structures;
    bool m_succeeded = false;
    QString m_title;
    int m_variantNb = 0;
    int m_variantCode = 0;
};
