/*
 * Chooses the source of the level anew on each call and keeps no copy.
 */
#include "core/app/PlayerLevel.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/storage/GameStorage.h"

namespace Vantu {

int PlayerLevel() {
    if (IGameService* game = Services::Game()) return game->Level();
    return GameStorage::Data().Level;
}

}  // namespace Vantu
