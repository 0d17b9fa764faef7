// Measured temperature profiles θ(t, z) of a pavement, read from a profile file in one of its two layouts, and the
// calculation sub-layers that the damage calculation cuts the structure into, with their temperature, modulus and ε6
// in each profile or at one uniform temperature.
#pragma once

#include "quantityrule.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVector>

class EpsiData;
class Layer;
class Material;
class MaterialDB;
class Structure;

enum class ThetaDateFormat { DayFirst = 0, YearFirst = 1 };

class ThetaData : public QObject
{
    Q_OBJECT

public:
    // Thickness of the slices a bituminous layer is cut into when several profiles are loaded (m).
    static constexpr double SUBLAYER_THICKNESS = 0.04;
    // Temperature of a sub-layer that has none (a non-bituminous one), °C.
    static constexpr double NO_TEMPERATURE = -273.15;
    // A leap year of profiles every quarter of an hour (profiles of one hour share its traffic), or four of hourly
    // ones: more than a record of a year needs.
    static constexpr int MAX_PROFILES = 4 * 366 * 24;
    // Measured profiles have a few tens of depths at most.
    static constexpr int MAX_DEPTHS = 64;
    // A line of date, time and MAX_DEPTHS temperatures is well under this.
    static constexpr int MAX_LINE_BYTES = 4096;
    // A data line of a few tens of temperatures is under 1 KiB: a larger file is not a year of profiles.
    static constexpr qint64 MAX_FILE_BYTES = qint64(MAX_PROFILES) * 1024;
    // m below the surface: a probe lies in the pavement or the ground under it, never above the surface; far deeper
    // than any structure, a depth is no probe's.
    static constexpr QuantityRule DEPTH{0.0, 100.0, QuantityRule::SIX_DIGITS};
    // °C: a pavement's temperature, from colder than the coldest winter air to hotter than the hottest surface
    // measured. A value beyond is no measurement (a logger's mark for a missing one, a column of another quantity).
    static constexpr QuantityRule TEMPERATURE{-60.0, 90.0, QuantityRule::SIX_DIGITS};

    explicit ThetaData(QObject *parent = nullptr);

    Q_INVOKABLE QUrl getFileURL() const { return m_fileUrl; }
    Q_INVOKABLE int getState() const { return m_state; }
    Q_INVOKABLE int getNbProfiles() const { return m_nbProfiles; }
    Q_INVOKABLE int getNbDepths() const { return m_nbDepths; }
    Q_INVOKABLE double getDepthMin() const { return m_depthMin; }
    Q_INVOKABLE double getDepthMax() const { return m_depthMax; }
    Q_INVOKABLE QString getDateBegin() const { return m_dates.isEmpty() ? QString() : m_dates.first(); }
    Q_INVOKABLE QString getDateEnd() const { return m_dates.isEmpty() ? QString() : m_dates.last(); }
    Q_INVOKABLE int loadThetaDataFF(const QUrl &url) { return load(url, Layout::DayFirst, false); }
    Q_INVOKABLE int loadThetaDataFSF(const QUrl &url) { return load(url, Layout::YearFirst, false); }
    Q_INVOKABLE int loadThetaDataFF2(const QUrl &url) { return load(url, Layout::DayFirst, true); }
    Q_INVOKABLE void clearThetaData();
    // Why the last load was refused (for the page), empty after a load that was applied.
    Q_INVOKABLE QString getLoadError() const { return m_loadError; }
    // The file of that refused load, for a message to name it: the profiles kept, if any, are another file's, and no
    // page shows it as the current file. Empty after a load that was applied.
    Q_INVOKABLE QUrl getRefusedFileURL() const { return m_refusedUrl; }
    // The data lines of the loaded file that were passed over, numbered from 1 as an editor shows them: those where a
    // temperature or the hour is not a number, and those whose date or hour names no hour of the calendar (a date
    // not written as the layout writes it, "2026/13/45", "24:00"), which the traffic could not place on its day. The
    // sentence that tells the page names each line of the second kind with its value; empty when there is none.
    Q_INVOKABLE QVariantList getSkippedLines() const;
    Q_INVOKABLE QString getSkipNote() const;

    QString getProfileDate(int i) const { return i >= 0 && i < m_dates.size() ? m_dates.at(i) : QString(); }
    QString getProfileTime(int i) const { return i >= 0 && i < m_times.size() ? m_times.at(i) : QString(); }
    int getProfileHour(int i) const { return i >= 0 && i < m_hours.size() ? m_hours.at(i) : -1; }
    // The dated hour of profile i, counted in hours from the start of the Julian day count (the Julian day times 24
    // plus the hour); -1 outside the profiles.
    qint64 getProfileHourKey(int i) const { return i >= 0 && i < m_hourKeys.size() ? m_hourKeys.at(i) : -1; }
    int getDateFormat() const { return m_dateFormat; }
    QList<double> getDepths() const { return m_depths; }
    QList<double> getProfileTemperaturesAtDepths(int i) const { return m_temperatures.value(i); }

