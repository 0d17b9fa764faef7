/*
 * Fills a list model from a fixed table of stations and lets the view sort, reverse and highlight
 * its rows. The constructor numbers the stations in table order, and the number travels with the
 * row, so a station can be found again whatever the current order. Sorting recurses through
 * partition, which ranks rows with compare; reordering is announced as changed data over the whole
 * list, not as moved rows. The highlight is a copy of the station, not a row index, so its current
 * row is searched for on request.
 */
#include "irmeteo.h"

#include "consoletrace.h"

#include <algorithm>

namespace {

// The table's entries are positional: exchanging the two index fields here would silently swap the
// winters of the stations.
struct Station
{
    // Not a key: 26, for one, has two stations.
    int departement;
    const char *name; // UTF-8
    int irException;  // degC.day
    int irRigNonEx;   // degC.day
};

// Freezing indices of the reference stations, exceptional and rigorous non-exceptional winters.
const Station STATIONS[] = {
    {1, "Ambérieu-en-Bugey", 270, 175},
    {2, "Saint-Quentin", 225, 110},
    {3, "Vichy", 250, 115},
    {4, "Saint-Auban", 80, 35},
    {5, "Embrun", 165, 95},
    {6, "Nice", 0, 0},
    {9, "Saint-Girons", 120, 35},
    {10, "Romilly-sur-Seine", 210, 110},
    {11, "Carcassonne", 85, 35},
    {12, "Millau", 140, 65},
    {13, "Marignane", 70, 15},
    {14, "Caen", 115, 60},
    {16, "Cognac", 100, 35},
    {17, "La Rochelle", 75, 30},
    {18, "Bourges", 160, 70},
    {20, "Ajaccio", 0, 0},
    {21, "Dijon", 200, 130},
    {22, "Rostrenen", 85, 50},
    {25, "Besançon", 220, 120},
    {26, "Montélimar", 105, 40},
    {26, "Lus-la-Croix-Haute", 420, 275},
    {27, "Evreux", 195, 115},
    {28, "Chartres", 190, 100},
    {29, "Brest", 20, 10},
    {30, "Nîmes", 60, 20},
    {31, "Toulouse", 115, 40},
    {33, "Bordeaux", 95, 40},
    {34, "Montpellier", 55, 35},
    {35, "Dinard", 65, 25},
    {35, "Rennes", 80, 35},
    {36, "Châteauroux", 155, 75},
    {37, "Tours", 120, 75},
    {38, "Grenoble", 170, 145},
    {40, "Mont-de-Marsan", 100, 40},
    {41, "Romorantin", 135, 100},
    {42, "Saint-Etienne", 220, 110},
    {43, "Le Puy - Chadrac", 240, 130},
    {44, "Nantes", 75, 55},
    {45, "Orléans", 170, 85},
    {46, "Gourdon", 120, 45},
    {47, "Agen", 110, 40},
    {49, "Angers", 100, 70},
    {50, "La Hague", 15, 5},
    {51, "Reims", 235, 105},
    {52, "Saint-Dizier", 235, 100},
    {52, "Langres", 325, 170},
    {54, "Nancy", 320, 155},
    {55, "Bar-le-Duc", 340, 290},
    {56, "Lorient", 40, 25},
    {57, "Metz", 290, 135},
    {58, "Château-Chinon", 225, 115},
    {58, "Nevers", 190, 110},
    {59, "Dunkerque", 165, 65},
    {59, "Lille", 250, 90},
    {60, "Beauvais", 215, 95},
    {61, "Alençon", 165, 70},
    {62, "Boulogne-sur-Mer", 165, 70},
    {63, "Clermont-Ferrand", 225, 115},
    {64, "Pau", 80, 30},
    {64, "Biarritz", 40, 10},
    {65, "Tarbes", 95, 35},
    {66, "Perpignan", 25, 0},
    {67, "Strasbourg", 410, 165},
    {68, "Mulhouse", 415, 155},
    {69, "Lyon - Bron", 220, 110},
    {69, "Tarare", 275, 155},
    {70, "Luxeuil", 335, 165},
    {71, "Mâcon", 200, 115},
    {71, "Mont-Saint-Vincent", 270, 150},
    {72, "Le Mans", 120, 70},
    {73, "Challes-les-Eaux", 225, 150},
    {73, "Bourg-Saint-Maurice", 220, 190},
    {76, "Cap de la Hève", 95, 60},
    {76, "Rouen - Boos", 130, 90},
    {77, "Melun", 185, 90},
    {80, "Abbeville", 165, 90},
    {83, "Saint-Raphaël", 25, 0},
    {83, "Toulon", 15, 0},
    {84, "Orange", 80, 45},
    {86, "Poitiers", 130, 65},
    {87, "Limoges", 160, 80},
    {89, "Auxerre", 200, 95},
    {90, "Belfort", 370, 175},
    {93, "Paris - Le Bourget", 160, 85},
};

} // namespace

IrMeteo::IrMeteo(QObject *parent) : QAbstractListModel(parent)
{
    int number = 0;
    for (const Station &s : STATIONS) {
        IrMeteoItem item;
        item.departement = s.departement;
        item.station = QString::fromUtf8(s.name);
        item.irException = s.irException;
        item.irRigNonEx = s.irRigNonEx;
        // Numbers start at 0 in table order. Inserting an entry in the middle shifts the numbers
        // after it, so a number held elsewhere would then name another station.
        item.number = number++;
        // No insertion signals are needed: no view can be attached during construction.
        m_rows.append(item);
    }
}

