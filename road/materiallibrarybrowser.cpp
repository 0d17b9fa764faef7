/*
 * Turns the material database into display-ready tables, one per material family, for a window
 * that re-reads them when told to. Filling stores only the type code and index of each material;
 * the material is looked up and its cells formatted when the rows are read, so a new temperature
 * or frequency needs no refill. Changes to the rows raise the revision before the tables signal
 * goes out, so a listener reads the new number. Selection lives as a flag on the stored rows, at
 * most one per page, and a separate pair of members mirrors it for the window. Refilling drops the
 * flags on all pages.
 */
#include "materiallibrarybrowser.h"

#include "material.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "modelcodes.h"

#include <QVariantMap>

namespace {

// The values are both the page numbers the window passes in and the indexes into m_rows, so they
// must stay below PAGE_COUNT.
enum Page { Bituminous = 0, HydraulicBound = 1, Concrete = 2, Unbound = 3 };

// Material type codes of the library, and the page that shows each, in the order the rows are filled.
constexpr int FILL_ORDER[][2] = {
    {0, Bituminous}, {1, HydraulicBound}, {4, HydraulicBound}, {2, Concrete}, {3, Unbound}};

// In the language's decimal mark, as the page shows it.
QString num(double v)
{
    // QString::number keeps six significant digits by default and turns to exponents for large
    // values: 23000.5 stays whole, 1234567 becomes 1.23457e+06.
    return MessageNumber::marked(QString::number(v));
}

QString dashUnless(bool shown, double v)
{
    return shown ? num(v) : QStringLiteral("-");
}

} // namespace

MaterialLibraryBrowser::MaterialLibraryBrowser(QObject *parent) : QObject(parent) {}

void MaterialLibraryBrowser::setMaterialDB(MaterialDB *db)
{
    if (m_db == db)
        return;
    m_db = db;
    // An index into the former database may not exist in this one, so the choice returns to the
    // first library before fill() reads it.
    m_library = 0;
    fill();
    emit librariesChanged();
}

QStringList MaterialLibraryBrowser::libraries() const
{
    QStringList out = {QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "Catalogue 1998")),
                       QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "NFP98-086 2011")),
                       QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "NFP98-086 2019"))};
    if (m_db) {
        // The first three names are fixed above, so the database's own names are taken from index
        // 3 on; a position in this list is then the index setLibrary() expects.
        for (int i = 3; i < m_db->get_nbBib(); ++i)
            out << m_db->get_bibName(i);
    }
    return out;
}

int MaterialLibraryBrowser::voie() const
{
    // The comparison binds tighter than the conditional: 0 needs both a database and the name
    // "Aero", and having no database gives 1. The result follows m_library, so that must be set
    // before fill() or material() runs.
    return m_db && m_db->get_bibName(m_library) == QLatin1String("Aero") ? 0 : 1;
}

void MaterialLibraryBrowser::setLibrary(int library)
{
    if (!m_db || library < 0 || library >= m_db->get_nbBib() || library == m_library)
        return;
    m_library = library;
    fill();
    setSelected(false);
}

void MaterialLibraryBrowser::setTemp(int celsius)
{
    // Clamped before the comparison: asking for 75 when 60 is already set changes nothing and
    // signals nothing.
    const int t = qBound(MIN_TEMP, celsius, MAX_TEMP);
    if (t == m_temp)
        return;
    m_temp = t;
    ++m_revision;
    emit tablesChanged();
}

void MaterialLibraryBrowser::setFreq(int hertz)
{
    const int f = qBound(0, hertz, MAX_FREQ);
    if (f == m_freq)
        return;
    m_freq = f;
    ++m_revision;
    emit tablesChanged();
}

void MaterialLibraryBrowser::fill()
{
    for (QList<Row> &rows : m_rows)
        rows.clear();
    if (m_db) {
        for (const auto &entry : FILL_ORDER) {
            const int n = m_db->get_nbMat(entry[0], m_library, voie());
            // Types 1 and 4 share a page, so a row's position there is not its index in the
            // database: with five materials of type 1, row 6 is index 1 of type 4.
            for (int i = 0; i < n; ++i)
                m_rows[entry[1]].append(Row{entry[0], i, false});
        }
    }
    ++m_revision;
    emit tablesChanged();
}

const Material *MaterialLibraryBrowser::material(const Row &row) const
{
    // A stored row means something only for the library it was filled from. m_db is a QPointer, so
    // a destroyed database gives null here.
    return m_db ? m_db->getMat(row.type, m_library, voie(), row.index) : nullptr;
}

QStringList MaterialLibraryBrowser::headers(int page)
{
    QStringList h = {QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "Statut")),
                     QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "Nom")),
                     QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "E (MPa)")),
                     QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "nu"))};
    // The order and number of headers must match what cells() appends for the same page: 15
    // columns for Bituminous, 10 for HydraulicBound, 9 for Concrete and 7 for the rest.
    switch (page) {
    case Bituminous:
        h << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "Epsi6 (10°C)"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "-1/b"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "SN"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "Sh (m)"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "Kc"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "T= -10°C"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "T= 0°C"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "T= 10°C"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "T= 20°C"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "T= 30°C"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "T= 40°C"));
        break;
    case HydraulicBound:
    case Concrete:
        h << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "Sigma6 (MPa)"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "-1/b"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "SN"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "Sh (m)"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "Kc"));
        if (page == HydraulicBound)
            h << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "Kd"));
        break;
    default:
        h << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "A faible trafic"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "A fort trafic"))
          << QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "pente b"));
        break;
    }
    return h;
}

