#pragma once
#include "core/storage/IVersionService.h"

#include <engine/core/Behaviour.h>

namespace Vantu {

/// Brings the saves of older layouts up to the current one, once, before
/// its first frame. The layout version is the game save's
/// CurrentVersionIndex. The one migration (from versions below 2) re-places
/// a player who had progressed past level 1 under an older level sequence:
/// it finds how far the player's unlocked units reach in the story level
/// list, moves the player to the first level of the castle found and trims
/// or extends the castle list to match.
class VersionService : public Behaviour, public IVersionService {
public:
    static constexpr int CURRENT_VERSION = 2;

    /// Null until the service's Start.
    static IVersionService* Instance();

    void CheckUpdates() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// False, logged, when the levels config is missing: nothing changed.
    static bool MigrateLevels();
};

}  // namespace Vantu
