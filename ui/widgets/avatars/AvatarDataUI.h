#pragma once
#include "core/types/AvatarInfo.h"
#include "core/types/EntityTypes.h"
#include "ui/framework/panels/BaseUI.h"

#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/serialization/FieldMacros.h>

#include <string>
#include <vector>

class GameObject;
class Image;
class Text;

namespace Vantu::UI {

class CardsList;

/// An avatar panel: the picture, name and flag of a player or an opponent,
/// the power of their cards, an arrow on the side the ratings favour and,
/// optionally, their battle cards. Every element is optional in a template.
class AvatarDataUI : public BaseUI {
public:
    /// Picture, flag (opponents only), name and VIP look; hides the cards.
    /// Nothing for null.
    virtual void SetAvatar(const AvatarInfo* avatar);
    /// Fills the card list with non-clickable unit cards of `types`, in
    /// order; nothing while a parent of the card row is hidden.
    virtual void CreateCards(const std::vector<MortalEntityType>& types);
    /// Every card of the row shows its power, in white.
    virtual void EnableCardsPower();
    void DisableArmyContainer();
    /// The subclass fills the panel for the current battle.
    virtual void UpdateBattleInfo() {}
    /// The power as a shortened number.
    void SetPower(int power);
    void SetPowerColor(const Color& color);
    void SetWinrateArrow(bool active);
    void SetRating(int score);

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "AvatarDataUI"; }

protected:
    void ClearCards();
    void SetName(const std::string& name);
    CardsList* Cards() const { return _cardsList.Get(); }

    Ref<::Image> _avatar;
    Ref<::Image> _flag;
    Ref<::Text> _name;
    Ref<::Text> _goldenName;
    Ref<GameObject> _vipContainer;
    Ref<::Text> _rating;
    Ref<::Text> _power;
    Ref<BaseUI> _winrateUp;
    Ref<GameObject> _armyContainer;
    Ref<CardsList> _cardsList;
    bool _showName = false;
    bool _showLevel = true;

private:
    void SetVIP(bool vip);
};

/// The player's panel: the player's name, deck power and hand.
class PlayerAvatarDataUI : public AvatarDataUI {
public:
    /// The deck power rounded down to a multiple of 5, and the hand.
    void UpdateBattleInfo() override;
    /// The arrow shows when the player's score is well above the opponent's rating.
    void UpdateWinrate();
    void UpdateBattleHand();
    /// The player's name as saved.
    void UpdateAvatar();

    void Subscribe() override;
    void Unsubscribe() override;

    const char* TypeName() const override { return "PlayerAvatarDataUI"; }

protected:
    void OnEnable() override;
};

/// The opponent's panel: the match's opponent, the bot's deck power and the
/// cards the bot is predicted to play, in the order of the player's deck.
class OpponentAvatarDataUI : public AvatarDataUI {
public:
    /// The enemy avatar, the bot's deck power rounded down to a multiple of 5, the predicted hand.
    void UpdateBattleInfo() override;
    /// The arrow shows when the opponent's rating is well above the player's score.
    void UpdateWinrate();
    void UpdateBattleHand();
    /// The base cards, in the enemy's look with their levels.
    void CreateCards(const std::vector<MortalEntityType>& types) override;

    /// Cards that are in the deck move towards the deck's positions; two
    /// passes, as one can leave an earlier card a place off.
    static std::vector<MortalEntityType> AlignToDeck(std::vector<MortalEntityType> cards,
                                                     const std::vector<MortalEntityType>& deck);

    const char* TypeName() const override { return "OpponentAvatarDataUI"; }
};

}  // namespace Vantu::UI
