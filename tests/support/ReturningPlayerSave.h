#pragma once
// A save past the tutorial levels, put in place before start-up reads it: a
// new player's start-up goes straight into the first battle, a returning
// player's ends in the main menu. The save is of the current version, so no
// migration moves the player.
//
//     TestSupport::UseReturningPlayerSave();   // before Startup::Run

#include "core/storage/GameStorage.h"
#include "meta/progress/VersionService.h"

namespace TestSupport {

inline void UseReturningPlayerSave(int level = 3) {
    Vantu::GameStorage::Data().Level = level;
    Vantu::GameStorage::Data().LevelIndexInLocation = level - 1;
    Vantu::GameStorage::Data().CurrentVersionIndex = Vantu::VersionService::CURRENT_VERSION;
}

}  // namespace TestSupport
