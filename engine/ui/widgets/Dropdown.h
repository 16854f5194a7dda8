#pragma once
#include <engine/serialization/FieldMacros.h>
#include <engine/ui/events/UIEvent.h>
#include <engine/ui/widgets/Selectable.h>

#include <string>
#include <vector>

class GameObject;
class Text;

/// A choice of one option from a list. The caption shows the chosen option's
/// text; a click opens a plain list of the options below the dropdown, on
/// top of every canvas (its own canvas, sorting order LIST_SORTING_ORDER),
/// over a transparent blocker covering the screen. A click on an option
/// chooses it and closes the list; a click on the blocker (anywhere else)
/// or Escape closes it without a change.
///
/// `value` is the chosen index, kept within the options (0 for an empty
/// list); changing it raises `onValueChanged` unless done without notify.
/// The list is made of plain graphics and texts, `itemHeight` canvas units
/// per option, as wide as the dropdown; it is a run-time object named
/// "Dropdown List" under the root canvas.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    static constexpr int LIST_SORTING_ORDER = 30000;

    struct OptionData {
        std::string text;
        VANTU_RECORD(text)
    };

    UIEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    Text* captionText() const;
    void SetCaptionText(Text* caption);
    float itemHeight() const { return _itemHeight; }
    void SetItemHeight(float height) { _itemHeight = height; }

    /// Shows the caption for the current value.
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const;
    /// The open list's option objects, in option order (empty when closed).
    std::vector<GameObject*> shownItems() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Dropdown"; }

protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    friend class DropdownItem;
    void Set(int value, bool notify);
    void OnItemChosen(int index);
    GameObject* MakeOverlay(const std::string& name, int sortingOrder) const;

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Text> _captionText;
    float _itemHeight = 80.0f;
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
};

/// One option of an open dropdown list: a click chooses it.
class DropdownItem : public Behaviour, public IPointerClickHandler {
public:
    Ref<Dropdown> dropdown;
    int index = 0;
    void OnPointerClick(PointerEventData& eventData) override;
    const char* TypeName() const override { return "DropdownItem"; }
};

/// The screen-wide catcher behind an open dropdown list: a click closes the list.
class DropdownBlocker : public Behaviour, public IPointerClickHandler {
public:
    Ref<Dropdown> dropdown;
    void OnPointerClick(PointerEventData& eventData) override;
    const char* TypeName() const override { return "DropdownBlocker"; }
};
