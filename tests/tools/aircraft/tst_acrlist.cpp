/*
 * Checks the rating list at each stage: the mass steps, the row layout, the curve fits and the
 * file on disk. One sample block, with ratings from a known quadratic, feeds the layout, read-back
 * and write-failure tests, so the right answers can be worked out by hand. Reading the written
 * file through TableAcr ties the column positions to what that reader expects. The fit test makes
 * its own polynomials over a heavier range of masses.
 */
#include "acrlist.h"
#include "tableacr.h"

#include "closeenough.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {
AcrList::Block sampleBlock()
{
    // ACR = (c + 1) (mass + 0.001 mass^2): distinct per class, increasing with the mass.
    AcrList::Block b;
    b.key = QStringList{"Maker", "M1", "100", "-"};
    b.pressure = 1.41;
    b.sharePercent = 95.0;
    b.wheels = 4;
    b.masses = AcrList::masses(79242.0);
    // A mass of 50 t gives 52.5 in class 0 and 210 in class 3, so ratings stored under the wrong
    // class cannot pass for the right ones.
    for (int c = 0; c < AcrList::NB_CLASSES; ++c)
        for (double m : b.masses)
            b.acr[c].push_back((c + 1) * (m + 0.001 * m * m));
    return b;
}
} // namespace

class TestAcrList : public QObject
{
    Q_OBJECT
private slots:
    void masses();
    void layout();
    void readBack();
    void fitRecoversPolynomial_data();
    void fitRecoversPolynomial();
    void writeFailure();
};

void TestAcrList::masses()
{
    const std::vector<double> m = AcrList::masses(79242.0);
    QCOMPARE(int(m.size()), 21);
    // Rounding to a whole kilogram moves a mass by at most 0.0005 t; the limit adds a little for
    // floating-point error.
    for (int i = 0; i < 21; ++i)
        QCOMPARE_NEAR(m[i], 79.242 * (0.40 + 0.035 * i), 0.000501, "40 % to 110 % of the ramp mass, to the kg");
    QCOMPARE(m.front(), 31.697);
    QCOMPARE(m.back(), 87.166);
}

void TestAcrList::layout()
{
    const QStringList header = AcrList::header().split(';');
    QCOMPARE(header.size(), 70);
    QCOMPARE(header[8], QString("Masse 1"));
    QCOMPARE(header[30], QString("Classe sol"));
    QCOMPARE(header[51], QString("ACR 21"));
    QCOMPARE(header[56], QString::fromLatin1("R\xb2"));
    const QStringList rows = AcrList::rows(sampleBlock());
    QCOMPARE(rows.size(), 4);
    // Rows run from the last class index down to the first, so row 0 carries D.
    const QString letters = "DCBA";
    for (int r = 0; r < 4; ++r) {
        const QStringList f = rows[r].split(';');
        QCOMPARE(f.size(), 70);
        QCOMPARE(f.mid(0, 4), (QStringList{"Maker", "M1", "100", "-"}));
        QCOMPARE(f[30], QString(letters[r]));
        QCOMPARE(f[8], QString("31.697"));
        // Fields 7, 29 and 52 are the blank separators between the groups of columns.
        QCOMPARE(f[7], QString());
        QCOMPARE(f[29], QString());
        QCOMPARE(f[52], QString());
        QCOMPARE_NEAR(f[56].toDouble(), 1.0, 1e-6, "an exact quadratic fits itself");
    }
}

void TestAcrList::readBack()
{
    // Written, then read back by the program's own reader: the ratings at the tabulated masses.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.csv");
    AcrList::Block other = sampleBlock();
    other.key[1] = "M2";
    QString error;
    QVERIFY2(AcrList::write(path, AcrList::rows(other) + AcrList::rows(sampleBlock()), &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // One header line and two blocks of four rows, each ended by CR LF.
    QCOMPARE(bytes.count("\r\n"), 9);
    QVERIFY(bytes.contains("R\xb2"));

    TableAcr table;
    table.readAcrTable(path, "Maker", "M1", "100", "-");
    const AcrList::Block b = sampleBlock();
    QCOMPARE(table.getMasses().size(), 21);
    // The class index must survive the trip although the file lists D first. The masses are
    // already whole kilograms, so only the ratings are rounded, by at most half a unit of the
    // fourth decimal.
    for (int c = 0; c < 4; ++c)
        for (int i : {0, 7, 20})
            QCOMPARE_NEAR(table.interpolateAcr(b.masses[i], c), b.acr[c][i], 5e-5, "four decimals in the file");
}

void TestAcrList::fitRecoversPolynomial_data()
{
    QTest::addColumn<int>("degree");
    QTest::addColumn<QVector<double>>("coefficients"); // highest power first
    QTest::newRow("2") << 2 << QVector<double>{0.004, 3.5, 12.0};
    QTest::newRow("3") << 3 << QVector<double>{-2e-5, 0.004, 3.5, 12.0};
    QTest::newRow("4") << 4 << QVector<double>{1e-7, -2e-5, 0.004, 3.5, 12.0};
}

void TestAcrList::fitRecoversPolynomial()
{
    QFETCH(int, degree);
    QFETCH(QVector<double>, coefficients);
    const std::vector<double> x = AcrList::masses(350000.0);
    std::vector<double> y;
    for (double v : x) {
        // Horner's scheme, highest power first: for 0.004, 3.5, 12 at 140 the value goes 0.004,
        // 4.06, 580.4.
        double p = 0.0;
        for (double c : coefficients)
            p = p * v + c;
        y.push_back(p);
    }
    double r2 = 0.0;
    const std::vector<double> got = AcrList::fit(x, y, degree, &r2);
    QCOMPARE(int(got.size()), degree + 1);
    QCOMPARE_NEAR(r2, 1.0, 1e-12, "exact data");
    // Coefficients in powers of the mass lose digits to cancellation: check the polynomial they make instead.
    for (size_t p = 0; p < x.size(); ++p) {
        double value = 0.0;
        for (double c : got)
            value = value * x[p] + c;
        QCOMPARE_NEAR_REL(value, y[p], 1e-9, "exact data");
    }
}

void TestAcrList::writeFailure()
{
    QString error;
    // The parent folder does not exist, so the file cannot be opened and the error text must be
    // filled.
    QVERIFY(!AcrList::write("/nonexistent-folder/list.csv", AcrList::rows(sampleBlock()), &error));
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestAcrList)
#include "tst_acrlist.moc"
