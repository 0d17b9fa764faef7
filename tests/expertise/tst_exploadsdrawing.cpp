/*
 * Paints an ExpLoadsDrawing into an image without a window and judges the result by counting
 * pixels of known colours. Each test fills a Vehicule with loads, sets the item's size and one
 * colour property where it needs one, hands over the vehicle, and then looks at drawn(), the label
 * boxes or the image. The tests cover visibility at extreme sizes, an empty drawing, the preview's
 * colour, and axis labels that must stay readable. The item's size has to be set before painting,
 * since the image takes its dimensions from it.
 */
#include "exploadsdrawing.h"
#include "vehicule.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

// Lets a QVector of footprints travel through a QTest column and QFETCH. The macro has to stand
// outside any namespace and ahead of the first use of the type.
Q_DECLARE_METATYPE(ExpFootprint)

namespace {
// Any two of these colours differ by at least 200 in some channel, far beyond the tolerance of
// countColour(), so a pixel cannot count for two of them.
const QColor ACCENT(0, 200, 0);
const QColor INFO(0, 0, 220);
const QColor FOREGROUND(200, 0, 0);

// Renders the drawing as the scene graph would, onto a transparent image of the item's size.
QImage render(ExpLoadsDrawing &d)
{
    QImage image(d.size().toSize(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels. Clearing them means that any opaque pixel found
    // later was painted by the item.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    d.paint(&painter);
    return image;
}

int countColour(const QImage &image, const QColor &colour, const QRect &area = QRect())
{
    // A default QRect is null and stands for the whole image. Other areas are clipped, so
    // pixelColor() is not asked for a point outside; an area wholly outside leaves the loops empty
    // and counts 0.
    const QRect pixels = area.isNull() ? image.rect() : area.intersected(image.rect());
    int n = 0;
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adds 1 for a match and 0 otherwise. A channel may be off by up to 39: for a green of
            // 200, 161 counts and 160 does not. The alpha limit leaves out the faint pixels of
            // smoothed edges.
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
    void labelsApartInsideTheItem_data();
    void labelsApartInsideTheItem();
};

void TestExpLoadsDrawing::drawsEveryShape_data()
{
    QTest::addColumn<int>("forme");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ry");
    QTest::addColumn<double>("alpha");
    // A circle takes its size from rx alone: ry is 0 here and the shape must still be visible.
    QTest::newRow("circle") << 0 << 0.125 << 0.0 << 0.0;
    QTest::newRow("ellipse turned") << 1 << 0.3 << 0.1 << 45.0;
    // The last two rows set the scale to its extremes, with radii in millions and in millionths.
    // The tiny ellipse is centred at (1, -2), so its extent is about a millionth of its
    // coordinates.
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
    // The pixel limit below is modest: 500 of the 70400 pixels in a 320 by 220 item, under one
    // percent.
    QVERIFY(d.drawn());
    // The selected footprint is filled: a fair share of the graph area is in the accent colour.
    QVERIFY2(countColour(render(d), ACCENT) > 500, "the footprint is drawn at a visible size");
}

void TestExpLoadsDrawing::nothingWithoutFootprints()
{
    Vehicule v;
    // The vehicle does hold one load, so an empty drawing has to follow from its zero radius and
    // not from the number of loads.
    v.ajouterCharge(0, 0, 0, 0, 0, 0, 0); // a new vehicle's load of zeros
    ExpLoadsDrawing d;
    d.setSize(QSizeF(320, 220));
    d.setVehicule(&v);
    QVERIFY(!d.drawn());
    const QImage image = render(d);
    // Compares with a blank image of the same size and format, so that axes or labels without a
    // footprint would fail as well.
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
    // The vehicle's own load must leave no pixel in this colour; what is counted after
    // setPreview() therefore comes from the preview.
    QCOMPARE(countColour(render(d), INFO), 0);
    d.setPreview({QVariantMap{{"forme", 0}, {"x", 2.0}, {"y", 0.0}, {"rx", 0.125}, {"ry", 0.125}, {"alpha", 0.0}}});
    QVERIFY(countColour(render(d), INFO) > 20);
}

void TestExpLoadsDrawing::labelsApartInsideTheItem_data()
{
    QTest::addColumn<QVector<ExpFootprint>>("loads");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("pixelSize"); // 0: the application's font
    QTest::addColumn<int>("leastX");    // labels the x axis keeps at least
    const QVector<ExpFootprint> wheel{{0, 0, 0, 0.125, 0.125, 0}};
    // The centres are 0.375 apart and the radii 0.125, which leaves a gap of 0.125 between the
    // circles and a span of 0.625 along y.
    const QVector<ExpFootprint> twin{{0, 0, -0.1875, 0.125, 0.125, 0}, {0, 0, 0.1875, 0.125, 0.125, 0}};
    QVector<ExpFootprint> row;
    // Centres run from x = 0 to 10.5. With the radius of 0.2 the row spans 10.9 by 0.4, a very
    // flat drawing.
    for (int i = 0; i < 8; ++i)
        row.append({0, 1.5 * i, 0, 0.2, 0.2, 0});
    const QVector<ExpFootprint> huge{{2, 0, 0, 4e6, 1e6, 30}};
    const QVector<ExpFootprint> tiny{{1, 1e-3, 2e-3, 2e-6, 1e-6, 10}};
    // The side panel at the default window: a new vehicle's wheel ran its x labels together ("-0.20-0.12-0.04") and
    // cut the last one at the item's edge.
    QTest::newRow("new vehicle's wheel, side panel") << wheel << QSizeF(220, 200) << 0 << 3;
    // Same load as the row above in a wider item: the minimum rises from 3 labels to 6, so a
    // layout that always thinned out to a few labels would fail here.
    QTest::newRow("new vehicle's wheel, panel dragged wide") << wheel << QSizeF(660, 420) << 0 << 6;
    QTest::newRow("new vehicle's wheel, large font") << wheel << QSizeF(220, 200) << 16 << 2;
    QTest::newRow("French twin, side panel") << twin << QSizeF(220, 200) << 0 << 2;
    QTest::newRow("eight wheels in a row") << row << QSizeF(220, 200) << 0 << 3;
    QTest::newRow("huge rectangle turned") << huge << QSizeF(220, 200) << 0 << 1;
    QTest::newRow("tiny ellipse") << tiny << QSizeF(220, 200) << 0 << 1;
    QTest::newRow("narrow item") << twin << QSizeF(120, 300) << 0 << 1;
}

// Every graduation label reads whole: inside the item, clear of every other label, and painted where its box says.
void TestExpLoadsDrawing::labelsApartInsideTheItem()
{
    QFETCH(QVector<ExpFootprint>, loads);
    QFETCH(QSizeF, size);
    QFETCH(int, pixelSize);
    QFETCH(int, leastX);
    Vehicule v;
    for (const ExpFootprint &f : loads)
        v.ajouterCharge(f.forme, f.x, f.y, f.rx, f.ry, f.alpha, 0.662);
    ExpLoadsDrawing d;
    d.setSize(size);
    d.setProperty("foregroundColor", FOREGROUND);
    d.setVehicule(&v);
    QVERIFY(d.drawn());
    // A pixelSize of 0 leaves the application's font as it is; setPixelSize() needs a value above
    // zero.
    QFont font = QGuiApplication::font();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);

    // The boxes depend on both size and font, so the painter further down must be given this same
    // font for them to match the picture.
    const QVector<ExpAxisLabel> labels = d.axisLabels(size, font);
    int onX = 0;
    int onY = 0;
    const QRectF item(QPointF(0, 0), size);
    for (int i = 0; i < labels.size(); ++i) {
        const ExpAxisLabel &a = labels.at(i);
        (a.axis == Qt::Horizontal ? onX : onY) += 1;
        QVERIFY2(item.contains(a.box), qPrintable(QString("\"%1\" at %2..%3 x %4..%5 outside the %6 x %7 item")
                                                      .arg(a.text)
                                                      .arg(a.box.left())
                                                      .arg(a.box.right())
                                                      .arg(a.box.top())
                                                      .arg(a.box.bottom())
                                                      .arg(size.width())
                                                      .arg(size.height())));
        // j stays below i, so each pair is tested once and no label against itself.
        // QRectF::intersects() is false for boxes that merely touch along an edge.
        for (int j = 0; j < i; ++j) {
            const ExpAxisLabel &b = labels.at(j);
            QVERIFY2(!a.box.intersects(b.box), qPrintable(QString("\"%1\" over \"%2\"").arg(a.text, b.text)));
        }
    }
    // Without these two minimums, a drawing with no labels would pass, because the loop above
    // would have nothing to check.
    QVERIFY2(onX >= leastX, qPrintable(QString("%1 labels on the x axis").arg(onX)));
    QVERIFY2(onY >= 1, "a label on the y axis");

    // Painted where the boxes say, with the font the painter is given.
    QImage image(size.toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // render() leaves the painter's font alone, so the painting steps are written out here with
    // the font used for the layout.
    painter.setFont(font);
    d.paint(&painter);
    painter.end();
    // toAlignedRect() widens the box to whole pixels, so strokes at its fractional edges are
    // searched too. A few matching pixels suffice, as the strokes are thin and smoothed.
    for (const ExpAxisLabel &a : labels)
        QVERIFY2(countColour(image, FOREGROUND, a.box.toAlignedRect()) > 3, qPrintable(a.text + " painted"));
}

// Fonts need a GUI application, which the guiless variant of this macro does not create.
QTEST_MAIN(TestExpLoadsDrawing)
#include "tst_exploadsdrawing.moc"
