/*
 * Fills the wide line with pictures for packs, shields and boosters, taking the amounts from the
 * wallet and the managers and not from the count passed in. Init lets the base class set up the
 * line, then fits the width and switches the pictures. Each image list is a fixed set of slots:
 * amounts beyond its size are not shown.
 */
#include "battle/screens/finish/RewardsItemWide.h"

#include "battle/screens/finish/LevelCardPacks.h"
#include "core/managers/CardPacksHelper.h"
#include "core/managers/InvasionsManager.h"
#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "ui/widgets/UIHelper.h"

#include <engine/core/GameObject.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>

#include <cstddef>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {
namespace {

int InLevelReward(RewardType type) {
    IWalletService* wallet = Services::Wallet();
    // Without a wallet each amount reads as 0, which hides packs and boosters and keeps the single
    // width.
    return wallet != nullptr ? wallet->InLevelReward(type) : 0;
}

// The shields won in the battle, not yet shown in the shields popup.
int NewShieldsCount() { return Managers::InvasionsManager::GetNewShieldsCount(); }

void ShowImages(const std::vector<Ref<::Image>>& images, std::size_t shown) {
    for (std::size_t k = 0; k < images.size(); ++k) {
        // With five images and shown = 2, the first two are on and the rest off. An empty slot is
        // skipped but still uses up its place.
        if (::Image* image = images[k].Get()) image->gameObject()->SetActive(k < shown);
    }
}

}  // namespace

VANTU_DEFINE_FIELDS(RewardsItemWide, RewardsItem, _content, _cardImages, _shieldImages, _boosterImages)

void RewardsItemWide::Init(Vantu::RewardType rewardType, int count, bool animated) {
    RewardsItem::Init(rewardType, count, animated);
    FitWidth();
    ShowCards();
    ShowShields();
    ShowBoosters();
}

void RewardsItemWide::FitWidth() {
    ::RectTransform* content = _content.Get();
    if (content == nullptr) return;
    auto* parent = dynamic_cast<::RectTransform*>(content->parent());
    if (parent == nullptr) return;
    float width = parent->rect().width;
    // The width starts from the parent's, not the content's own, so repeated Inits do not keep
    // doubling it: a parent of 300 gives 600 beside bricks and 300 without.
    if (InLevelReward(RewardType::Bricks) != 0) width *= 2.0f;
    content->SetSizeWithCurrentAnchors(::RectTransform::Axis::Horizontal, width);
}

void RewardsItemWide::ShowCards() {
    const bool anyPack = InLevelReward(RewardType::CardsPack) > 0;
    const std::vector<int> codes = anyPack ? Managers::CardPacksHelper::UnpackLevelCardPacks() : std::vector<int>{};
    for (std::size_t k = 0; k < _cardImages.size(); ++k) {
        ::Image* image = _cardImages[k].Get();
        if (image == nullptr) continue;
        const bool shown = k < codes.size();
        image->gameObject()->SetActive(shown);
        // Beyond this check k is a valid index into codes; hidden slots load no sprite.
        if (!shown) continue;
        const std::string sprite = LevelCardPacks::SmallImage(codes[k]);
        image->SetSprite(UIHelper::LoadSprite(sprite));
    }
}

void RewardsItemWide::ShowShields() { ShowImages(_shieldImages, static_cast<std::size_t>(NewShieldsCount())); }

void RewardsItemWide::ShowBoosters() {
    const int boosters = InLevelReward(RewardType::SomeBooster);
    // Clamped before the cast, since a negative count would become a huge std::size_t.
    ShowImages(_boosterImages, boosters > 0 ? static_cast<std::size_t>(boosters) : 0);
}

}  // namespace Vantu::UI
