// One results plane of the airfield screens: the values of one result over a plane cut through the calculation grid
// under an aircraft (fifty profiles of fifty points), turned into drawing elements in canvas pixels limited to the
// zone the user looks at: iso-value segments, colour-fill triangles with their linear gradient, or arrows.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class Grid2DData : public QObject
{
    Q_OBJECT

public:
    // A point: abscissa, ordinate, value. An element: three lists of equal length (abscissas, ordinates, values).
    using Point = QList<double>;
    using Element = QList<QList<double>>;

    explicit Grid2DData(QObject *parent = nullptr);

    Q_INVOKABLE double getMinXGrid() const { return m_minXGrid; }
    Q_INVOKABLE double getDXGrid() const { return m_dXGrid; }
    Q_INVOKABLE double getMinYGrid() const { return m_minYGrid; }
    Q_INVOKABLE double getDYGrid() const { return m_dYGrid; }
    Q_INVOKABLE double getMinZGrid() const { return m_minZGrid; }
    Q_INVOKABLE double getMaxZGrid() const { return m_maxZGrid; }
    Q_INVOKABLE int getNbElemAffich() const { return m_drawnElements.size(); }
    Q_INVOKABLE int getNbPointElem(int numElem) const;
    Q_INVOKABLE double getXptDrawn(int numElem, int numPoint) const { return drawn(numElem, 0, numPoint); }
    Q_INVOKABLE double getYptDrawn(int numElem, int numPoint) const { return drawn(numElem, 1, numPoint); }
    Q_INVOKABLE double getZptDrawn(int numElem, int numPoint) const { return drawn(numElem, 2, numPoint); }
    Q_INVOKABLE double getLengthUnit() const { return m_lengthUnit; }
    Q_INVOKABLE void setCanvasProperties(double xo, double yo, double wCanvas, double hCanvas, bool invY);
    Q_INVOKABLE void setZoneDrawn(double minX, double dx, double minY, double dy);
    Q_INVOKABLE void setTypeResult(int result);

    // For the owner.
    void setPlanCurves(const QList<Element> &elements);
    const QList<Element> &getPlanCurves() const { return m_planCurves; }
    QList<Element> getPlanElements() const { return m_planCurves; }
    QString getPlanKey() const { return m_planKey; }
    void setPlanKey(const QString &key) { m_planKey = key; }
    const QList<Element> &getDrawnElements() const { return m_drawnElements; }

    // The element builders, on copies of the points; exposed for the checks of their geometry.
    Element clipSegment(const Element &segment) const;
    Element clipTriangle(const Point &a, const Point &b, const Point &c) const;
    QList<Element> isoSegments(Point a, Point b, Point c, int n) const;
    Element fillTriangle(Point a, Point b, Point c) const;
    Element vectorArrow(Point q0, Point q1, Point q2, Point q3) const;
    bool isQuadInCanvas(const Point &q0, const Point &q1, const Point &q2, const Point &q3) const;
    double toCanvasX(double x) const;
    double toCanvasY(double y) const;
    // The iso-value levels of the whole plane for n steps: zero always among them when the plane has negative values.
    QList<double> isoLevels(int n) const;

private:
    void updateDrawnElements();
    double drawn(int numElem, int list, int numPoint) const;
    bool inside(double x, double y) const;
    bool inside(const Point &p) const { return inside(p.at(0), p.at(1)); }
    Point cut(const Point &outside, const Point &in) const;
    void toCanvas(Point &p) const;
    double eps() const { return (m_maxZGrid - m_minZGrid) / 100000.0; }

    QList<Element> m_planCurves;
    QList<Element> m_drawnElements;
    double m_minXGrid = 1.0;
    double m_dXGrid = 1.0;
    double m_minYGrid = 1.0;
    double m_dYGrid = 1.0;
    double m_minZGrid = 1.0;
    double m_maxZGrid = 1.0;
    double m_minXDrawn = 1.0;
    double m_dXDrawn = 1.0;
    double m_minYDrawn = 1.0;
    double m_dYDrawn = 1.0;
    double m_xo = 1.0;
    double m_yo = 1.0;
    double m_wCanvas = 1.0;
    double m_hCanvas = 1.0;
    double m_lengthUnit = 1.0;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    bool m_invY = false;
    int m_typeResult = 0;
    QString m_planKey;
};
