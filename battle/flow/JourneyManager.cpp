/*
 * Remembers which journey level was started, so that the stored journey index advances only for a
 * journey actually begun. StartJourneyLevel copies the stored index into a static slot,
 * TryIncreaseJourneyIndex uses it up, and loading the main menu clears it.
 */
#include "core/managers/LevelsManager.h"

#include "core/events/ServicesEvents.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/Storages.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>

namespace Vantu::Managers {

namespace {
constexpr int NO_JOURNEY_STARTED = -1;

StaticSlot<int> g_startedJourneyLevelIndex("JourneyManager.startedJourneyLevelIndex", NO_JOURNEY_STARTED);

void OnMainMenuLoaded() { JourneyManager::ResetJourneyLevel(); }
}  // namespace

void JourneyManager::Init() {
    ResetJourneyLevel();
    SubscribeOnce(ServicesEvents::OnMainMenuLoaded, Handler<>(STATIC_HANDLER(OnMainMenuLoaded)));
}

int JourneyManager::GetCurrentJourneyIndex() { return CastlesStorage::Data().JourneyLevelIndex; }

void JourneyManager::StartJourneyLevel() { g_startedJourneyLevelIndex = GetCurrentJourneyIndex(); }

void JourneyManager::ResetJourneyLevel() { g_startedJourneyLevelIndex = NO_JOURNEY_STARTED; }

void JourneyManager::TryIncreaseJourneyIndex() {
    // Index 0 is a real level, hence the test against 0. With 4 started, the stored index becomes
    // 5 and the slot -1, so a second call adds nothing.
    if (*g_startedJourneyLevelIndex >= 0) {
        CastlesStorage::Data().JourneyLevelIndex += 1;
        Storages::Save<CastlesStorage>();
    }
    ResetJourneyLevel();
}

int JourneyManager::StartedJourneyLevelIndex() { return *g_startedJourneyLevelIndex; }

}  // namespace Vantu::Managers
