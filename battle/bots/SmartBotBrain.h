#pragma once
#include "battle/bots/BotBrain.h"

namespace Vantu {

/// The adaptive bot; for now it plays the classic wave list.
// STAND-IN: bots (the adaptive card choice comes later)
class SmartBotBrain : public BotBrain {
protected:
    Routine BattleSequenceCoroutine() override { return DrawClassicWaves(); }
};

}  // namespace Vantu
