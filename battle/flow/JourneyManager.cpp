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
    const Handler<> handler = STATIC_HANDLER(OnMainMenuLoaded);
    // Taken off first, so a second Init in the same run subscribes once.
    ServicesEvents::OnMainMenuLoaded = ServicesEvents::OnMainMenuLoaded - handler;
    ServicesEvents::OnMainMenuLoaded = ServicesEvents::OnMainMenuLoaded + handler;
}

int JourneyManager::GetCurrentJourneyIndex() { return CastlesStorage::Data().JourneyLevelIndex; }

void JourneyManager::StartJourneyLevel() { g_startedJourneyLevelIndex = GetCurrentJourneyIndex(); }

void JourneyManager::ResetJourneyLevel() { g_startedJourneyLevelIndex = NO_JOURNEY_STARTED; }

void JourneyManager::TryIncreaseJourneyIndex() {
    if (*g_startedJourneyLevelIndex >= 0) {
        CastlesStorage::Data().JourneyLevelIndex += 1;
        Storages::Save<CastlesStorage>();
    }
    ResetJourneyLevel();
}

int JourneyManager::StartedJourneyLevelIndex() { return *g_startedJourneyLevelIndex; }

}  // namespace Vantu::Managers
