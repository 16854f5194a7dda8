#pragma once
// The UI registry and card pictures: the screen and popup templates the UI
// controller creates at start-up, each unit's card images, the card colours,
// the reward icons, two tutorial tip icons and the screen parts asset.
// Templates and assets are resource paths; sprites are names.

#include <functional>
#include <string>
#include <vector>

#include "core/config/Config.h"
#include <engine/core/GameObject.h>
#include <engine/math/Color.h>
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldVisitor.h>
#include "core/types/EntityTypes.h"
#include "core/types/MetaTypes.h"

class UIConfig : public Vantu::Configs::Config {
public:
    /// The pictures and name of one unit's card. The name is localised on
    /// first use and kept in the copy asked.
    struct CardImage {
        Vantu::MortalEntityType EntityType = Vantu::MortalEntityType::None;
        std::string NativeSprite;
        std::string EnemySprite;
        /// One per tier, from tier 1.
        std::vector<std::string> PlayerTierSprites;
        std::vector<std::string> EnemyTierSprites;
        std::string PlayerTargetSprite;
        std::string EnemyTargetSprite;
        std::string PreviewSprite;
        /// Localisation key of the unit's name.
        std::string _nameId;
        /// Filled on first use.
        std::string _localisedName;

        /// Looks a localisation key up.
        using Localise = std::function<std::string(const std::string& id)>;

        /// While the app plays: the localised name, looked up through `localise`
        /// the first time and kept in this copy. Otherwise the unit kind's name.
        std::string GetLocalisedName(const Localise& localise);

        /// The player's sprite of tier `tierIndex` (the last one beyond the list,
        /// the first one below tier 1), or NativeSprite without tier sprites.
        const std::string& GetSpriteByTierIndex(int tierIndex) const;
        /// The sprite of `tier` for a side: the enemy's tier sprites (or
        /// EnemySprite) for Enemy, the player's otherwise.
        const std::string& GetSpriteByTier(Vantu::ArmyType armyType, int tier) const;

        VANTU_RECORD(EntityType, NativeSprite, EnemySprite, PlayerTierSprites, EnemyTierSprites, PlayerTargetSprite,
                     EnemyTargetSprite, PreviewSprite, _nameId)
    };

    struct CardColor {
        Color NormalColor = Color::clear();
        Color SelectedColor = Color::clear();
        Color EnemyColor = Color::clear();
        Color InactiveColor = Color::clear();

        VANTU_RECORD(NormalColor, SelectedColor, EnemyColor, InactiveColor)
    };

    /// The icon and description of one reward kind.
    struct RewardInfo {
        Vantu::RewardType _rewardType = Vantu::RewardType::None;
        std::string _normalSprite;
        std::string _description;

        Vantu::RewardType RewardType() const { return _rewardType; }
        const std::string& Normal() const { return _normalSprite; }
        const std::string& Description() const { return _description; }

        VANTU_RECORD(_rewardType, _normalSprite, _description)
    };

    /// Screen templates (each root holds its screen class).
    std::vector<AssetRef<GameObject>> UiScreens;
    /// Popup templates.
    std::vector<AssetRef<GameObject>> UiPopups;
    std::vector<CardImage> CardsData;
    CardColor CardsColorData;
    std::vector<RewardInfo> RewardsData;
    std::string CardUnlockTutorialTipsIcon;
    std::string NoEnergyTutorialTipsIcon;
    /// The asset listing the screen parts shown with each screen and popup.
    AssetRef<ScriptableObject> DataUI;

    /// The first card image of that unit kind; an empty one when none matches.
    CardImage GetCardData(Vantu::MortalEntityType mortalEntityType) const;

    VANTU_FIELDS(Vantu::Configs::Config, UiScreens, UiPopups, CardsData, CardsColorData, RewardsData,
                 CardUnlockTutorialTipsIcon, NoEnergyTutorialTipsIcon, DataUI)
};
