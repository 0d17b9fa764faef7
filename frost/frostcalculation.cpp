// The frost calculation of the frost project: layer table, input vector, kernel run and the results read back.
#include "frostproject.h"

#include "consoletrace.h"
#include "frostkernelinput.h"
#include "frostkernellibrary.h"
#include "frostkerneloutput.h"
#include "frostlayertable.h"
#include "frostmat.h"
#include "frostresult.h"
#include "layer.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "mirtdolvemodel.h"
#include "specialmodel.h"
#include "structure.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The platform layer is cut this far under the platform (m), unless an interface lies within SPLIT_SLACK of it.
constexpr double SPLIT_DEPTH = 1.0;
// An interface 1.01 m under the platform is near enough to 1 m to stand in for the cut, so henu()
// adds no row; one at 1.03 m is not.
constexpr double SPLIT_SLACK = 0.02;
// No cut in a column this shallow or above a last layer this thin (m).
constexpr double MIN_SPLIT_COLUMN = 1.5;
// Compared with the thickness of the bottom row alone, while MIN_SPLIT_COLUMN is compared with the
// whole column, layers above the platform included.
constexpr double MIN_LAST_LAYER = 2.0;

// The standard model sent in closed form: 14 degC deep (30 m above the base and below), 1 degC at the surface, a
// surface cooling from 1 degC at -0.833 degC an hour towards -5 degC, a base at 14 degC.
constexpr double STANDARD_DEEP_TEMPERATURE = 14.0;
constexpr double STANDARD_DEEP_HEIGHT = 30.0;
constexpr double STANDARD_SURFACE_TEMPERATURE = 1.0;
// -0.833 degC an hour divided by 3600. The special model reaches the same unit by dividing its own
// slope by 24 and 3600 in depla().
constexpr double STANDARD_SLOPE = -0.0002313888888888889; // degC per second
constexpr double STANDARD_ASYMPTOTE = -5.0;

// Upper bound on the padded step count f in calculateParamSize(); beyond it the run is refused
// before any buffer is sized.
constexpr double MAX_STORAGE_ESTIMATE = 99950.0;
// Sentinel that calculateFrost() tests for equality before it uses the estimate as an array size.
constexpr int PARAM_SIZE_ERROR = -999;

const QString DASHES = QString(45, QLatin1Char('-'));

// Coefficients a and b (per cm of layer) of the simplified atmospheric index, by frost-material name.
struct GelCoefficients
{
    // Both are multiplied by the layer thickness in centimetres and summed in gelCoeff(): 0.30 m
    // of "gnt" adds 0.24 to a and 3 to b.
    double a, b;
};

// The table is built on the first call and shared afterwards, so iterators taken from separate
// calls can be compared with each other, as gelCoeff() does with constEnd().
const QHash<QString, GelCoefficients> &gelCoefficients()
{
    static const QHash<QString, GelCoefficients> table{
        {QStringLiteral("bb"), {0.008, 0.06}},  {QStringLiteral("gb"), {0.008, 0.06}},
        {QStringLiteral("eme"), {0.008, 0.06}}, {QStringLiteral("beton"), {0.008, 0.1}},
        {QStringLiteral("gc"), {0.008, 0.1}},   {QStringLiteral("gl"), {0.008, 0.1}},
        {QStringLiteral("gnt"), {0.008, 0.1}},  {QStringLiteral("ge"), {0.008, 0.1}},
        {QStringLiteral("gcv"), {0.008, 0.1}},  {QStringLiteral("sft"), {0.012, 0.14}},
        {QStringLiteral("ssgt"), {0.008, 0.1}}, {QStringLiteral("sl"), {0.012, 0.15}},
        {QStringLiteral("sc"), {0.012, 0.15}},
    };
    return table;
}

// Frees an array of row pointers. The count says how many leading rows are owned too: 0 frees the
// pointer array alone, for rows whose storage belongs to someone else.
struct RowsDeleter
{
    int count;
    void operator()(double **rows) const
    {
        for (int i = 0; i < count; ++i)
            delete[] rows[i];
        delete[] rows;
    }
};

