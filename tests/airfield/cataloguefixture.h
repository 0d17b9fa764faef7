// The shipped aircraft catalogue with its rating list, read once for a whole suite (the suite defines CATALOGUE_PATH
// and ACR_PATH).
#pragma once

#include "aviondb.h"

#include <memory>

namespace fixture {

inline AvionDB *catalogue()
{
    static std::unique_ptr<AvionDB> db;
    if (!db) {
        db = std::make_unique<AvionDB>();
        db->lireFichierAvions(QStringLiteral(CATALOGUE_PATH), QStringLiteral(ACR_PATH));
    }
    return db.get();
}

} // namespace fixture
