// The road project file ".zmsp" as a whole: the common header, the mechanical section of the road project, then the
// frost section of the frost project when there is one. A save
// goes through a temporary file that replaces the old one only when every section was written; an open reads the whole
// file and checks it before anything of the project changes. The recent road-project list records a file only after a
// real save or open.
#pragma once

#include <QString>
#include <QUrl>

class FrostProject;
class ProjetAero;
class ProjectDB;
class StdRoadProject;

class ProjectFiles
{
public:
    // The code of an airfield open given a project of the other airfield module: a design project in the ACR/PCR
    // module, or a rating project in the design module.
    static constexpr int OTHER_AIRFIELD_KIND = 7;

    // 0 saved; 1 the file could not be opened or a section could not be written (the file on disk is unchanged).
    static int saveSTDRIF(StdRoadProject *project, const QUrl &url, int coupling, ProjectDB *recent,
                          FrostProject *frost = nullptr);
    // The header alone; same codes.
    static int createSTDRF(StdRoadProject *project, const QUrl &url, int coupling, ProjectDB *recent);
    // 0 read; 1 file not found; 2 or 3 from the user-library check (userLibOption 1); 4 a damaged file, or one that
    // does not begin with the road project head (an empty file among them). On success the coupling flag read is
    // stored into coupling; on failure nothing changes, the frost project included. refusal (when given) says which
    // value made a file damaged, when one did; it is empty otherwise.
    static int openSTDRFF(StdRoadProject *project, const QUrl &url, int userLibOption, int &coupling, ProjectDB *recent,
                          FrostProject *frost = nullptr, QString *refusal = nullptr);

    // The airfield project files, design (".zasp", the head ends with the coupling flag) or rating (".pasp", with the
    // PCR). A save goes through a temporary file: 0 saved, 1 not written (the file on disk is unchanged). An open
    // reads the head and the airfield section before anything changes: 0 read, 1 the file cannot be opened, else the
    // code of ProjetAero::openMechFF (3, 4, 5 material, 6 damaged), or OTHER_AIRFIELD_KIND for a project of the other
    // airfield module (whatever its extension); on failure the project and coupling stay and no recent list changes. A
    // head whose coupling or rating is not a number is damaged too. refusal (when given) says which value, or which
    // module opens the file; it is empty otherwise.
    static int saveAeroIF(ProjetAero *project, const QUrl &url, int coupling, ProjectDB *recent, bool pcr);
    static int openAeroFF(ProjetAero *project, const QUrl &url, bool replaceUserMat, int &coupling, ProjectDB *recent,
                          bool pcr, QString *refusal = nullptr);

private:
    static int writeRoadFile(StdRoadProject *project, const QUrl &url, int coupling, ProjectDB *recent,
                             bool withSections, FrostProject *frost);
};