void traceMinMax(const QString &name, const QVector<double> &values)
{
    // minmax_element returns the end iterator for an empty range, which must not be dereferenced
    // below.
    if (values.isEmpty())
        return;
    // The indexes traced are those of the first smallest and the last largest value when there are
    // ties.
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    ConsoleTrace::Line() << name << "min :" << *lo << "(" << (lo - values.begin()) << ") max :" << *hi << "("
                         << (hi - values.begin()) << ")";
}

} // namespace

// Stores and traces the message, then hands the status back so that a caller can write "return
// fail(...)". A stored message also tells calculateFrost() that recuperationFrostResult() has
// already explained its failure.
int FrostProject::fail(CalculationStatus status, const QString &message)
{
    m_calculationMessage = message;
    ConsoleTrace::line(message);
    return status;
}

// Builds the kernel's layer rows from top to bottom, in the column order thickness, density, water
// content and the two conductivities. The result has one row per layer, or one more when a layer
// is cut at 1 m under the platform. Without a structure it is empty.
QList<QVector<double>> FrostProject::henu() const
{
    QList<QVector<double>> rows;
    const Structure *s = m_structure;
    if (!s)
        return rows;
    const int n = s->getLayerNb();
    for (int i = 0; i < n; ++i) {
        const Layer *layer = s->getLayer(i);
        rows.append({layer->getEpaisseur(), layer->getRo(), layer->getW(), layer->getLdang(), layer->getLdag()});
        ConsoleTrace::line(QStringLiteral("%1 | %2 | %3 | %4 | %5")
                               .arg(rows.last()[0])
                               .arg(rows.last()[1])
                               .arg(rows.last()[2])
                               .arg(rows.last()[3])
                               .arg(rows.last()[4]));
    }
    const int first = s->getIndexLayerZpf() + 1; // top layer under the platform
    if (first < 0 || first >= n)
        return rows;
    // First pass: look for an existing interface close enough to 1 m under the platform. The depth
    // is counted from the platform, not from the surface.
    double below = 0.0;
    for (int i = first; i < n; ++i) {
        below += rows.at(i)[FrostLayerTable::THICKNESS];
        if (std::fabs(below - SPLIT_DEPTH) < SPLIT_SLACK)
            return rows;
    }
    double total = 0.0;
    for (const QVector<double> &row : qAsConst(rows))
        total += row[FrostLayerTable::THICKNESS];
    if (total <= MIN_SPLIT_COLUMN || rows.last()[FrostLayerTable::THICKNESS] < MIN_LAST_LAYER)
        return rows;
    // Cut the layer in which the depth under the platform first passes 1 m.
    double top = 0.0;
    // With layers of 0.5 m and 3 m under the platform, the first leaves top at 0.5 and the second
    // passes 1 m: it becomes 0.5 m above the cut and 2.5 m below it.
    for (int i = first; i < n; ++i) {
        const double thickness = rows.at(i)[FrostLayerTable::THICKNESS];
        if (top + thickness > SPLIT_DEPTH) {
            // The copy keeps the density, water content and conductivities, so both halves have
            // the same material and differ in thickness alone.
            QVector<double> upper = rows.at(i);
            upper[FrostLayerTable::THICKNESS] = SPLIT_DEPTH - top;
            // The lower part must be shortened before the insertion, which moves it to index i +
            // 1.
            rows[i][FrostLayerTable::THICKNESS] = thickness - (SPLIT_DEPTH - top);
            rows.insert(i, upper);
            return rows;
        }
        top += thickness;
    }
    return rows;
}

// Sums the coefficients of the layers above the platform for the simplified index computed in
// recuperationFrostResult(). With no layer there, a = 1 and b = 0 leave the platform frost
// quantity unchanged in that formula.
void FrostProject::gelCoeff()
{
    const Structure *s = m_structure;
    const int zpf = s ? s->getIndexLayerZpf() : -1;
    double a = 1.0;
    double b = 0.0;
    // zpf is the index of the last layer above the platform, so it is included; -1 means no layer
    // lies above it and the loop does not run.
    for (int i = 0; s && i <= zpf && i < s->getLayerNb(); ++i) {
        const Layer *layer = s->getLayer(i);
        const FrostMat *mat =
            m_materialDB ? m_materialDB->getFrostMat(layer->getBibNum() - 1, layer->getBibNumMatType()) : nullptr;
        const auto found = mat ? gelCoefficients().constFind(mat->getName()) : gelCoefficients().constEnd();
        if (found == gelCoefficients().constEnd()) {
            // One layer with no known coefficients voids the whole sum. With both at 0, the
            // simplified index no longer depends on the frost quantity and is the same at all
            // times.
            a = 0.0;
            b = 0.0;
            break;
        }
        // The table is per centimetre while thicknesses are in metres.
        const double cm = layer->getEpaisseur() * 100.0;
        a += found->a * cm;
        b += found->b * cm;
    }
    m_frostResult->setGelCoeffA(a);
    m_frostResult->setGelCoeffB(b);
}

