// A sequence of structure actions on a new coupled road and frost project, played through the calls the road and
// frost structure pages, the Qpf page and the road design window make, each step checked against what it must not
// change: a layer the step does not name keeps its library, material, values, thermal data and base-course mark; the
// base course, the platform top and the layer of the automatic e stay on their layers; a hand-over changes only what
// its notice says; every file reported saved is read back; a project opened again is the one saved. Layers are
// followed by identities the sequence gives them as they appear, not by row.
#pragma once

#include "structuresnapshot.h"
#include "structurestep.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QUrl>

#include <memory>

class CoupledDesk;
class FrostProject;
class QRandomGenerator;
class RoadAdmissibleForm;

class StructureSequence
{
public:
    // libraries: the user library files a UserLibrary step loads, by its value. The project's files go in folder.
    StructureSequence(const QString &folder, const QList<QUrl> &libraries);
    ~StructureSequence();

    // Plays the fixed steps, then randomSteps drawn from seed; every problem found, after the seed and the steps played
    // so that the sequence can be replayed; empty when there was none.
    QStringList play(quint32 seed, const QList<StructureStep> &fixed, int randomSteps);
    // With a thick pavement over a frost-susceptible platform, each step is also checked to leave the automatic e and
    // Qpf, the verification's Qpf and what a save writes, those a fresh calculation of the structure gives.
    void setCheckAutomaticE(bool on) { m_checkE = on; }

private:
    struct Outcome;

    // A step the page shown offers; false when the drawn one is not offered (a read-only cell), to draw again.
    bool draw(QRandomGenerator &random, StructureStep &step);
    void apply(Outcome &o, int index);
    void saveStructureFiles(Outcome &o, int index);
    void loadStructureFile(Outcome &o);
    void checkLayers(Outcome &o);
    void checkGoneLayers(Outcome &o);
    void checkBaseCourse(Outcome &o);
    void checkPlatformTop(Outcome &o);
    void checkELayer(Outcome &o);
    void checkMaterials(Outcome &o);
    void checkNotice(Outcome &o);
    void checkNoticeHolds(Outcome &o);
    void checkReplacementNotice(Outcome &o);
    void checkNoticeKept(Outcome &o);
    void checkDroppedLine(Outcome &o);
    // Whether the step changed the structure as an edit of the user does (what makes leaving ask).
    static bool edits(const Outcome &o);
    void checkAdmissible(Outcome &o);
    void checkEditedState(Outcome &o);
    void checkFrostSection(Outcome &o);
    void checkAutomaticE(Outcome &o);
    void renewAll(Outcome &o);
    void loadRoadStructureFile(Outcome &o, int index);
    void tickAndCalculate(int row, const QString &ne, int riskTenths);
    // Keeps what the project held, for the steps after which it holds it no longer.
    void remember(const Outcome &o);

    QString m_folder;
    QList<QUrl> m_libraries;
    std::unique_ptr<CoupledDesk> m_desk;
    // Reads back the files the program says it saved, with the program's libraries, without touching the project.
    std::unique_ptr<FrostProject> m_reader;
    // The admissible-values page's form.
    std::unique_ptr<RoadAdmissibleForm> m_admissible;
    QList<int> m_ids;
    int m_nextId = 1;
    QUrl m_savedForms[3];
    QStringList m_lastStateProblems;
    QHash<int, QMap<QString, QString>> m_knownThermal;
    int m_knownZpf = -1;
    // Whether the structure changed since it was last saved or read, as the steps played say.
    bool m_expectEdited = false;
    bool m_checkE = false;
    double m_verifiedQpf = -2.0; // the Qpf a verification last judged against
    // Whether the structure changed by an edit since a road structure made new or read replaced the one shown.
    bool m_editedSinceReplacement = false;
};
