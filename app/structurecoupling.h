// What the road design window does with the structure that its mechanical and frost sides share, for each action of
// the user on it: a structure made, read or handed over, a page switch, a library loaded, a project opened, and every
// change made on the frost structure page. The window's pages call these, and the suites call the same, so that both
// run one sequence.
#pragma once

#include "froststructuremodel.h"
#include "noticewords.h"
#include "roadstructuremodel.h"
#include "session.h"
#include "structure.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <vector>

class StructureCoupling : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Session *session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(RoadStructureModel *roadModel READ roadModel WRITE setRoadModel NOTIFY roadModelChanged)
    Q_PROPERTY(FrostStructureModel *frostModel READ frostModel WRITE setFrostModel NOTIFY frostModelChanged)
    // The frost side is shown: its structure is in frost form (the platform as deep as the frost calculation takes it).
    Q_PROPERTY(bool frostShown READ frostShown NOTIFY frostShownChanged)
    // The structure a side shows has changes that no file holds: set by every change made on that side's pages, cleared
    // by a save or a read of it (a project file, a structure file, the catalogue) and by a new structure. Coupled, the
    // two sides show one structure and have one state: a change or a save on either is both sides'. A structure page
    // asks before replacing its structure only while its side's state is set.
    Q_PROPERTY(bool roadEdited READ roadEdited NOTIFY editedChanged)
    Q_PROPERTY(bool frostEdited READ frostEdited NOTIFY editedChanged)

public:
    explicit StructureCoupling(QObject *parent = nullptr);

    Session *session() const { return m_session; }
    void setSession(Session *session);
    RoadStructureModel *roadModel() const { return m_road; }
    void setRoadModel(RoadStructureModel *model);
    FrostStructureModel *frostModel() const { return m_frost; }
    void setFrostModel(FrostStructureModel *model);
    bool frostShown() const { return m_frostShown; }
    bool roadEdited() const { return m_roadEdited; }
    bool frostEdited() const { return m_frostEdited; }
    // Both sides work on one structure (the project's coupling flag).
    bool coupled() const;

    // The road rows rebuilt from structure 0, with what follows from its layers.
    void updateMStruct();
    // The frost rows rebuilt from the frost structure, in frost form while the frost side is shown.
    Q_INVOKABLE void updateGStruct();
    // The mechanics / frost switch: the structure is handed over to the side shown, which the window then shows
    // (sideShown) before the rows are rebuilt, so that the side left reacts no more to the changes they bring.
    Q_INVOKABLE void showFrost(bool on);
    // 1: the frost structure becomes the road one; 0: the road structure becomes the frost one at once, in road form
    // while the road side is shown.
    void coupling(int direction);

    // The road design window shown over its project: a new project's layers take their materials' admissible-value
    // data and S_h follows the base course; coupled, the frost side takes the structure now, so that every layer is of
    // its material's frost category before any page switch or save. The project is then as made or read: nothing to
    // lose of it.
    Q_INVOKABLE void windowOpened();
    // The window's "Enregistrer" (and "Enregistrer sous") of the project at address: the code of Session::saveSTDRIF,
    // 0 when written, after which both sides have nothing left to save.
    Q_INVOKABLE int saveProject(const QUrl &address);
    // The window's opening of a project file (userLibOption as Session::openSTDRFF): its code; on 0 projectRead is
    // said, then both sides show what the file holds, with nothing to save.
    Q_INVOKABLE int openProject(const QUrl &address, int userLibOption);
    // The road structure page's "Sauvegarder" of structure 0 in a structure file of format 2 (the current form) or 1
    // (the older): false, and the state unchanged, when the file was not written whole.
    Q_INVOKABLE bool saveRoadStructureFile(const QUrl &file, int format);
    // The frost structure page's "Sauvegarder" of the frost structure under title, the same way.
    Q_INVOKABLE bool saveFrostStructureFile(const QUrl &file, const QString &title, int format);
    // The road structure page's "Nouvelle": the default road structure, which the frost side takes at once.
    Q_INVOKABLE void newRoadStructure();
    // The road structure page's "Charger" of a structure file: the project's reading report (see
    // StdRoadProject::loadStructureFileReport); a structure read takes the place of the shown one on both sides.
    Q_INVOKABLE QVariantMap loadRoadStructureFile(const QUrl &file);
    // The catalogue window's choice: the catalogue structure source copied into structure 0, which both sides then
    // show; coupled, the road page says what of the frost side's values of the structure replaced was not taken, as
    // after "Nouvelle". False, and nothing changed, without a structure of layers to copy.
    Q_INVOKABLE bool takeCatalogueStructure(Structure *source);
    // The frost structure page's "Nouvelle" (once agreed): the default frost structure, handed to the road side.
    Q_INVOKABLE void newFrostStructure();
    // The frost structure page's "Charger" of a structure file: the reader's messages (see
    // FrostProject::loadStructureFromFile); a structure read is handed to the road side.
    Q_INVOKABLE QStringList loadFrostStructureFile(const QUrl &file);
    // The title typed on the frost structure page: coupled, the road structure's title too, which then differs from
    // any file.
    Q_INVOKABLE void setFrostTitle(const QString &title);
    // The frost structure page's "+" (at position) and "−".
    Q_INVOKABLE void addFrostLayer(int position);
    Q_INVOKABLE void removeFrostLayer(int position);
    // The materials library window loaded a user library: the road layers bound to it follow.
    Q_INVOKABLE void userLibraryLoaded();
    // A project file was opened into the project: both sides show what it holds.
    void projectOpened();

signals:
    void sessionChanged();
    void roadModelChanged();
    void frostModelChanged();
    void frostShownChanged();
    void editedChanged();
    // A project file was just read into the projects: the window drops what it made of the project before (its frost
    // window), before both sides are rebuilt from what was read.
    void projectRead();
    // The window shows its frost pages (on) or its mechanical ones now: the structure is handed over to that side,
    // and its rows are rebuilt right after. Also when the frost side is shown again over a project just opened.
    void sideShown(bool on);

private:
    enum class Side { Road, Frost };
    // The change or the save of one side; coupled, of both.
    void setEdited(Side side, bool edited);
    void frostPageEdited(int row);
    void frostCarried(int row, const NoticeWords &said);
    void frostModified();
    void projectSaved();
    void syncCoupled();
    // What the frost side holds of structure 0 that a road structure does not carry (coupled only), as notice words.
    std::vector<NoticeWords> frostValuesHeld() const;
    void sayFrostSideOfReplacement(const std::vector<NoticeWords> &held);
    // The automatic e follows the structure as an action left it: once the action is over, not on the way.
    void followAutomaticE();
    // What windowOpened does to the project before it is taken as made or read.
    void opened();
    class Action;
    friend class Action;

    QPointer<Session> m_session;
    QPointer<RoadStructureModel> m_road;
    QPointer<FrostStructureModel> m_frost;
    bool m_frostShown = false;
    bool m_roadEdited = false;
    bool m_frostEdited = false;
    int m_actions = 0; // actions under way
};