// Gathers the run settings, output heights, initial temperatures and boundary laws, and flattens
// them for the kernel. Heights are measured upwards from the base of the column, whereas the
// structure lists its layers from the top down.
QVector<double> FrostProject::depla(double lengthDays, double storageDays) const
{
    FrostKernelInput in;
    in.length = lengthDays;
    in.storage = storageDays;
    in.nodes = static_cast<int>(FrostKernelInput::nearest(m_frostResult->getPointGelNb()));
    in.dz = m_frostResult->getSpatialStep();
    in.dt = m_frostResult->getTempStep();
    in.scheme = 1;
    in.frontOption = 0;
    in.debug = 0;
    in.surfaceKind = static_cast<int>(FrostBoundaryKind::Temperature);
    in.baseKind = static_cast<int>(FrostBoundaryKind::Temperature);
    in.frozenWater = 0;

    // Output heights: the top of each layer, from the bottom layer up to the surface H.
    const Structure *s = m_structure;
    // Layers of 0.06, 0.2 and 5 m from the top give output heights 5, 5.2 and 5.26. After the loop
    // h is the full column height, which the initial profiles below rely on.
    double h = 0.0;
    for (int i = s ? s->getLayerNb() - 1 : -1; i >= 0; --i) {
        h += s->getLayer(i)->getEpaisseur();
        in.outputs << h;
    }

    if (!m_isSpecialModel || !m_specialModel) {
        ConsoleTrace::line(QStringLiteral("condition standard (methode Mirt Dolve)"));
        // The deep point only inside the column: a column shallower than it starts at the deep temperature.
        in.initHeights << 0.0;
        in.initTemps << STANDARD_DEEP_TEMPERATURE;
        // The strict comparison also keeps a column of exactly 30 m from getting two points at the
        // same height. A 40 m column gets 14 degC at 0 and 30 m, then 1 degC at 40 m.
        if (h > STANDARD_DEEP_HEIGHT) {
            in.initHeights << STANDARD_DEEP_HEIGHT;
            in.initTemps << STANDARD_DEEP_TEMPERATURE;
        }
        in.initHeights << h;
        in.initTemps << STANDARD_SURFACE_TEMPERATURE;
        in.surface.code = static_cast<int>(FrostBoundaryLaw::Hyperbola);
        in.surface.slope = STANDARD_SLOPE;
        in.surface.origin = STANDARD_SURFACE_TEMPERATURE;
        in.surface.asymptote = STANDARD_ASYMPTOTE;
        in.base.code = static_cast<int>(FrostBoundaryLaw::Series);
        // Two equal points spanning the whole run make the base temperature constant.
        in.base.times = {0.0, lengthDays};
        in.base.values = {STANDARD_DEEP_TEMPERATURE, STANDARD_DEEP_TEMPERATURE};
    } else {
        const SpecialModel *model = m_specialModel;
        const QList<QPointF> &init = model->tabTempInit();
        // The model's points are held by depth, so h - x turns them into heights, and walking
        // backwards makes points entered from the surface down come out from the base up. For h =
        // 10, points (0, 1) and (10, 14) become 14 degC at 0 and 1 degC at 10.
        for (int i = init.size() - 1; i >= 0; --i) {
            in.initHeights << h - init.at(i).x();
            in.initTemps << init.at(i).y();
            ConsoleTrace::line(QStringLiteral("%1 | %2").arg(h - init.at(i).x()).arg(init.at(i).y()));
        }
        if (model->getIsSeriePointsSurface()) {
            in.surface.code = static_cast<int>(FrostBoundaryLaw::Series);
            for (const QPointF &p : model->tabTempSurface()) {
                in.surface.times << p.x();
                in.surface.values << p.y();
            }
        } else {
            in.surface.code = static_cast<int>(FrostBoundaryLaw::Hyperbola);
            // Converts degrees per day to degrees per second: -20 becomes about -0.00023148, close
            // to STANDARD_SLOPE.
            in.surface.slope = model->getPente() / 24.0 / 3600.0;
            in.surface.origin = model->getThetaOrigin();
            in.surface.asymptote = model->getThetaAsymptote();
        }
        in.base.code = static_cast<int>(FrostBoundaryLaw::Series);
        for (const QPointF &p : model->tabTempBase()) {
            in.base.times << p.x();
            in.base.values << p.y();
        }
    }
    for (int day : m_frostResult->getDayProfilesZ())
        in.profileDays << day;
    return in.toVector();
}

