/*
 * Holds the current battle sequence as a plain pointer in a static slot, null until set.
 */
#include "core/app/BattleSequence.h"

#include <engine/core/StaticSlot.h>

namespace Vantu {

namespace {
StaticSlot<IBattleSequence*> g_instance("BattleSequence", nullptr);
}  // namespace

IBattleSequence* BattleSequence::Instance() { return *g_instance; }

void BattleSequence::SetInstance(IBattleSequence* sequence) {
    g_instance = sequence;
}

// A replaced sequence clearing late leaves its successor in place.
void BattleSequence::ClearInstance(IBattleSequence* sequence) {
    if (*g_instance == sequence) g_instance = nullptr;
}

}  // namespace Vantu
