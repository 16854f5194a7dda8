#include "core/app/BattleSequence.h"

#include <engine/core/StaticState.h>

namespace Vantu {

namespace {
IBattleSequence* g_instance = nullptr;
}  // namespace

IBattleSequence* BattleSequence::Instance() { return g_instance; }

void BattleSequence::SetInstance(IBattleSequence* sequence) {
    g_instance = sequence;
    StaticState::Register("BattleSequence", [] { g_instance = nullptr; });
}

void BattleSequence::ClearInstance(IBattleSequence* sequence) {
    if (g_instance == sequence) g_instance = nullptr;
}

}  // namespace Vantu