// Estimates the length of the kernel array from the stored steps, profiles and layers.
// calculateFrost() takes it as one of three lower bounds for the buffer, so it does not have to
// cover the run alone.
int FrostProject::calculateParamSize(double lengthDays, double storageDays, double nodes) const
{
    const int profiles = std::min(static_cast<int>(m_frostResult->getDayProfilesZ().size()), 15);
    const double f = std::trunc((std::trunc(lengthDays * 24.0 / storageDays) + 1.0) * 1.05);
    // Written as a negated comparison so that NaN is refused as well as a too large value. A
    // storage step of 0 gives infinity or NaN and ends here, before the conversion to int.
    if (!(f <= MAX_STORAGE_ESTIMATE)) {
        ConsoleTrace::line(QStringLiteral("ERREUR calcul nstevo"));
        return PARAM_SIZE_ERROR;
    }
    const double nl = m_structure ? m_structure->getLayerNb() : 0;
    // For f = 1000, 100 nodes, 2 profiles and 5 layers the sum is 10000 + 400 + 1000 + 5 + 10000 +
    // 3 = 21408, and the result is 64224.
    return 3 * static_cast<int>(std::trunc(10.0 * f + 2.0 * nodes * profiles + f + nl + 2.0 * nl * f + 3.0));
}

// Converts the rows to the kernel's matrix layout, runs it on data in place and maps its outcome
// to a calculation status. The caller must have sized data for the output beforehand; written is
// set on success alone.
int FrostProject::runKernel(const QList<QVector<double>> &rows, QVector<double> &data, long long &written)
{
    if (!m_frostKernelLibrary)
        return fail(NoKernel, QStringLiteral("Problem : subroutine subroutine_test not loaded"));
    const int layerCount = rows.size();
    // The row pointers lead into the vectors of copies, which free their own storage, hence the
    // count of 0: deleting the rows here would free them twice.
    std::unique_ptr<double *[], RowsDeleter> rowPointers(
        new double *[layerCount], RowsDeleter { 0 });
    QList<QVector<double>> copies = rows;
    // data() detaches each copy from the shared rows, so the caller's rows cannot be changed
    // through these pointers.
    for (int i = 0; i < layerCount; ++i)
        rowPointers[i] = copies[i].data();
    std::unique_ptr<double[]> flat(
        FrostKernelLibrary::convertMatCtoF(rowPointers.get(), layerCount, FrostLayerTable::COLUMNS));
    QVector<double> echo(12 * layerCount + 21, 0.0);
    int nl = layerCount;
    // Number of layers above the platform, which is also the index of the first row under it: 0
    // when the platform is at the surface. The cut lies below the platform, so it does not shift
    // this index.
    int platform = (m_structure ? m_structure->getIndexLayerZpf() : -1) + 1;
    int values = 0;
    int error = 0;
    ConsoleTrace::line(QStringLiteral("NOYAUGEL5 (frostcore)"));
    ConsoleTrace::line(QStringLiteral("dll_noyauGel5"));
    // The current sizes of data and echo go along with the pointers, so data must already have its
    // final length here.
    const FrostKernelLibrary::CallResult result = m_frostKernelLibrary->callNoyauGel5(
        flat.get(), data.data(), echo.data(), &nl, &platform, &values, &error, data.size(), echo.size());
    ConsoleTrace::line(QStringLiteral("convertMatFtoC"));
    std::unique_ptr<double *[], RowsDeleter> back(
        FrostKernelLibrary::convertMatFtoC(flat.get(), layerCount, FrostLayerTable::COLUMNS), RowsDeleter{layerCount});
    switch (result) {
    case FrostKernelLibrary::CallResult::Done:
        written = values;
        return CalculationDone;
    case FrostKernelLibrary::CallResult::NotLoaded:
        return fail(NoKernel, QStringLiteral("Problem : subroutine subroutine_test not loaded"));
    // Both outcomes leave the switch for the shared message below, built from the error code the
    // call filled in.
    case FrostKernelLibrary::CallResult::Refused:
    case FrostKernelLibrary::CallResult::Failed:
        break;
    }
    return fail(KernelError, tr("Erreur du noyau gel %1 : %2").arg(error).arg(kernelErrorWords(error)));
}

