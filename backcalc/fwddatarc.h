// The deflection measurements of the back-calculation: the working basin the moduli are fitted to, and the drops
// read from a falling-weight deflectometer export (".fwd") with their forces, drop numbers, force levels and stations.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVector>

class FwdDataRC : public QObject
{
    Q_OBJECT
public:
    static constexpr double BAD_VALUE = -999999.9;
    static constexpr double NO_BASIN = 99999.9;
    // The plate of the usual deflectometers, until a file says otherwise (m).
    static constexpr double DEFAULT_PLATE_RADIUS = 0.15;
    // A file larger than this is no deflectometer export.
    static constexpr qint64 MAX_FILE_BYTES = 64LL * 1024 * 1024;
    // What a file may declare or bring, by what a deflectometer and a survey can record: geophones on the beam, drops
    // in a station's sequence (its drop numbers run from 0 or 1 to that), stations of a route of a few hundred km, the
    // basins they add up to, and the load levels its forces group into. A file beyond any of them is refused.
    static constexpr int MAX_SENSORS = 24;
    static constexpr int MAX_DROPS = 50;
    static constexpr int MAX_STATIONS = 10000;
    static constexpr int MAX_BASINS = 100000;
    static constexpr int MAX_FORCE_LEVELS = 50;
    // What the measurement page's cells take, and so what a file may give: a sensor's offset from the plate's centre
    // (m) and a deflection (µm), each within its cell's range. The plate's radius is the load page's, above 0: the
    // plate's force, which every deflection is divided by, grows with it.
    static constexpr double MAX_OFFSET = 9999.99;
    static constexpr double MAX_DEFLECTION = 99999.999;

    explicit FwdDataRC(QObject *parent = nullptr);
    ~FwdDataRC() override;

    Q_INVOKABLE int getNbOfMeasures() const { return m_x.size(); }
    Q_INVOKABLE double getX(int i) const;
    Q_INVOKABLE double getY(int i) const;
    Q_INVOKABLE double getDeflexion(int i) const;
    Q_INVOKABLE double getDeflexion(int i, int bassin) const;
    Q_INVOKABLE int setX(int i, double val);
    Q_INVOKABLE int setY(int i, double val);
    Q_INVOKABLE int setDeflexion(int i, double val);
    Q_INVOKABLE double getMinX() const;
    Q_INVOKABLE double getMaxX() const;
    Q_INVOKABLE double getMinY() const;
    Q_INVOKABLE double getMaxY() const;
    Q_INVOKABLE double getMinD() const;
    Q_INVOKABLE double getMaxD() const;
    Q_INVOKABLE double getMaxD(int bassin) const;
    Q_INVOKABLE void insertMeasure(int i, double x = 0, double y = 0, double deflexion = 0);
    Q_INVOKABLE int removeMeasure(int i);
    Q_INVOKABLE void clearMeasures();
    Q_INVOKABLE void example1();
    // 0 read; 1 not opened; 2 damaged (a station cut short, a header value that is not a number, or beyond what its
    // cell takes, a header line given twice) or no usable drop; 3 a count beyond what a survey records. On any code but
    // 0 the measurements stay as they were and getReadMessage says why.
    Q_INVOKABLE int readFileFwd(const QUrl &url);
    // Why the last file was refused; empty after a file that was read.
    Q_INVOKABLE QString getReadMessage() const { return m_readMessage; }
    // The drop lines of the file read that were passed over (too few fields, a value that is not a number, a force
    // that is not positive, a deflection beyond what its cell takes), numbered from 1 as an editor shows them; and the
    // sentence that names each with its reason, empty when there is none.
    Q_INVOKABLE QVariantList getSkippedLines() const;
    Q_INVOKABLE QString getSkipNote() const;
    // The lines the last readFileFwd asked the file for, its end included: every line once at most, whatever counts
    // the file declares.
    int getLinesRead() const { return m_linesRead; }
    // The drop numbers present among the basins, ascending.
    Q_INVOKABLE QList<int> getDropNumbers() const;
    // Of basin bassin: its station (from 0), that station's chainage (m), its force level (from 0) and its drop
    // number; -1 (or BAD_VALUE for the chainage) for an index out of range.
    Q_INVOKABLE int getStationOfBassin(int bassin) const;
    Q_INVOKABLE double getChainageOfBassin(int bassin) const;
    Q_INVOKABLE int getLevelOfBassin(int bassin) const;
    Q_INVOKABLE int getDropOfBassin(int bassin) const;
    Q_INVOKABLE int getNbNiveauxForce() const { return m_forceLevels.size(); }
    Q_INVOKABLE int getNbDrops() const { return m_dropCount; }
    Q_INVOKABLE int getNbBassin() const { return m_basins.size(); }
    Q_INVOKABLE int getNbChainage() const { return m_chainages.size(); }
    Q_INVOKABLE double getForceBassin(int bassin) const;
    Q_INVOKABLE double getForceMoyenne(int level) const;
    Q_INVOKABLE void addForceToExclude(int level) { m_forcesToExclude.append(level); }
    Q_INVOKABLE void addDropToExclude(int drop) { m_dropsToExclude.append(drop); }
    Q_INVOKABLE void excludeSelectedBassins();

    double getLoadPlateRadius() const { return m_plateRadius; }
    QList<double> getXList() const { return m_x; }
    QList<double> getDeflexionList() const { return m_deflexion; }
    // True while the working deflections are per kN of force (a file was read), false while they are plain µm.
    bool isPerUnitForce() const { return m_perUnitForce; }

    // A real number in the export's German format: decimal comma, points between groups of three digits; 0 when
    // unreadable.
    static double parseGermanNumber(const QString &field, bool *ok = nullptr);

private:
    struct FileData;
    // A drop line passed over: its line, why, and for a value that is not a number its column (from 0) and text.
    struct SkippedDrop
    {
        enum class Reason { TooFewFields, NotANumber, NotAnInteger, ForceNotPositive, DeflectionOutOfRange };
        int line;
        Reason reason;
        int field = -1;
        QString text;
    };
    static QString skipText(const SkippedDrop &drop);
    // The skipped drops named one after the other, the first LineList::LISTED of them.
    static QString skipList(const QList<SkippedDrop> &drops);
    int refuse(int code, const QString &message);
    // Why field `field` (from 0) of line `line` refuses the file: empty, or not a number of its kind.
    static QString notANumber(int line, int field, const QString &text, bool integer);
    static QVector<int> groupForceLevels(const QList<double> &forces, QList<double> *openers);
    void calculateBasinStatistics();
    void recomputeMeanBasin();

    QList<double> m_x;             // m
    QList<double> m_y;             // m
    QList<double> m_deflexion;     // µm, or µm per kN after a file
    QList<QList<double>> m_basins; // µm
    QList<double> m_forces;        // kN
    QList<double> m_forceLevels;   // kN
    QList<int> m_dropNumbers;
    QList<int> m_basinStation;
    QVector<int> m_basinLevel;
    QList<double> m_chainages; // m
    double m_plateRadius = DEFAULT_PLATE_RADIUS;
    int m_dropCount = 0;
    QList<int> m_forcesToExclude;
    QList<int> m_dropsToExclude;
    bool m_perUnitForce = false;
    QString m_readMessage;
    QList<SkippedDrop> m_skipped;
    int m_linesRead = 0;
};
