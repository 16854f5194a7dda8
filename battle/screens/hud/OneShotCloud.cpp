#include "battle/screens/hud/OneShotCloud.h"

#include <engine/loop/Waits.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(OneShotCloud, BattleCloud, idleTime, hideTime)

void OneShotCloud::Init(Entities::MortalEntity* mortalEntity) {
    BattleCloud::Init(mortalEntity);
    if (StartLife(Life())) UpdateTrackPosition();
}

void OneShotCloud::LateUpdate() {
    if (Owner() != nullptr) UpdateTrackPosition();
}

Routine OneShotCloud::Life() {
    SetAlpha(1.0f);
    co_await WaitForSeconds(idleTime);
    co_await Fade(1.0f, 0.0f, hideTime, false);
    ReturnToPool();
}

}  // namespace Vantu::UI
