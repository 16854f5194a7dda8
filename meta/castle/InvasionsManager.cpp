#include "core/managers/InvasionsManager.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::Managers {

namespace {
StaticSlot<bool> g_revenge("InvasionsManager.isRevengeInProgress", false);
StaticSlot<bool> g_botHasShield("InvasionsManager.botHasShield", false);
StaticSlot<int> g_shieldBrokenPopups("InvasionsManager.shieldBrokenPopups", 0);
}  // namespace

bool InvasionsManager::IsRevengeInProgress() { return *g_revenge; }
void InvasionsManager::SetRevengeInProgress(bool inProgress) { g_revenge = inProgress; }
bool InvasionsManager::BotHasShield() { return *g_botHasShield; }
void InvasionsManager::SetBotHasShield(bool hasShield) { g_botHasShield = hasShield; }
void InvasionsManager::ShowShieldBrokenPopup() { g_shieldBrokenPopups = *g_shieldBrokenPopups + 1; }
int InvasionsManager::ShieldBrokenPopupsShown() { return *g_shieldBrokenPopups; }

// STAND-IN: invasions
bool InvasionsManager::TryShowNewShieldsPopup() { return false; }
// STAND-IN: invasions
bool InvasionsManager::TryShowInvasionsScreen() { return false; }

}  // namespace Vantu::Managers
