/*
 * Shows the mark at full alpha, then fades it out, placing it in Init and again in each LateUpdate
 * while it has an owner.
 */
#include "battle/screens/hud/OneShotCloud.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(OneShotCloud, BattleCloud, idleTime, hideTime)

void OneShotCloud::Init(Entities::MortalEntity* mortalEntity) {
    BattleCloud::Init(mortalEntity);
    if (StartLife(HoldThenFadeOut(idleTime, hideTime))) UpdateTrackPosition();
}

void OneShotCloud::LateUpdate() {
    if (Owner() != nullptr) UpdateTrackPosition();
}

}  // namespace Vantu::UI
