// The road project file ".zmsp" as a whole: the common header, the mechanical section of the road project, then the
// frost section of the frost project when there is one. A save
// goes through a temporary file that replaces the old one only when every section was written; an open reads the whole
// file and checks it before anything of the project changes. The recent road-project list records a file only after a
// real save or open.
#pragma once

#include <QUrl>

class FrostProject;
class ProjectDB;
class StdRoadProject;

class ProjectFiles
{
public:
    // 0 saved; 1 the file could not be opened or a section could not be written (the file on disk is unchanged).
    static int saveSTDRIF(StdRoadProject *project, const QUrl &url, int coupling, ProjectDB *recent,
                          FrostProject *frost = nullptr);
    // The header alone; same codes.
    static int createSTDRF(StdRoadProject *project, const QUrl &url, int coupling, ProjectDB *recent);
    // 0 read; 1 file not found; 2 or 3 from the user-library check (userLibOption 1); 4 a damaged file. On success the
    // coupling flag read is stored into coupling; on failure nothing changes, the frost project included.
    static int openSTDRFF(StdRoadProject *project, const QUrl &url, int userLibOption, int &coupling, ProjectDB *recent,
                          FrostProject *frost = nullptr);

private:
    static int writeRoadFile(StdRoadProject *project, const QUrl &url, int coupling, ProjectDB *recent,
                             bool withSections, FrostProject *frost);
};
