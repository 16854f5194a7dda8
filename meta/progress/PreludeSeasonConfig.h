#pragma once
// The season: its chapters in order, the presentation of each mission kind
// and the level from which the season shows.

#include "core/config/Config.h"
#include "meta/progress/PreludeSeasonChapter.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <string>
#include <vector>

namespace Vantu::PreludeSeason {

/// How the season screen presents one mission kind.
struct MissionMetaData {
    /// The mission class name, such as "KillEnemies".
    std::string MissionType;
    /// Sprite name.
    std::string Sprite;
    std::string MissionTitleId;
    std::string MissionDescriptionId;

    VANTU_RECORD(MissionType, Sprite, MissionTitleId, MissionDescriptionId)
};

}  // namespace Vantu::PreludeSeason

class PreludeSeasonConfig : public Vantu::Configs::Config {
public:
    using Chapter = Vantu::PreludeSeason::PreludeSeasonChapter;
    using Mission = Vantu::PreludeSeason::Mission;
    using MissionMetaData = Vantu::PreludeSeason::MissionMetaData;

    static constexpr int DEFAULT_SHOW_SEASON_ON_LEVEL = 4;

    /// The first player level at which the season is shown.
    int ShowSeasonOnLevel = DEFAULT_SHOW_SEASON_ON_LEVEL;
    std::vector<Ref<Chapter>> Chapters;
    std::vector<MissionMetaData> MissionsMetaData;
    MissionMetaData DefaultMissionMetaData;

    /// The config in force; null without an asset.
    static const PreludeSeasonConfig* Current();
    /// The value of the config in force, or the default without an asset.
    static int GetShowSeasonOnLevel();

    /// The first entry for the kind, else the default entry.
    const MissionMetaData& GetMissionMetaData(const std::string& missionType) const;
    /// The first mission with the id, chapters and missions searched in
    /// order, with its chapter; null (and a null chapter) when there is none.
    Mission* GetMissionById(int id, Chapter** chapter) const;

    VANTU_FIELDS(Vantu::Configs::Config, ShowSeasonOnLevel, Chapters, MissionsMetaData, DefaultMissionMetaData)
};