// What a kernel code means, in the words of the page.
QString FrostProject::kernelErrorWords(int error)
{
    switch (static_cast<FrostKernelError>(error)) {
    case FrostKernelError::StorageStep:
        return tr("aucun pas de calcul entre deux enregistrements");
    case FrostKernelError::StoredSteps:
        return tr("plus de 100 000 pas enregistrés");
    case FrostKernelError::Fronts:
        return tr("plus de 100 fronts de gel");
    case FrostKernelError::Series:
        return tr("une courbe de température de plus de 4000 points");
    case FrostKernelError::InitialProfile:
        return tr("un profil de températures initiales de plus de 410 points");
    case FrostKernelError::ProfileDays:
        return tr("plus de 15 jours de profils");
    case FrostKernelError::Mesh:
        return tr("les couches au-dessus de la dernière sont trop épaisses pour les nœuds du maillage");
    case FrostKernelError::TooManyLayers:
        return tr("plus de 15 couches de calcul");
    case FrostKernelError::TooManyNodes:
        return tr("plus de 2000 nœuds");
    case FrostKernelError::TooManyOutputHeights:
        return tr("plus de 15 interfaces de sortie");
    case FrostKernelError::NotLoaded:
        return tr("pas de noyau gel");
    default:
        // Also the answer for codes that have no case of their own, so the message is never left
        // without an explanation.
        return tr("une donnée que le noyau ne peut pas calculer");
    }
}

// Returns the message for the first unusable value, searching layers from the top and, within a
// layer, in the order of the table below. An empty string means that all layers can be calculated.
QString FrostProject::layerRefusal() const
{
    const Structure *s = m_structure;
    // The isfinite test matters for infinity, which would pass v > 0; NaN fails either way.
    const auto positive = [](double v) { return std::isfinite(v) && v > 0.0; };
    for (int i = 0; s && i < s->getLayerNb(); ++i) {
        const Layer *layer = s->getLayer(i);
        // The layer as the structure page names it: its frost material, or its own type for a layer of no library.
        const FrostMat *mat = m_materialDB && layer->getBibNum() > 0 && layer->getBibNumMatType() >= 0
                                  ? m_materialDB->getFrostMat(layer->getBibNum() - 1, layer->getBibNumMatType())
                                  : nullptr;
        QString name = mat ? mat->getName() : layer->getMatType();
        if (name.isEmpty())
            name = tr("autre");
        // Each value gives the mesh, the heat capacity or the conduction of the layer: none can be 0 (the water
        // content can: a dry layer).
        const struct
        {
            double value;
            bool taken;
            const char *why;
        } checks[] = {
            {layer->getEpaisseur(), positive(layer->getEpaisseur()),
             QT_TR_NOOP("La couche %1 (%2) a une épaisseur de %3 m : le calcul au gel demande une épaisseur positive "
                        "à chaque couche.")},
            {layer->getRo(), positive(layer->getRo()),
             QT_TR_NOOP("La couche %1 (%2) a une masse volumique ρ de %3 kg/m3 : le calcul au gel demande une masse "
                        "volumique positive.")},
            {layer->getW(), std::isfinite(layer->getW()) && layer->getW() >= 0.0,
             QT_TR_NOOP("La couche %1 (%2) a une teneur en eau W de %3 % : le calcul au gel demande une teneur en eau "
                        "positive ou nulle.")},
            {layer->getLdang(), positive(layer->getLdang()),
             QT_TR_NOOP("La couche %1 (%2) a une conductivité thermique λng de %3 W/m.°C : le calcul au gel demande "
                        "une conductivité positive.")},
            {layer->getLdag(), positive(layer->getLdag()),
             QT_TR_NOOP("La couche %1 (%2) a une conductivité thermique λg de %3 W/m.°C : le calcul au gel demande "
                        "une conductivité positive.")},
        };
        for (const auto &c : checks) {
            // The layer number is counted from 1 for the reader. Name and value are filled in by
            // one arg() call, so a percent sign followed by a digit in a material name is not
            // taken for a placeholder.
            if (!c.taken)
                return tr(c.why).arg(i + 1).arg(name, MessageNumber::significant(c.value, 6));
        }
    }
    return QString();
}

