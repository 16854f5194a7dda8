/*
 * Runs a journey opponent that only lays out its prespawn waves, with a drawer set up for the
 * journey strategy.
 */
#include "battle/bots/JourneyModeBotBrain.h"

#include "battle/bots/DrawPositions.h"
#include "battle/bots/UnitsDrawer.h"

#include <engine/loop/Waits.h>

#include <limits>
#include <memory>

namespace Vantu {

void JourneyModeBotBrain::InitDrawer() { Drawer().Init(GetArmyType(), std::make_shared<JourneyDrawPositions>()); }

void JourneyModeBotBrain::Prespawn(const std::vector<WaveSettings>& waves) {
    // InitDrawer has to run first, because the drawer places nothing without a strategy.
    for (const WaveSettings& wave : waves) Drawer().TryDrawWave(wave, false);
}

float JourneyModeBotBrain::GetSpellDelay() { return std::numeric_limits<float>::max(); }

Routine JourneyModeBotBrain::BattleSequenceCoroutine() { co_await NextFrame{}; }

}  // namespace Vantu
