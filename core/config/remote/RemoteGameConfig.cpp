/*
 * Hands out a pointer into GameParamsVersions, valid only while that vector stays unchanged.
 */
#include "core/config/remote/RemoteGameConfig.h"

namespace Vantu::Remote {

bool RemoteGameConfig::TryGetRemoteGameParams(const GameParamsVersion*& gameParams) {
    gameParams = TryGetRemoteVersion(GameParamsVersions);
    return gameParams != nullptr;
}

}  // namespace Vantu::Remote
