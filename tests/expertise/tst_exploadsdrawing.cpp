#include "exploadsdrawing.h"
#include "vehicule.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {
const QColor ACCENT(0, 200, 0);
const QColor INFO(0, 0, 220);

// Renders the drawing as the scene graph would, onto a transparent image of the item's size.
QImage render(ExpLoadsDrawing &d)
{
    QImage image(d.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    d.paint(&painter);
    return image;
}

int countColour(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.alpha() > 200 && qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40 &&
                 qAbs(c.blue() - colour.blue()) < 40;
        }
    }
    return n;
}
} // namespace

class TestExpLoadsDrawing : public QObject
{
    Q_OBJECT
private slots:
    void drawsEveryShape_data();
    void drawsEveryShape();
    void nothingWithoutFootprints();
    void previewInInformationColour();
};

void TestExpLoadsDrawing::drawsEveryShape_data()
{
    QTest::addColumn<int>("forme");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ry");
    QTest::addColumn<double>("alpha");
    QTest::newRow("circle") << 0 << 0.125 << 0.0 << 0.0;
    QTest::newRow("ellipse turned") << 1 << 0.3 << 0.1 << 45.0;
    QTest::newRow("huge rectangle turned") << 2 << 4e6 << 1e6 << 30.0;
    QTest::newRow("tiny ellipse") << 1 << 2e-6 << 1e-6 << 10.0;
}

void TestExpLoadsDrawing::drawsEveryShape()
{
    QFETCH(int, forme);
    QFETCH(double, rx);
    QFETCH(double, ry);
    QFETCH(double, alpha);
    Vehicule v;
    v.ajouterCharge(forme, 1.0, -2.0, rx, ry, alpha, 0.6);
    ExpLoadsDrawing d;
    d.setSize(QSizeF(320, 220));
    d.setProperty("accentColor", ACCENT);
    d.setVehicule(&v);
    d.setSelected(0);
    QVERIFY(d.drawn());
    // The selected footprint is filled: a fair share of the graph area is in the accent colour.
    QVERIFY2(countColour(render(d), ACCENT) > 500, "the footprint is drawn at a visible size");
}

void TestExpLoadsDrawing::nothingWithoutFootprints()
{
    Vehicule v;
    v.ajouterCharge(0, 0, 0, 0, 0, 0, 0); // a new vehicle's load of zeros
    ExpLoadsDrawing d;
    d.setSize(QSizeF(320, 220));
    d.setVehicule(&v);
    QVERIFY(!d.drawn());
    const QImage image = render(d);
    QCOMPARE(image, [&] {
        QImage empty(image.size(), QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        return empty;
    }());
}

void TestExpLoadsDrawing::previewInInformationColour()
{
    Vehicule v;
    v.ajouterCharge(0, 0, 0, 0.125, 0.125, 0, 0.662);
    ExpLoadsDrawing d;
    d.setSize(QSizeF(320, 220));
    d.setProperty("infoColor", INFO);
    d.setVehicule(&v);
    QCOMPARE(countColour(render(d), INFO), 0);
    d.setPreview({QVariantMap{{"forme", 0}, {"x", 2.0}, {"y", 0.0}, {"rx", 0.125}, {"ry", 0.125}, {"alpha", 0.0}}});
    QVERIFY(countColour(render(d), INFO) > 20);
}

QTEST_MAIN(TestExpLoadsDrawing)
#include "tst_exploadsdrawing.moc"