QStringList MaterialLibraryBrowser::cells(int page, const Material *m) const
{
    const QString standard = QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "standard"));
    const QString unknown = QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "inconnu"));
    const QString toEnter = QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "à saisir"));
    QStringList c = {m->getStatut(), m->getNom()};
    switch (page) {
    case Bituminous: {
        // Only this page uses the chosen temperature and frequency; the others take the modulus at
        // 15. A figure at or above its limit is shown as a dash: a Kc of 3 gives "-", 1.3 is
        // printed.
        c << num(m->getE(m_temp, m_freq)) << dashUnless(m->getNu() < 5, m->getNu())
          << dashUnless(m->getEpsi6() < 1000, m->getEpsi6()) << dashUnless(m->getInvb() < 50, m->getInvb())
          << dashUnless(m->getSN() < 5, m->getSN()) << (m->getSh() >= 111111 ? standard : num(m->getSh()))
          << dashUnless(m->getKc() < 3, m->getKc());
        for (int t : {m->getTm10(), m->getTp0(), m->getTp10(), m->getTp20(), m->getTp30(), m->getTp40()})
            c << dashUnless(t < 999999, t);
        break;
    }
    case HydraulicBound:
    case Concrete: {
        const double e = m->getE(15.0);
        // A zero modulus or Sigma6 asks for input on the HydraulicBound page only; on the Concrete
        // page it is printed as 0.
        c << (page == HydraulicBound && e == 0 ? toEnter : num(e)) << num(m->getNu())
          << (page == HydraulicBound && m->getSigma6() == 0 ? toEnter : num(m->getSigma6())) << num(m->getInvb())
          << num(m->getSN());
        if (m->getSh() == NotApplicableValue)
            c << standard;
        else
            c << (page == Concrete ? QStringLiteral(QT_TRANSLATE_NOOP("MaterialLibraryBrowser", "non défini"))
                                   : num(m->getSh()));
        c << num(m->getKc());
        if (page == HydraulicBound)
            c << num(m->getKd());
        break;
    }
    default:
        // The limits are exclusive: 50000 is still printed and so is a slope of 0, while a
        // positive slope reads as unknown.
        c << num(m->getE(15.0)) << num(m->getNu()) << (m->getFaibleT() > 50000 ? unknown : num(m->getFaibleT()))
          << (m->getFortT() > 50000 ? unknown : num(m->getFortT())) << (m->getB() > 0 ? unknown : num(m->getB()));
        break;
    }
    return c;
}

QVariantList MaterialLibraryBrowser::rows(int page) const
{
    QVariantList out;
    if (page < 0 || page >= PAGE_COUNT)
        return out;
    for (const Row &r : m_rows[page]) {
        const Material *m = material(r);
        if (!m)
            continue;
        QVariantMap row;
        row.insert("cells", cells(page, m));
        row.insert("description", m->getQDescription());
        row.insert("select", r.select);
        out << row;
    }
    return out;
}

int MaterialLibraryBrowser::rowCount(int page) const
{
    return page >= 0 && page < PAGE_COUNT ? m_rows[page].size() : 0;
}

void MaterialLibraryBrowser::setSelected(bool selected)
{
    // m_selectedIndex is left alone, so it keeps the last row after a clearing and counts only
    // while m_selected is true.
    m_selected = selected;
    emit selectionChanged();
}

void MaterialLibraryBrowser::pressRow(int page, int row)
{
    if (page < 0 || page >= PAGE_COUNT || row < 0 || row >= m_rows[page].size())
        return;
    QList<Row> &rows = m_rows[page];
    bool selectPressed = true;
    for (int i = 0; i < rows.size(); ++i) {
        if (!rows[i].select)
            continue;
        rows[i].select = false;
        setSelected(false);
        // With row 2 selected, pressing 2 clears it and leaves this false, so nothing is selected;
        // pressing 4 clears 2 and goes on to select 4. Stopping at the first flag relies on a page
        // having no more than one.
        selectPressed = i != row;
        break;
    }
    if (selectPressed) {
        rows[row].select = true;
        m_selectedIndex = row;
        setSelected(true);
    }
    ++m_revision;
    emit tablesChanged();
}

void MaterialLibraryBrowser::showPage(int page)
{
    if (page < 0 || page >= PAGE_COUNT)
        return;
    m_page = page;
    // Rebuilt from the flags of the page, which keeps its selected row while others are shown. The
    // member is set directly so that listeners get one signal, with the final state.
    m_selected = false;
    for (int i = 0; i < m_rows[page].size(); ++i) {
        if (m_rows[page].at(i).select) {
            m_selectedIndex = i;
            m_selected = true;
            break;
        }
    }
    emit selectionChanged();
}

QString MaterialLibraryBrowser::loadUserLibrary(const QUrl &url, bool keepAero)
{
    if (!m_db)
        return tr("Aucune bibliothèque de matériaux.");
    const int count = m_db->loadMatFile2(url, keepAero);
    // Set before the signals below, so their listeners can already read it. A partly read file
    // both files materials and returns a message, so the returned text alone does not tell whether
    // the tables changed.
    m_lastLoadFilled = count > 0;
    if (count > 0) {
        m_library = 0;
        fill();
        setSelected(false);
        emit librariesChanged();
    }
    // The library refused the file without touching what it held, or left out lines it could not read, and says why,
    // naming the file; empty when the whole file loaded.
    return m_db->lastLoadRefusal();
}
