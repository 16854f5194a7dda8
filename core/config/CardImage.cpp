#include "core/config/UIConfig.h"

#include <algorithm>
#include <cstddef>

#include <engine/platform/Application.h>

namespace {

// Tier sprites start at tier 1. A tier below 1 (a unit not yet at the first
// tier threshold) shows the first sprite rather than pointing before the list.
const std::string& TierSprite(const std::vector<std::string>& sprites, int tier) {
    const int last = static_cast<int>(sprites.size()) - 1;
    return sprites[static_cast<std::size_t>(std::clamp(tier - 1, 0, last))];
}

}  // namespace

std::string UIConfig::CardImage::GetLocalisedName(const Localise& localise) {
    if (!Application::isPlaying()) return Vantu::ToString(EntityType);
    if (_localisedName.empty() && localise) _localisedName = localise(_nameId);
    return _localisedName;
}

const std::string& UIConfig::CardImage::GetSpriteByTierIndex(int tierIndex) const {
    if (PlayerTierSprites.empty()) return NativeSprite;
    return TierSprite(PlayerTierSprites, tierIndex);
}

const std::string& UIConfig::CardImage::GetSpriteByTier(Vantu::ArmyType armyType, int tier) const {
    if (armyType != Vantu::ArmyType::Enemy) return GetSpriteByTierIndex(tier);
    if (EnemyTierSprites.empty()) return EnemySprite;
    return TierSprite(EnemyTierSprites, tier);
}
