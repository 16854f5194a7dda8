#pragma once
#include "core/managers/ICardsRewardUI.h"
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <deque>
#include <vector>

class GameObject;
class Image;
class RectTransform;
class Text;

namespace Vantu::UI {

class VButton;

/// The popup that shows the cards of opened packs, one pack at a time, lowest
/// tier first: the pack's name and picture, which pack of how many, and each
/// unit's card with the cards gained. The cards are in the inventory already
/// (the inventory manager shows this popup after adding them); the next
/// button moves on to the next pack and closes the popup after the last.
// STAND-IN: menu screens (the closed pack, its opening and the cards' fly-in)
class CardsRewardUI : public PopupUI, public ICardsRewardUI {
public:
    using OpenedCardsPackData = Managers::InventoryManager::OpenedCardsPackData;

    PanelKind Kind() const override { return PanelKind::CardsReward; }

    /// Starts with the first pack; with none the popup closes at once.
    void Init(const std::vector<OpenedCardsPackData>& openDatas) override;
    void OnNextButtonClicked();

    /// Packs still to show after the one shown.
    int PacksWaiting() const { return static_cast<int>(_openDatas.size()); }
    /// The pack shown (empty before Init).
    const OpenedCardsPackData& CurrentPack() const { return _currentPack; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "CardsRewardUI"; }

protected:
    void Awake() override;

private:
    void PlayOpenLoop();
    void InitCards(const OpenedCardsPackData& pack);
    void ClearCards();

    Ref<::Text> _packText;
    Ref<::Image> _packImage;
    Ref<::Text> _packsCountText;
    Ref<::RectTransform> _cardsParent;
    /// An inactive card copied for each unit: children Icon (image), Name and Count (texts).
    Ref<GameObject> _cardTemplate;
    Ref<VButton> _nextButton;

    std::deque<OpenedCardsPackData> _openDatas;
    OpenedCardsPackData _currentPack;
    int _startPacksCount = 0;
    std::vector<Ref<GameObject>> _cards;
};

}  // namespace Vantu::UI
