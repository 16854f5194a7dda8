/*
 * Writes an energy gain into the cloud's text, 12.9 as "12", then runs a fade in, a hold and a
 * fade out.
 */
#include "battle/screens/hud/EnergyCloud.h"

#include <engine/loop/Waits.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Text.h>

#include <cmath>
#include <string>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(EnergyCloud, BattleCloud, showTime, idleTime, hideTime, energyText)

void EnergyCloud::Init(Entities::MortalEntity* mortalEntity, float energyGain) {
    BattleCloud::Init(mortalEntity);
    if (::Text* text = energyText.Get()) {
        text->SetText(std::to_string(static_cast<long long>(std::floor(energyGain))));
    }
    // Placed just once, and only if the life started; otherwise the cloud is already back in its
    // pool.
    if (StartLife(Life())) UpdateTrackPosition();
}

Routine EnergyCloud::Life() {
    co_await Fade(0.0f, 1.0f, showTime, true);
    co_await WaitForSeconds(idleTime);
    co_await Fade(1.0f, 0.0f, hideTime, true);
    ReturnToPool();
}

}  // namespace Vantu::UI