IrMeteo::~IrMeteo()
{
    ConsoleTrace::line(QStringLiteral("destroy model"));
}

int IrMeteo::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant IrMeteo::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return QVariant();
    const IrMeteoItem &row = m_rows.at(index.row());
    switch (role) {
    // Value 0 is also Qt::DisplayRole, so a plain request for display text gets the departement.
    case DepartementRole:
        return row.departement;
    case StationRole:
        return row.station;
    case IrExceptionRole:
        return row.irException;
    case IrRigNonExRole:
        return row.irRigNonEx;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> IrMeteo::roleNames() const
{
    return {{DepartementRole, "departement"},
            {StationRole, "station"},
            {IrExceptionRole, "irException"},
            {IrRigNonExRole, "irRigNonEx"}};
}

// Integers compare as -1 / +1; names by UTF-16 code unit, case-folded where the column says so.
int IrMeteo::compare(const IrMeteoItem &a, const IrMeteoItem &b, int column)
{
    auto order = [](int x, int y) { return x < y ? -1 : (x > y ? 1 : 0); };
    // The tie-breaker of the numeric columns, which gives rows with equal figures a definite
    // order.
    const int byName = QString::compare(a.station, b.station, Qt::CaseInsensitive);
    switch (column) {
    case DepartementRole: {
        const int c = order(a.departement, b.departement);
        return c != 0 ? c : byName;
    }
    case StationRole:
        // Accented letters come after the plain ones here: "Mâcon" sorts after "Mulhouse".
        return QString::compare(a.station, b.station, Qt::CaseSensitive);
    case IrExceptionRole: {
        // Saint-Auban, Rennes and Pau all have 80: Pau ranks lowest by its 30 against 35, then the
        // name puts Rennes before Saint-Auban.
        int c = order(a.irException, b.irException);
        if (c == 0)
            c = order(a.irRigNonEx, b.irRigNonEx);
        return c != 0 ? c : byName;
    }
    case IrRigNonExRole: {
        int c = order(a.irRigNonEx, b.irRigNonEx);
        if (c == 0)
            c = order(a.irException, b.irException);
        return c != 0 ? c : byName;
    }
    default:
        return 0;
    }
}

void IrMeteo::signalAllChanged()
{
    // On an empty list the last index would be row -1. The empty role list means that all roles
    // changed.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1), {});
}

// Lomuto partition around the middle row, moved to the end: rows for which direction x compare > 0 go before it.
int IrMeteo::partition(int low, int high, int column, int direction)
{
    // Taking the middle row splits an already sorted list in halves instead of peeling off one row
    // per call, which keeps the recursion shallow.
    m_rows.swapItemsAt((low + high) / 2, high);
    const IrMeteoItem pivot = m_rows.at(high);
    int store = low;
    for (int j = low; j < high; ++j) {
        // With direction 1, 200 against a pivot of 120 gives 1 and goes before it; with -1, 80
        // does, since -1 x -1 = 1.
        if (direction * compare(m_rows.at(j), pivot, column) > 0) {
            // Rows low to store - 1 belong before the pivot, and rows store to j - 1 do not.
            if (j != store)
                m_rows.swapItemsAt(j, store);
            ++store;
        }
    }
    // Puts the pivot at its final place, which the caller then leaves out of both halves.
    if (store != high)
        m_rows.swapItemsAt(store, high);
    return store;
}

void IrMeteo::sortDatas(int low, int high, int column, int direction)
{
    // Clamped, so a caller may pass bounds wider than the table.
    low = std::max(low, 0);
    high = std::min(high, static_cast<int>(m_rows.size()) - 1);
    if (low < high) {
        const int p = partition(low, high, column, direction);
        sortDatas(low, p - 1, column, direction);
        sortDatas(p + 1, high, column, direction);
    } else {
        // Reached for a range of fewer than two rows. The recursion ends on such a range after its
        // last swap, so the last signal announces the finished order.
        signalAllChanged();
    }
}

void IrMeteo::changeOrderDatas()
{
    const int n = m_rows.size();
    // Stops at half, or the rows would be swapped back; with 5 rows, 0 and 4 then 1 and 3 trade
    // places and row 2 stays.
    for (int i = 0; i < n / 2; ++i)
        m_rows.swapItemsAt(i, n - 1 - i);
    signalAllChanged();
}

void IrMeteo::setHighlightedItem(int row)
{
    // A row outside the table gives an empty item with number -1, which clears the highlight.
    m_highlighted = item(row);
    ConsoleTrace::line(QStringLiteral("setHighlightedItem(%1)").arg(row));
    ConsoleTrace::line(QStringLiteral("departement : %1 station : %2 ir ex : %3 ir non ex : %4")
                           .arg(m_highlighted.departement)
                           .arg(m_highlighted.station)
                           .arg(m_highlighted.irException)
                           .arg(m_highlighted.irRigNonEx));
}

int IrMeteo::getHighlightedItem() const
{
    if (m_highlighted.number < 0)
        return -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        // Compared by content, because the row may have moved since it was highlighted.
        if (m_rows.at(i).sameStation(m_highlighted))
            return i;
    }
    return -1;
}

// Takes the built-in number, not a row: once the initial order is reversed, number 0 is found at
// the last row.
int IrMeteo::getRowOfStation(int number) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).number == number)
            return i;
    }
    return -1;
}

IrMeteoItem IrMeteo::station(int number) const
{
    const int row = getRowOfStation(number);
    // An unknown number gives an empty item, whose own number is -1, so the caller can tell it
    // from a real station.
    return row >= 0 ? m_rows.at(row) : IrMeteoItem();
}
