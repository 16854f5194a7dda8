/*
 * Fills an avatar panel whose elements may each be absent: a setter tests its reference and skips
 * the element when it is null. SetAvatar hides the card row and CreateCards shows it again, so a
 * caller that wants both sets the avatar first. The player and opponent panels feed these methods
 * with their own data.
 */
#include "ui/widgets/avatars/AvatarDataUI.h"

#include "ui/widgets/UIHelper.h"
#include "ui/widgets/cards/CardsList.h"

#include <engine/core/GameObject.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Image.h>
#include <engine/ui/Sprite.h>
#include <engine/ui/Text.h>

#include <string>

namespace Vantu::UI {

namespace {

/// Avatar art is named before it exists: a name without an asset leaves the
/// template's picture rather than a blank one.
void SetSprite(::Image* image, const std::string& sprite) {
    if (image == nullptr || sprite.empty() || !Resources::Exists(sprite)) return;
    image->SetSprite(Resources::Load<Sprite>(sprite));
}

void SetText(::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void SetObjectActive(GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

VANTU_DEFINE_FIELDS(AvatarDataUI, BaseUI, _avatar, _flag, _name, _goldenName, _vipContainer, _rating, _power,
                    _winrateUp, _armyContainer, _cardsList, _showName, _showLevel)

void AvatarDataUI::SetAvatar(const AvatarInfo* avatar) {
    if (avatar == nullptr) return;
    // Only an EnemyAvatarInfo brings a flag and a name. For other avatars the cast gives null, the
    // flag is hidden and the name stays as it was.
    const auto* opponent = dynamic_cast<const EnemyAvatarInfo*>(avatar);
    // The player's own avatar never shows a flag.
    const bool hasFlag = opponent != nullptr && !opponent->FlagSprite.empty();
    if (::Image* flag = _flag.Get()) flag->gameObject()->SetActive(hasFlag);
    DisableArmyContainer();
    SetSprite(_avatar.Get(), avatar->AvatarSprite);
    if (opponent != nullptr) {
        SetSprite(_flag.Get(), opponent->FlagSprite);
        SetName(opponent->GetName());
    }
    SetVIP(avatar->_isVIP);
}

void AvatarDataUI::SetVIP(bool vip) {
    // The plain and the golden name are alternatives: the VIP state shows one and hides the other.
    SetObjectActive(_vipContainer.Get(), vip);
    if (::Text* name = _name.Get()) name->gameObject()->SetActive(!vip);
    if (::Text* golden = _goldenName.Get()) golden->gameObject()->SetActive(vip);
}

void AvatarDataUI::SetName(const std::string& name) {
    // Both labels get the text, as SetVIP only switches which one is visible.
    SetText(_name.Get(), name);
    SetText(_goldenName.Get(), name);
}

void AvatarDataUI::CreateCards(const std::vector<MortalEntityType>& types) {
    GameObject* army = _armyContainer.Get();
    if (army != nullptr) {
        army->SetActive(true);
        // Still inactive after SetActive(true) means that a parent is hidden. The list then keeps
        // its old cards, which is why the battle updates call ClearCards beforehand.
        if (!army->activeInHierarchy()) return;
    }
    CardsList* list = _cardsList.Get();
    if (list == nullptr) return;
    list->ClearItems();
    for (MortalEntityType type : types) {
        UnitCard* card = list->CreateCard(type, nullptr);
        // A type that yields no card is skipped, so the row can be shorter than `types`.
        if (card == nullptr) continue;
        card->SetClickable(false);
        if (_showName) card->EnableNameInfo();
        if (_showLevel) card->EnableLevelInfo(true);
    }
}

void AvatarDataUI::EnableCardsPower() {
    CardsList* list = _cardsList.Get();
    if (list == nullptr) return;
    for (UnitCard* card : list->GetItems()) card->EnablePowerInfo(0);
}

void AvatarDataUI::DisableArmyContainer() { SetObjectActive(_armyContainer.Get(), false); }

void AvatarDataUI::ClearCards() {
    if (CardsList* list = _cardsList.Get()) list->ClearItems();
}

// For example 12,345 is cut to "12.34K".
void AvatarDataUI::SetPower(int power) { SetText(_power.Get(), UIHelper::ShortenNumber(power)); }

void AvatarDataUI::SetPowerColor(const Color& color) {
    if (::Text* power = _power.Get()) power->SetColor(color);
}

void AvatarDataUI::SetWinrateArrow(bool active) {
    if (BaseUI* arrow = _winrateUp.Get()) arrow->SetActive(active);
}

void AvatarDataUI::SetRating(int score) { SetText(_rating.Get(), std::to_string(score)); }

}  // namespace Vantu::UI