// Runs the whole calculation: checks first, then layer rows, coefficients and input, then the
// kernel and the reading of its output. Each failure returns through a status with a message in
// m_calculationMessage, and CalculationDone is returned once the results are stored.
int FrostProject::calculateFrost()
{
    ConsoleTrace::line(DASHES);
    ConsoleTrace::line(QStringLiteral("calculateFrost"));
    ConsoleTrace::line(DASHES);
    // Must be empty at the start: the last step tells an explained failure from an unexplained one
    // by whether this text was set.
    m_calculationMessage.clear();
    // The Qpf judged against is the one of the structure as it is.
    followAutomaticE();
    // Whatever the outcome, what the page shows next belongs to these inputs.
    m_resultInputs = inputSignature();
    const double nodes = m_frostResult->getPointGelNb();
    const double length = m_frostResult->getLenghtObsv();
    // The storage interval is held in hours and the kernel input takes days: 12 becomes 0.5.
    const double storageDays = m_frostResult->getDeltaT() / 24.0;
    // Done before the checks, so that a refused run does not leave the curves of the previous one
    // on show.
    m_frostResult->resetResults();
    ConsoleTrace::Line() << "L :" << length << "s :" << storageDays;

    const Structure *s = m_structure;
    const int n = s ? s->getLayerNb() : 0;
    // With 3 layers, zpf may be -1, 0 or 1. A value of 2 would put the platform under the last
    // layer, where there is no layer top to read.
    const int zpf = s ? s->getIndexLayerZpf() : -1;
    // The platform must lie above the last layer: its frost quantity is read at the top of the layer under it.
    if (n < 1 || zpf < -1 || zpf > n - 2)
        return fail(NoStructure, tr("Pas de structure à calculer, ou la plate-forme n'est pas sous une couche de la "
                                    "structure"));
    const QString refusal = layerRefusal();
    if (!refusal.isEmpty())
        return fail(InvalidLayer, refusal);
    const bool special = m_isSpecialModel && m_specialModel;
    // The cast gives both branches of the conditional the common base type.
    // recuperationFrostResult() makes the same choice, and the two must agree for the checked
    // coefficients to be the ones used.
    const ModelTemp *model = special ? static_cast<const ModelTemp *>(m_specialModel) : m_mirtDolveModel;
    const double a = model->getA();
    // No verdict from hypotheses their own check refuses, whatever their validation flag says: the flag is only
    // set by a form a verification need not pass through, and a file can carry it set over any values.
    if (special) {
        const QString why = m_specialModel->calculationRefusal();
        if (!why.isEmpty())
            return fail(InvalidSpecialModel, why);
    } else if (!ModelTemp::isA(a)) {
        return fail(InvalidCoefficients, tr("Kcr vaut %1, hors de %2 : la relation Ia = (Is / Kcr + B) / Ki n'a de "
                                            "sens que dans cet intervalle.")
                                             .arg(MessageNumber::held(a), ModelTemp::aRange()));
    }
    // The atmospheric index is divided by Ki, so zero, negative, infinite and NaN values are
    // stopped here.
    if (!(std::isfinite(m_ki) && m_ki > 0.0))
        return fail(InvalidCoefficients, tr("Les coefficients A (%1) et Ki (%2) doivent être des nombres positifs")
                                             .arg(MessageNumber::held(a), MessageNumber::held(m_ki)));

    ConsoleTrace::line(QStringLiteral("henu"));
    // These rows may number one more than n, so the limit is tested on them: 15 layers plus a cut
    // make 16 and are refused.
    const QList<QVector<double>> rows = henu();
    // The kernel takes 15 layers, the cut 1 m under the platform included.
    if (rows.size() > FrostLayerTable::MAX_LAYERS)
        return fail(InvalidLayer,
                    tr("La structure a %1 couches, %2 avec la découpe à 1 m sous la plateforme : le calcul "
                       "au gel en prend %3 au plus.")
                        .arg(n)
                        .arg(rows.size())
                        .arg(FrostLayerTable::MAX_LAYERS));
    ConsoleTrace::line(QStringLiteral("gelCoeff"));
    gelCoeff();
    ConsoleTrace::line(QStringLiteral("depla"));
    const QVector<double> input = depla(length, storageDays);
    ConsoleTrace::line(QStringLiteral("param1"));
    const int estimate = calculateParamSize(length, storageDays, nodes);
    if (estimate == PARAM_SIZE_ERROR)
        return fail(TooManyStoredSteps, QStringLiteral("ERREUR calcul nstevo"));

    // The kernel writes its output over the input: room for the larger, with every front the run may create.
    FrostKernelInput in;
    in.read(input.constData(), input.size());
    double h = 0.0;
    for (const QVector<double> &row : rows)
        h += row[FrostLayerTable::THICKNESS];
    const long long needed = std::max<long long>({estimate, input.size(), in.outputLength(h)});
    // Resizing keeps the input at the front, where the kernel expects it, and fills the added room
    // with zeros.
    QVector<double> data = input;
    data.resize(static_cast<int>(needed));

    long long written = 0;
    const int status = runKernel(rows, data, written);
    if (status != CalculationDone)
        return status;
    ConsoleTrace::line(QStringLiteral("recuperationFrostResult"));
    // Profiles the kernel wrote: the leading profile days whose steps rise within the run.
    if (!recuperationFrostResult(rows, data.constData(), written, in.nodes, in.profilesWritten(), zpf + 1))
        return m_calculationMessage.isEmpty() ? fail(LayerProblem, QStringLiteral("Probleme couche")) : KernelError;
    return CalculationDone;
}

