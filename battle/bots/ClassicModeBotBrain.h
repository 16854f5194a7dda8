#pragma once
#include "battle/bots/BotBrain.h"

namespace Vantu {

/// The scripted bot: it plays its drawer's wave list in order.
// STAND-IN: bots (waves only)
class ClassicModeBotBrain : public BotBrain {
public:
    bool HasEnergy() override { return true; }
    void InitDrawer() override { Drawer(); }
    float GetSpellDelay() override { return 0.0f; }
    Vector3 GetSpellSpreading() override { return Vector3{}; }

protected:
    Routine BattleSequenceCoroutine() override { return DrawClassicWaves(); }
};

}  // namespace Vantu
