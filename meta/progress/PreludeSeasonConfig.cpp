/*
 * Gives access to the season config and searches it in list order, by mission kind for
 * presentation and by id for missions. Results point into the config's own data and are not
 * copies.
 */
#include "meta/progress/PreludeSeasonConfig.h"

#include "core/config/Configs.h"

const PreludeSeasonConfig* PreludeSeasonConfig::Current() { return Vantu::Configs::Get<PreludeSeasonConfig>(); }

int PreludeSeasonConfig::GetShowSeasonOnLevel() {
    const PreludeSeasonConfig* config = Current();
    return config != nullptr ? config->ShowSeasonOnLevel : DEFAULT_SHOW_SEASON_ON_LEVEL;
}

const PreludeSeasonConfig::MissionMetaData& PreludeSeasonConfig::GetMissionMetaData(
    const std::string& missionType) const {
    for (const MissionMetaData& meta : MissionsMetaData) {
        if (meta.MissionType == missionType) return meta;
    }
    return DefaultMissionMetaData;
}

PreludeSeasonConfig::Mission* PreludeSeasonConfig::GetMissionById(int id, Chapter** chapter) const {
    // Cleared first so that a failed search leaves no stale chapter. Callers that need only the
    // mission pass null, as GetMissionSave does.
    if (chapter != nullptr) *chapter = nullptr;
    for (const Ref<Chapter>& chapterRef : Chapters) {
        Chapter* live = chapterRef.Get();
        // Empty references to chapters or missions are skipped.
        if (live == nullptr) continue;
        for (const Ref<Mission>& missionRef : live->Missions) {
            Mission* mission = missionRef.Get();
            if (mission == nullptr || mission->MissionID() != id) continue;
            if (chapter != nullptr) *chapter = live;
            return mission;
        }
    }
    return nullptr;
}