    // Calculation sub-layers and points.
    void prepareDamagePlans(Structure *structure);
    void clearDamagePlans();
    int getNbCalcLayers() const { return m_subLayerIsBitum.size(); }
    int getCalcLayerIndex(int j) const { return m_subLayerIndex.value(j, -1); }
    int getCalcLayerInterface(int j) const { return m_subLayerInterface.value(j, 0); }
    double getCalcLayerThickness(int j) const { return m_subLayerThickness.value(j, 0.0); }
    bool getCalcLayerIsBitum(int j) const { return m_subLayerIsBitum.value(j, false); }
    QList<int> getSubPlansToCalculate() const { return m_subPlans; }
    QList<int> getSubCriteria() const { return m_subCriteria; }
    QList<int> getSubOLayer() const { return m_subOLayer; }
    QList<int> getBitumLayers() const { return m_bitumLayers; }
    QList<double> getProfileTemperatures(int profile) const;
    QList<double> getModuliAtTemperature(double theta, MaterialDB *db) const;
    QList<double> getProfileModuli(int profile, MaterialDB *db) const;
    QList<double> getEpsi6AtTemperature(double theta, MaterialDB *db, EpsiData *epsi) const;
    QList<double> getProfileEpsi6(int profile, MaterialDB *db, EpsiData *epsi) const;

    // Bituminous sub-layers whose layer has no library material (no modulus law, no ε6): their structure layer
    // numbers from 1, for a message; empty when every one is bound.
    QList<int> unboundBitumLayers(MaterialDB *db) const;

signals:
    // The loaded profiles were replaced (a load applied, or cleared): what is counted from them changed.
    void profilesChanged();

private:
    enum class Layout { DayFirst, YearFirst };
    struct DepthInterpolation
    {
        int mode = 0; // 0 the top lies on a profile depth, 1 linear interpolation or extrapolation
        int i0 = 0;
        int i1 = 0;
        double fraction = 0.0;
    };

    // What one file holds; the loaded profiles are replaced by it only when the whole file was read and is usable.
    struct Profiles
    {
        QList<double> depths;
        QStringList dates;
        QStringList times;
        QList<int> hours;
        QList<qint64> hourKeys;
        QList<QList<double>> temperatures;
        QList<int> skipped;
        // Lines whose date or hour cannot be placed, with the date or time as written.
        QList<int> unplaced;
        QStringList unplacedValues;
    };

    // "ligne 5 « 24:00 », ligne 9 « 2026/13/45 »", the first few only when there are many.
    static QString unplacedList(const QList<int> &lines, const QStringList &values);
    // What a date or hour that cannot be placed is, in the words of the layout.
    static QString unplacedReason(Layout layout);

    // Empties the profile data, as clearThetaData does, without telling.
    void reset();
    int load(const QUrl &url, Layout layout, bool longTrace);
    QString read(const QString &path, Layout layout, bool longTrace, Profiles &out) const;
    void apply(const QUrl &url, Layout layout, Profiles &in);
    void appendSubLayer(double top, double thickness, int layer, bool bitum);
    void appendPoint(int point, int critere, int layer);
    double temperatureAt(const DepthInterpolation &d, int profile) const;
    void computeInterpolation();
    void computeTemperatures();
    const Material *bitumMaterial(int subLayer, MaterialDB *db) const;
    double modulus(int subLayer, double theta, MaterialDB *db) const;
    double epsi6(int subLayer, double theta, MaterialDB *db, EpsiData *epsi) const;

    QUrl m_fileUrl;
    QUrl m_refusedUrl;
    int m_state = 0;
    int m_nbProfiles = 0;
    int m_nbDepths = 0;
    QList<double> m_depths;
    double m_depthMin = 999999.9;
    double m_depthMax = -999999.9;
    QStringList m_dates;
    QStringList m_times;
    QList<int> m_hours;
    QList<qint64> m_hourKeys;
    QList<QList<double>> m_temperatures;
    int m_dateFormat = 0;
    QString m_loadError;
    QList<int> m_skippedLines;
    QList<int> m_unplacedLines;
    QStringList m_unplacedValues;

    QPointer<Structure> m_structure;
    QList<int> m_bitumLayers;
    QList<double> m_subLayerTop;
    QList<DepthInterpolation> m_subLayerDepthInterp;
    QList<QList<int>> m_subLayerInnerDepths;
    QList<double> m_subLayerThickness;
    QList<int> m_subLayerIndex;
    QList<int> m_subLayerInterface;
    QList<bool> m_subLayerIsBitum;
    QVector<QVector<double>> m_subLayerTemperatures;
    QList<int> m_subPlans;
    QList<int> m_subCriteria;
    QList<int> m_subOLayer;
};

// The damage criterion of a layer criterion code: EpsiT 0, EpsiZ 1, SigmaT 2, none -1.
int damageCode(int critere);
// A layer is bituminous when its material type name says so.
bool isBitumLayer(const Layer *layer);
