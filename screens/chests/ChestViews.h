#pragma once
// What the chest slots and the chest details popup share: the card pack that
// pictures a chest, localised texts, and whether a chest pointer still names
// a chest in the slots.

#include "core/managers/ChestsManager.h"
#include "meta/config/MetaConfig.h"

#include <string>

class Image;

namespace Vantu::UI::ChestViews {

/// The card pack of the chest's settings' pack code; an empty pack (logged)
/// when the config has none.
MetaConfig::CardsPackData GetCardPack(const Managers::ChestData& chest);
/// The localised text of `key`, or the key itself when there is none.
std::string Localised(const std::string& key);
/// Shows the sprite at `path`; nothing for a missing image or sprite.
void SetSprite(::Image* image, const std::string& path);
/// Whether `chest` points at a chest in the slots now. A chest opened or a
/// slot list that grew since leaves a view's pointer dangling.
bool IsInSlots(const Managers::ChestData* chest);

}  // namespace Vantu::UI::ChestViews