// Checks and unpacks the kernel output, then stores the profiles, the frost quantities at each
// interface, the index curves and the front depths. It returns false on incoherent output, with a
// message set, or on a wrong interface count, without one.
bool FrostProject::recuperationFrostResult(const QList<QVector<double>> &rows, const double *output, long long written,
                                           int nodes, int profiles, int platformInterface)
{
    ConsoleTrace::line(QStringLiteral("recuperationFrostResult 0"));
    FrostKernelOutput out;
    if (!out.read(output, written, nodes, profiles)) {
        fail(KernelError, tr("La sortie du noyau gel est incohérente"));
        return false;
    }
    ConsoleTrace::line(QStringLiteral("recuperationFrostResult 1"));
    // These pointers lead into the vectors of out, which must stay alive and unchanged until
    // setProfiles() returns.
    QVector<const double *> heights, temps;
    for (int p = 0; p < out.profileHeights.size(); ++p) {
        heights << out.profileHeights.at(p).constData();
        temps << out.profileTemps.at(p).constData();
    }
    m_frostResult->setProfiles(heights.constData(), temps.constData(), heights.size(), nodes);
    ConsoleTrace::line(QStringLiteral("recuperationFrostResult 2"));
    const int ns = out.days.size();
    m_frostResult->setTabJour(out.days.constData(), ns);

    ConsoleTrace::line(QStringLiteral("recuperationFrostResult 3"));
    const int m = out.heights.size();
    // Five layers cut into six rows ask for five output heights, and five must come back. The
    // indexing of layers and interfaces below depends on this match.
    if (m != rows.size() - 1) {
        ConsoleTrace::line(QStringLiteral("Probleme couche"));
        return false;
    }
    ConsoleTrace::line(QStringLiteral("recuperationFrostResult 4"));
    // Depths of the layer tops from the surface down: layers of 0.06, 0.2 and 5 m give 0, 0.06 and
    // 0.26. The last layer's thickness is not needed. The order is the reverse of the interface
    // rows below, which start from the bottom.
    QVector<double> depths{0.0};
    for (int i = 0; i <= m - 2; ++i)
        depths << depths.last() + m_structure->getLayer(i)->getEpaisseur();
    m_frostResult->setInterfaceDepths(depths.constData(), depths.size());

    ConsoleTrace::line(QStringLiteral("recuperationFrostResult 5"));
    // The kernel output is indexed by time, then interface; the results want one curve per
    // interface, so the loops swap the two indexes.
    QVector<QVector<double>> ig(m, QVector<double>(ns)), qg(m, QVector<double>(ns)), t(m, QVector<double>(ns));
    for (int i = 0; i < ns; ++i) {
        for (int k = 0; k < m; ++k) {
            ig[k][i] = out.ig.at(i).at(k);
            t[k][i] = out.temps.at(i).at(k);
            // The frost quantity is the square root of the frost index: an index of 100 gives 10.
            qg[k][i] = std::sqrt(ig[k][i]);
        }
    }
    QVector<const double *> tRows;
    for (const QVector<double> &row : qAsConst(t))
        tRows << row.constData();
    m_frostResult->setTabTetaInterSurf(tRows.constData(), m, ns);
    for (int k = 0; k < m; ++k) {
        m_frostResult->addIG(ig.at(k).constData(), ns);
        m_frostResult->addQG(qg.at(k).constData(), ns);
    }

    ConsoleTrace::line(QStringLiteral("recuperationFrostResult 6"));
    const ModelTemp *model =
        (m_isSpecialModel && m_specialModel) ? static_cast<const ModelTemp *>(m_specialModel) : m_mirtDolveModel;
    const double a = model->getA();
    const double b = model->getB();
    const double a2 = m_frostResult->getGelCoeffA();
    const double b2 = m_frostResult->getGelCoeffB();
    // The platform top is the top of layer zpf + 1, output interface M - zpf - 2. The platform temperature the picks
    // give is read there too, whatever platform index the results kept from an earlier structure.
    const int platform = m - platformInterface - 1;
    m_frostResult->setIndexLayerZpf(platform);
    QVector<double> qpf(ns), isurf(ns), iatm(ns), isimp(ns);
    for (int i = 0; i < ns; ++i) {
        qpf[i] = std::sqrt(ig.at(platform).at(i));
        // Interfaces run from the bottom up, so the last one is the surface.
        isurf[i] = ig.at(m - 1).at(i);
        // The relation Ia = (Is / Kcr + B) / Ki, with the model's A in the place of Kcr.
        iatm[i] = (isurf[i] / a + b) * (1.0 / m_ki);
        // The same relation without Ki, with the surface index estimated from the platform's: for
        // a2 = 1.24, b2 = 3 and a frost quantity of 10, 15.4 squared gives 237.16, which is then
        // divided by a and increased by b.
        isimp[i] = (qpf[i] * a2 + b2) * (qpf[i] * a2 + b2) / a + b;
    }
    m_frostResult->setQpfTab(qpf.constData(), ns);
    traceMinMax(QStringLiteral("Qpf"), qpf);
    m_frostResult->setIsurfTab(isurf.constData(), ns);
    traceMinMax(QStringLiteral("Isurf"), isurf);
    m_frostResult->setIatmTab(iatm.constData(), ns);
    traceMinMax(QStringLiteral("Iatm"), iatm);
    m_frostResult->setIsimpTab(isimp.constData(), ns);
    traceMinMax(QStringLiteral("Isimp"), isimp);

    ConsoleTrace::line(QStringLiteral("recuperationFrostResult 7"));
    // A run without any front still gets one column, left at 0, so that the stored table is never
    // of zero width.
    const int f = std::max(out.fronts, 1);
    QVector<QVector<double>> frontRows(ns, QVector<double>(f, 0.0));
    for (int i = 0; i < ns; ++i) {
        // Bounded by the real number of fronts rather than f, because the padding column has no
        // counterpart in the output.
        for (int j = 0; j < out.fronts; ++j)
            frontRows[i][j] = out.frontDepths.at(i).at(j);
    }
    QVector<const double *> frontPointers;
    for (const QVector<double> &row : qAsConst(frontRows))
        frontPointers << row.constData();
    m_frostResult->setTabDepthFrost(frontPointers.constData(), f, ns);
    ConsoleTrace::line(QStringLiteral("recuperationFrostResult 8"));
    ConsoleTrace::line(QStringLiteral("recuperationFrostResult 9"));
    return true;
}
