#pragma once
#include "battle/bots/BotBrain.h"

namespace Vantu {

/// The bot of story levels: it plays its drawer's wave list in order.
// STAND-IN: bots (waves only, drawn without energy)
class ClassicModeBotBrain : public BotBrain {
protected:
    Routine BattleSequenceCoroutine() override { return DrawClassicWaves(); }
};

}  // namespace Vantu
