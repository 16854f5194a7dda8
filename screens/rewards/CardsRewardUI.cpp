/*
 * Shows opened card packs one after another from a queue sorted by tier. Init fills the queue and
 * shows the first pack; each press of the next button takes another from the front, and a press on
 * an empty queue clears the cards and hides the popup. Showing a pack rebuilds everything visible:
 * name, picture, position counter and one card copied from the template per unit. The created
 * cards are remembered so that they can be destroyed before the next pack.
 */
#include "screens/rewards/CardsRewardUI.h"

#include "core/config/Configs.h"
#include "core/config/UIConfig.h"
#include "core/managers/CardPacksHelper.h"
#include "core/services/localisation/Localized.h"
#include "meta/config/MetaConfig.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/widgets/UIHelper.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/serialization/Instantiate.h>
#include <engine/text/Format.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <string>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(CardsRewardUI, PopupUI, _packText, _packImage, _packsCountText, _cardsParent, _cardTemplate,
                    _nextButton)

namespace {

template <class T> T* ChildComponent(GameObject* card, const char* name) {
    // Find may return nothing, and the child may lack the component; both give null, so callers
    // can leave parts out of the template.
    Transform* child = card != nullptr ? card->transform()->Find(name) : nullptr;
    return child != nullptr ? child->gameObject()->GetComponent<T>() : nullptr;
}

// The unit's card picture and name; the kind's own name without an entry.
UIConfig::CardImage CardImageOf(MortalEntityType unit) {
    if (const UIConfig* config = Configs::Get<UIConfig>()) {
        for (const UIConfig::CardImage& card : config->CardsData) {
            if (card.EntityType == unit) return card;
        }
    }
    UIConfig::CardImage none;
    none.EntityType = unit;
    return none;
}

std::string PackName(int tier, int packIndex) {
    const MetaConfig::CardsPackData* pack =
        MetaConfig::FindCardsPack(Managers::CardPacksHelper::PackCardsCode(tier, packIndex));
    // A pack code with no config entry gives an empty name. Otherwise the localisation id wins,
    // and the plain text is used only when that id is empty.
    if (pack == nullptr) return {};
    return pack->PackNameId.empty() ? pack->PackText : Localized(pack->PackNameId);
}

}  // namespace

void CardsRewardUI::Awake() {
    PopupUI::Awake();
    if (VButton* next = _nextButton.Get()) next->onClick.AddListener(HANDLER(this, CardsRewardUI::OnNextButtonClicked));
}

void CardsRewardUI::Init(const std::vector<OpenedCardsPackData>& openDatas) {
    std::vector<OpenedCardsPackData> ordered = openDatas;
    // The sort is stable, so packs of equal tier keep the order they came in: tiers 2, 0, 2 become
    // 0, 2, 2 with the first 2 still ahead.
    std::stable_sort(ordered.begin(), ordered.end(), [](const OpenedCardsPackData& a, const OpenedCardsPackData& b) {
        return a.TierIndex < b.TierIndex;
    });
    _openDatas.assign(ordered.begin(), ordered.end());
    // Must be taken before PlayOpenLoop removes the first pack, since it is the total in the
    // counter.
    _startPacksCount = static_cast<int>(_openDatas.size());
    PlayOpenLoop();
}

void CardsRewardUI::OnNextButtonClicked() { PlayOpenLoop(); }

void CardsRewardUI::PlayOpenLoop() {
    if (_openDatas.empty()) {
        ClearCards();
        Hide(false);
        return;
    }
    // The pack is copied out before it is popped, because the pop destroys the queue's element.
    // Popping before InitCards also makes PacksWaiting exclude the pack being shown.
    _currentPack = _openDatas.front();
    _openDatas.pop_front();
    InitCards(_currentPack);
}

void CardsRewardUI::InitCards(const OpenedCardsPackData& pack) {
    ClearCards();
    if (::Text* name = _packText.Get()) name->SetText(PackName(pack.TierIndex, pack.PackIndex));
    if (::Image* image = _packImage.Get()) {
        const MetaConfig::CardsPackData* data =
            MetaConfig::FindCardsPack(Managers::CardPacksHelper::PackCardsCode(pack.TierIndex, pack.PackIndex));
        image->SetSprite(data != nullptr ? UIHelper::LoadSprite(data->BigImage) : nullptr);
    }
    if (::Text* counter = _packsCountText.Get()) {
        counter->gameObject()->SetActive(_startPacksCount > 1);
        // With three packs, the first leaves two waiting, so 3 - 2 gives "1/3"; the last leaves
        // none and gives "3/3". A single pack hides the counter.
        counter->SetText(::Format("{0}/{1}", _startPacksCount - PacksWaiting(), _startPacksCount));
    }
    GameObject* prototype = _cardTemplate.Get();
    if (prototype == nullptr) return;
    // Without an assigned parent the cards go next to the template, under the same parent.
    Transform* parent = _cardsParent.Get() != nullptr ? _cardsParent.Get()->transform() : prototype->transform()->parent();
    for (const auto& [unit, count] : pack.Cards) {
        GameObject* card = Instantiate(prototype, parent);
        card->SetActive(true);
        UIConfig::CardImage image = CardImageOf(unit);
        if (::Image* icon = ChildComponent<::Image>(card, "Icon")) icon->SetSprite(UIHelper::LoadSprite(image.NativeSprite));
        if (::Text* name = ChildComponent<::Text>(card, "Name")) {
            name->SetText(image._nameId.empty() ? std::string(ToString(unit)) : Localized(image._nameId));
        }
        if (::Text* added = ChildComponent<::Text>(card, "Count")) added->SetText("+" + UIHelper::NumberWithComa(count));
        _cards.emplace_back(card);
    }
}

void CardsRewardUI::ClearCards() {
    for (const Ref<GameObject>& card : _cards) {
        if (GameObject* live = card.Get()) {
            // Deactivated first, so an old card is out of sight even if its destruction takes
            // effect later.
            live->SetActive(false);
            Destroy(live);
        }
    }
    _cards.clear();
}

}  // namespace Vantu::UI
