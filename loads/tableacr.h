// Aircraft classification ratings of one aircraft against its mass (tonnes) for the four subgrade classes A to D,
// with linear interpolation between the tabulated masses.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TableAcr
{
public:
    static constexpr int NB_CLASSES = 4; // subgrade classes, indexed 0 A, 1 B, 2 C, 3 D

    TableAcr();

    // Empties the table, then n points: mass 100 j tonnes, ACR 50 j in every class.
    void initTable(int n);
    // Fills the table from the block of a rating list whose four key fields equal the given strings. A missing file,
    // a key without block or a malformed block leaves the table as it was.
    void readAcrTable(const QString &path, const QString &constructeur, const QString &type, const QString &modele,
                      const QString &version);
    // The same on the lines of a list already read (header first), so that a catalogue reads the file once.
    void readAcrTable(const QStringList &lines, const QString &constructeur, const QString &type, const QString &modele,
                      const QString &version);
    // The lines of a rating list file; empty when it cannot be read.
    static QStringList readLines(const QString &path);
    double interpolateAcr(double masseT, int iTypeSol) const;

    const QList<double> &getMasses() const { return m_masses; }
    const QList<double> &getAcr(int iTypeSol) const { return m_acr[iTypeSol]; }

private:
    QList<double> m_acr[NB_CLASSES];
    QList<double> m_masses;
};
