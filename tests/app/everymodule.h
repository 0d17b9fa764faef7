// A session holding a project of every module, with what their screens show on a new project: the suites that go over
// every file the program writes start from it.
#pragma once

#include "frostproject.h"
#include "jumelage.h"
#include "projetaero.h"
#include "session.h"
#include "stdroadproject.h"
#include "structure.h"
#include "traficroutier.h"

inline void fillEveryModule(Session &s)
{
    s.createStdRoadProject();
    StdRoadProject *road = s.getStdRoadProject();
    road->clearStructureList();
    road->addNewStructure();
    road->getStruct(0)->initMStruct();
    road->addNewJumelage();
    road->getJumelage(0)->initCharge();
    road->getTraficRoutier()->initTrafic();
    s.createFrostProject();
    s.getFrostProject()->initDefaultStruct();
    s.createProjetAero();
    s.getProjetAero()->initAvionList();
    s.getProjetAero()->initStructureList();
    s.createProjetTEq();
}
