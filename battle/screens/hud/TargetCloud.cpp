/*
 * Shows a unit's target as a card picture held over the unit and then faded out. Init picks a
 * sprite name by the target's type and side, sets the image, starts the shared cloud life and
 * places the cloud; LateUpdate then keeps it over its owner.
 */
#include "battle/screens/hud/TargetCloud.h"

#include "core/config/Configs.h"
#include "core/config/UIConfig.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/resources/Resources.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Image.h>
#include <engine/ui/Sprite.h>

#include <string>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(TargetCloud, BattleCloud, idleTime, hideTime, targetImage)

namespace {

std::string TargetSpriteOf(Entities::MortalEntity* target) {
    const ::UIConfig* config = target != nullptr ? Configs::Get<::UIConfig>() : nullptr;
    if (config == nullptr) return {};
    const ::UIConfig::CardImage card = config->GetCardData(target->GetMortalEntityType());
    ArmyType side = ArmyType::Neutral;
    // A target that reports no army type, or any side but Player, gets the enemy picture.
    const bool player = target->TryGetArmyType(side) && side == ArmyType::Player;
    return player ? card.PlayerTargetSprite : card.EnemyTargetSprite;
}

}  // namespace

void TargetCloud::Init(Entities::MortalEntity* mortalEntity, Entities::MortalEntity* target) {
    BattleCloud::Init(mortalEntity);
    const std::string sprite = TargetSpriteOf(target);
    // No target, no config and no picture name all end here, before a life is started.
    if (sprite.empty()) {
        ReturnToPool();
        return;
    }
    if (::Image* image = targetImage.Get()) {
        // Card art is named before it is drawn: a name with no asset yet
        // leaves the cloud's own colour.
        image->SetSprite(Resources::Exists(sprite) ? Resources::Load<Sprite>(sprite) : nullptr);
    }
    if (StartLife(HoldThenFadeOut(idleTime, hideTime))) UpdateTrackPosition();
}

void TargetCloud::LateUpdate() {
    if (Owner() != nullptr) UpdateTrackPosition();
}

}  // namespace Vantu::UI
