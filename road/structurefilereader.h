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
    // A line of the layers' supplement that this program writes after the final line, damaged.
    static constexpr int SUPPLEMENT = 45;

    explicit StructureFileReader(MaterialDB *db);
    ~StructureFileReader() override;

    // Reads the file; returns the messages, "fin" last.
    QStringList read(const QString &path);
    // The same for the text of a file, as a writer made it, before it is written.
    QStringList readText(const QString &text);

    // True when the reading ended without an error (the list then begins with the code 0 entry).
    bool succeeded() const { return m_succeeded; }
    QString title() const { return m_title; }
    int variantNb() const { return m_variantNb; }
    int variantCode() const { return m_variantCode; }
    // The file gave the base course of its layers (a file of this program, with its supplement).
    bool carriesBaseCourse() const { return m_carriesBaseCourse; }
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
    enum class StrayField { None, Library, Frequency };

    void reset();
    QStringList readContent(const QStringList &lines);
    bool readLong(const QStringList &lines);
    bool readShort(const QStringList &lines);
    bool readVariantValues(const QStringList &values, Form form, int j, int line, int v, int c);
    // The supplement of the n layers, searched from line `from` on; absent, the rows are read as the form alone
    // gives them.
    bool readSupplement(const QStringList &lines, int from, int n, Form form);
    bool readSupplementLine(const QStringList &f, Form form, Row &r);
    // The field of a row's library number, material index, library name and frequency that this program's writer
    // never writes together, if any.
    StrayField strayLibraryField(const Row &r) const;
    // What the supplement gives of row k (from 1), over what the row gave.
    void supplement(Row &r, int k, Form form) const;
    void addLayer(const Row &row);
    // The base course the supplement marks, on structure 0.
    void setBaseCourse();
    void makeVariants(int v);

    QList<Structure *> m_structures;
    bool m_succeeded = false;
    QString m_title;
    int m_variantNb = 0;
    int m_variantCode = 0;
    QList<Row> m_supplement;
    bool m_carriesBaseCourse = false;
};
