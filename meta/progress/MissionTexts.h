#pragma once
// The shared pieces of the missions' titles and descriptions.

#include "core/types/EntityTypes.h"
#include "meta/progress/Mission.h"

#include <engine/text/Format.h>

#include <string>

namespace Vantu::PreludeSeason {

/// The unit's card name in the player's language.
std::string UnitName(MortalEntityType type);

/// The mission's localised title filled with `args`, or `fallback` filled
/// with them when there is no localised title.
template <class... Args>
std::string TitleOf(const Mission& mission, const char* fallback, const Args&... args) {
    const std::string localised = mission.GetLocalisedTitle();
    return ::Format(localised.empty() ? std::string_view(fallback) : std::string_view(localised), args...);
}

}  // namespace Vantu::PreludeSeason
