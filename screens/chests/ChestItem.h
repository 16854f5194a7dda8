#pragma once
#include "core/managers/ChestsManager.h"
#include "core/services/tweens/Tween.h"
#include "ui/framework/panels/UIElement.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <cstdint>
#include <vector>

class GameObject;
class Image;
class Text;

namespace Vantu::UI {

class TipsUI;
class VButton;

/// One chest slot of the menu: empty, the win-streak progress (the first
/// free slot), a chest waiting to open, opening, or ready, with the chest's
/// pack picture, its time left and its open-now price. Pressing a chest
/// opens the chest details popup. Pooled; the slot list sets it up.
class ChestItem : public UIElement {
public:
    /// `chestData` is null for a free slot; `index` is the slot from 0.
    void Init(Managers::ChestData* chestData, int index);

    virtual void UpdateSpeedUpTip();
    virtual void UpdateData();
    /// The time and price texts of the shown chest.
    virtual void UpdateTimer();

    /// The chest shown, or null (also once it has left the slots).
    Managers::ChestData* GetChestData() const;
    VButton* GetButton() const { return _button.Get(); }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "ChestItem"; }

protected:
    void Awake() override;
    /// The texts follow the game clock: refreshed when its second changes.
    void Update() override;
    void OnDisable() override;

private:
    static constexpr float NEW_CHEST_DELAY = 0.2f;
    static constexpr float SPEED_UP_TIP_DELAY = 0.1f;
    static constexpr float WIN_STREAK_TIP_TIME = 5.0f;

    void OnClicked();
    void ShowWinStreakTip();
    void StopPending();
    void SetText(const std::vector<Ref<::Text>>& texts, const std::string& text);

    Ref<GameObject> _emptyContainer;
    Ref<GameObject> _streakContainer;
    Ref<GameObject> _inQueueContainer;
    Ref<GameObject> _inProgressContainer;
    Ref<GameObject> _readyContainer;
    Ref<GameObject> _startLabel;
    std::vector<Ref<::Image>> _packImages;
    std::vector<Ref<::Text>> _packTexts;
    std::vector<Ref<::Text>> _timeTexts;
    Ref<::Text> _openNowCostText;
    /// The streak's "wins/needed" in the win-streak look.
    Ref<::Text> _streakProgressText;
    Ref<VButton> _button;
    Managers::ChestData* _chestData = nullptr;
    Ref<TipsUI> _tipsUI;
    std::int64_t _shownSecond = -1;
    std::vector<TweenPtr> _pending;
};

}  // namespace Vantu::UI
