/*
 * Keeps the mutable state of missions outside their assets: each query or change goes through
 * PreludeSeasonManager to the saved record with the mission's id. A state change sets the flag,
 * saves, then raises its event, in that order, so listeners see the new state. Counter missions
 * compare their progress with their goal and use the same path to pass. Titles and descriptions
 * are found through the config's metadata for the mission's kind.
 */
#include "meta/progress/Mission.h"

#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/services/localisation/Localized.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/Storages.h"
#include "meta/progress/PreludeSeasonConfig.h"
#include "meta/progress/PreludeSeasonManager.h"

#include <engine/platform/Application.h>

#include <algorithm>

namespace Vantu::PreludeSeason {
namespace {

// The localised text of `id`; empty when there is no text for it or no game runs.
std::string LocalisedOrEmpty(const std::string& id) {
    // An empty result is a normal answer here: TitleOf takes it as the signal to use its fallback
    // text.
    if (id.empty() || !Application::isPlaying()) return {};
    ILocalisationService* localisation = Services::Localisation();
    std::string text;
    if (localisation == nullptr || !localisation->TryGetLocalizedValue(id, text)) return {};
    return text;
}

// Null only when there is no config; a kind without its own entry gets the default metadata. The
// pointer refers into the config and is not a copy.
const MissionMetaData* MetaDataOf(const Mission& mission) {
    const PreludeSeasonConfig* config = PreludeSeasonConfig::Current();
    return config != nullptr ? &config->GetMissionMetaData(mission.GetMissionType()) : nullptr;
}

}  // namespace

// GetMissionSave adds a record for an id it does not know, so even this query can grow the saved
// list.
bool Mission::IsPassed() const { return PreludeSeasonManager::GetMissionSave(_missionID).IsPassed; }

bool Mission::IsRewarded() const { return PreludeSeasonManager::GetMissionSave(_missionID).IsRewarded; }

float Mission::GetPreviousShowedProgression() const {
    return PreludeSeasonManager::GetMissionSave(_missionID).PreviousShowedProgression;
}

void Mission::SetPassed() {
    MissionsStorage::MissionSave& save = PreludeSeasonManager::GetMissionSave(_missionID);
    // Repeated status checks end here, so the save and the event happen only on the first pass.
    if (save.IsPassed) return;
    save.IsPassed = true;
    Storages::Save<MissionsStorage>();
    Raise(GameEvents::OnMissionPassed, _missionID);
}

void Mission::SetRewarded() {
    MissionsStorage::MissionSave& save = PreludeSeasonManager::GetMissionSave(_missionID);
    if (save.IsRewarded) return;
    save.IsRewarded = true;
    Storages::Save<MissionsStorage>();
    // The flag must be set before this, because the manager's handler checks whether all missions
    // are rewarded and may then switch the chapter.
    Raise(GameEvents::OnMissionRewarded, _missionID);
}

std::string Mission::GetLocalisedTitle() const {
    const MissionMetaData* meta = MetaDataOf(*this);
    return meta != nullptr ? LocalisedOrEmpty(meta->MissionTitleId) : std::string{};
}

std::string Mission::GetLocalisedDescription() const {
    const MissionMetaData* meta = MetaDataOf(*this);
    return meta != nullptr ? LocalisedOrEmpty(meta->MissionDescriptionId) : std::string{};
}

float MissionWithCounter::GetProgress01() const {
    const int end = GetEndProgress();
    // Also keeps the division below from meeting a zero goal. Otherwise 3 of 4 gives 0.75, and 7
    // of 5 is clamped to 1.
    if (end <= 0) return 1.0f;
    return std::clamp(static_cast<float>(GetCurrentProgress()) / static_cast<float>(end), 0.0f, 1.0f);
}

void MissionWithCounter::UpdateStatus() {
    // The comparison accepts overshoot, since a counter can jump past its goal between two checks.
    if (GetCurrentProgress() >= GetEndProgress()) SetPassed();
}

}  // namespace Vantu::PreludeSeason
