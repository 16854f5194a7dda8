#pragma once
#include "meta/progress/Mission.h"

#include <memory>
#include <vector>

namespace Vantu::PreludeSeason {

/// The season's static manager, as far as the menu asks: without chapters
/// from the config, saves or enabling missions, the active chapter is
/// whatever SetCurrentChapterMissions gave it, empty at start.
// STAND-IN: prelude season
class PreludeSeasonManager {
public:
    /// The first `count` missions of the active chapter that are not yet
    /// rewarded, in chapter order (fewer when there are fewer).
    static std::vector<const Mission*> GetFirstMissions(int count);

    /// The missions of the active chapter, in chapter order.
    static void SetCurrentChapterMissions(std::vector<std::shared_ptr<Mission>> missions);
};

}  // namespace Vantu::PreludeSeason
