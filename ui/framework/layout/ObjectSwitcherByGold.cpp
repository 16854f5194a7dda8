/*
 * Decides a container's visibility once per enable; a change in coins while enabled has no effect
 * until the next one.
 */
#include "ui/framework/layout/ObjectSwitcherByGold.h"

#include "core/app/Services.h"
#include "core/app/IWalletService.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

// Built from the same member list as the enum, so names and values stay in step. It stands ahead
// of the field definitions because a specialisation must be declared before its first use.
template <> struct EnumNames<Vantu::UI::ObjectSwitcherByGold::CompareType> {
    static constexpr auto entries =
        VANTU_ENUM_NAME_TABLE(Vantu::UI::ObjectSwitcherByGold::CompareType, VANTU_GOLD_COMPARE_TYPE_MEMBERS);
};
#undef VANTU_GOLD_COMPARE_TYPE_MEMBERS

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(ObjectSwitcherByGold, BaseUI, _container, _targetCount, _compareType)

bool ObjectSwitcherByGold::IsShown(CompareType compareType, int coins, int targetCount) {
    // Both comparisons are strict: 100 coins against a target of 100 hides the container either
    // way.
    switch (compareType) {
        case CompareType::SmallerThen:
            return coins < targetCount;
        case CompareType::BiggerThen:
            return coins > targetCount;
        default:
            return false;
    }
}

void ObjectSwitcherByGold::OnEnable() {
    BaseUI::OnEnable();
    // Leaves the container as it is; going on would hide it, as `IsShown` returns false for
    // `None`.
    if (_compareType == CompareType::None) return;
    if (GameObject* container = _container.Get()) container->SetActive(IsShown(_compareType, GetCoins(), _targetCount));
}

int ObjectSwitcherByGold::GetCoins() const {
    // Without a wallet service the player counts as holding no coins.
    IWalletService* wallet = Services::Wallet();
    return wallet != nullptr ? wallet->GetWallet(WalletType::Coins, false) : 0;
}

}  // namespace Vantu::UI
