#pragma once
#include "battle/bots/BotBrain.h"

namespace Vantu {

/// The adaptive bot; for now it plays the classic wave list.
// STAND-IN: bots (the adaptive card choice comes later)
class SmartBotBrain : public BotBrain {
public:
    bool HasEnergy() override { return true; }
    void InitDrawer() override { Drawer(); }
    float GetSpellDelay() override { return 0.0f; }
    Vector3 GetSpellSpreading() override { return Vector3{}; }

protected:
    Routine BattleSequenceCoroutine() override { return DrawClassicWaves(); }
};

}  // namespace Vantu
