#pragma once
#include "ui/framework/panels/ScreenPartUI.h"
#include "ui/framework/tabs/PanelButton.h"
#include "ui/widgets/UIHelper.h"

#include <engine/core/Delegate.h>
#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/ui/layout/HorizontalLayoutGroup.h>

#include <type_traits>
#include <vector>

namespace Vantu::UI {

/// A tab bar: a row of buttons of which exactly one is selected. It opens on
/// its start button every time it is shown (instantly); a click on another
/// available button selects it with the width animation, and the owner
/// hears every selection through OnButtonSelected. While it is shown it
/// lays its row out again every frame after the updates, so the row follows
/// the buttons' animated widths.
template <class T>
class ButtonsPanelUI : public ScreenPartUI {
    static_assert(std::is_base_of_v<PanelButton, T>, "a tab bar's buttons are panel buttons");

public:
    /// Raised after every selection, with the selected button.
    Delegate<T*> OnButtonSelected;

    /// Nothing for the selected button or one that is not available.
    virtual void OnButtonClicked(T* button) {
        if (button == nullptr || button == _selectedButton.Get() || !button->IsAvailable()) return;
        SelectButton(button, false);
    }
    /// The first button.
    virtual T* GetStartSelectedButton() { return _buttons.empty() ? nullptr : _buttons.front().Get(); }
    /// Selects `button` and deselects every other one, then raises OnButtonSelected.
    virtual void SelectButton(T* button, bool instant) {
        if (button == nullptr) return;
        _selectedButton = button;
        button->SetSelected(true, instant);
        for (const Ref<T>& other : _buttons) {
            T* live = other.Get();
            if (live != nullptr && live != button) live->SetSelected(false, instant);
        }
        OnButtonSelected.Invoke(button);
    }
    /// While the bar is shown.
    virtual bool ShouldUpdateLayout() { return IsShowed(); }

    /// Opens on the start button, instantly.
    void OnShowed() override {
        ScreenPartUI::OnShowed();
        SelectButton(GetStartSelectedButton(), true);
    }

    std::vector<T*> GetButtons() const {
        std::vector<T*> buttons;
        for (const Ref<T>& button : _buttons) {
            if (T* live = button.Get()) buttons.push_back(live);
        }
        return buttons;
    }
    T* GetSelectedButton() const { return _selectedButton.Get(); }

protected:
    /// Collects the active buttons below the bar in hierarchy order and the
    /// first horizontal layout group, and hooks the buttons' presses.
    void Awake() override {
        ScreenPartUI::Awake();
        GameObject* object = gameObject();
        for (T* button : object->template GetComponentsInChildren<T>(false)) _buttons.emplace_back(button);
        layoutGroup = object->template GetComponentInChildren<HorizontalLayoutGroup>(true);
        for (const Ref<T>& button : _buttons) {
            button->Init([this](PanelButton* pressed) { OnButtonClicked(static_cast<T*>(pressed)); }, {});
        }
    }
    void LateUpdate() override {
        ScreenPartUI::LateUpdate();
        if (ShouldUpdateLayout()) UIHelper::ForceUpdateLayout(layoutGroup.Get());
    }

    std::vector<Ref<T>> _buttons;
    Ref<T> _selectedButton;
    Ref<HorizontalLayoutGroup> layoutGroup;
};

}  // namespace Vantu::UI
