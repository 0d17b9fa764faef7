// What the materials library window shows: the libraries, the four family tables of the chosen library with their
// cells already in the shown form, the bituminous moduli at the chosen temperature and frequency, the selected row of
// each table, and the loading of a user library file with the reason when it fails. Cell words and headers are
// returned untranslated (context "MaterialLibraryBrowser") for the window to translate in place.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

class Material;
class MaterialDB;

class MaterialLibraryBrowser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MaterialDB *materialDB READ materialDB WRITE setMaterialDB NOTIFY librariesChanged)
    Q_PROPERTY(QStringList libraries READ libraries NOTIFY librariesChanged)
    Q_PROPERTY(int library READ library WRITE setLibrary NOTIFY tablesChanged)
    Q_PROPERTY(int temp READ temp WRITE setTemp NOTIFY tablesChanged)
    Q_PROPERTY(int freq READ freq WRITE setFreq NOTIFY tablesChanged)
    Q_PROPERTY(int page READ page WRITE showPage NOTIFY selectionChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY selectionChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    // Changes whenever the rows change (library, temperature, frequency, selection): the window re-reads them on it.
    Q_PROPERTY(int revision READ revision NOTIFY tablesChanged)

public:
    static constexpr int PAGE_COUNT = 4;
    static constexpr int MIN_TEMP = -15;
    static constexpr int MAX_TEMP = 60;
    static constexpr int MAX_FREQ = 1000;

    explicit MaterialLibraryBrowser(QObject *parent = nullptr);

    MaterialDB *materialDB() const { return m_db; }
    void setMaterialDB(MaterialDB *db);
    QStringList libraries() const;
    int library() const { return m_library; }
    void setLibrary(int library);
    int temp() const { return m_temp; }
    void setTemp(int celsius);
    int freq() const { return m_freq; }
    void setFreq(int hertz);
    int page() const { return m_page; }
    void showPage(int page);
    bool selected() const { return m_selected; }
    int selectedIndex() const { return m_selectedIndex; }
    int revision() const { return m_revision; }

    // Column headers of a page.
    Q_INVOKABLE static QStringList headers(int page);
    // Rows of a page: {cells, description, select}.
    Q_INVOKABLE QVariantList rows(int page) const;
    Q_INVOKABLE int rowCount(int page) const;
    // Pressing a row: selects it, moves the selection to it, or (pressed again) clears it.
    Q_INVOKABLE void pressRow(int page, int row);
    // Loads a user library file in place of the loaded one. Empty when the whole file loaded; otherwise why it failed,
    // the materials library unchanged, or which of its lines were left out while the others loaded.
    Q_INVOKABLE QString loadUserLibrary(const QUrl &url, bool keepAero);
    // Whether the last loadUserLibrary filed materials.
    Q_INVOKABLE bool lastLoadFilled() const { return m_lastLoadFilled; }

signals:
    void librariesChanged();
    void tablesChanged();
    void selectionChanged();

private:
    struct Row
    {
        int type = 0;
        int index = 0;
        bool select = false;
    };
    int voie() const;
    const Material *material(const Row &row) const;
    QStringList cells(int page, const Material *m) const;
    void fill();
    void setSelected(bool selected);

    QPointer<MaterialDB> m_db;
    QList<Row> m_rows[PAGE_COUNT];
    int m_library = 0;
    int m_temp = 15;
    int m_freq = 10;
    int m_page = 0;
    bool m_selected = false;
    bool m_lastLoadFilled = false;
    int m_selectedIndex = 0;
    int m_revision = 0;
};
