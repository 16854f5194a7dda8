/*
 * Runs a drop-down choice: it keeps the chosen index, mirrors it in the caption and builds the
 * option list on demand. Show creates two overlays under the root canvas, a blocker and above it
 * the list, and keeps them in _blocker and _list until Hide destroys them. Clicks on an item or on
 * the blocker come back through the small handler components at the end, which point to their
 * dropdown. Index changes made through SetValue, SetOptions or an item click pass through Set,
 * which clamps and notifies.
 */
#include <engine/ui/widgets/Dropdown.h>

#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>
#include <engine/ui/events/GraphicRaycaster.h>

#include <algorithm>

namespace {

RectTransform* Rect2(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Makes the rectangle fill its parent: anchors on opposite corners, with no extra size or offset.
void Stretch(RectTransform* rt) {
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
}

}  // namespace

void Dropdown::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    Visit(v, "captionText", _captionText);
    Visit(v, "itemHeight", _itemHeight);
    Visit(v, "options", _options);
    // The index is visited directly, not through Set, so it can lie outside the options;
    // RefreshShownValue allows for that.
    Visit(v, "value", _value);
    Visit(v, "onValueChanged", onValueChanged);
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    // Setting the same index again fits it to the new list: index 4 with three new options becomes
    // 2 and raises onValueChanged. If the index still fits, only the caption is refreshed.
    Set(_value, true);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) _options.push_back(OptionData{text});
    // The index stays as it is, but the first option added to an empty list becomes the one shown.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

Text* Dropdown::captionText() const { return _captionText.Get(); }

void Dropdown::SetCaptionText(Text* caption) {
    _captionText = caption;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // The cast comes before the subtraction, so an empty list gives -1 rather than a huge unsigned
    // number, and max lifts it to 0 to keep the clamp range valid. With three options, a value of
    // 7 becomes 2.
    int last = std::max(static_cast<int>(_options.size()) - 1, 0);
    int clamped = std::clamp(value, 0, last);
    bool changed = clamped != _value;
    _value = clamped;
    // Refreshed even when the index is unchanged, as the option's text may differ. Listeners run
    // last and see the new value and caption.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    Text* caption = _captionText.Get();
    if (caption == nullptr) return;
    // An index without an option, as in an empty list, blanks the caption.
    bool has = _value >= 0 && _value < static_cast<int>(_options.size());
    caption->SetText(has ? _options[static_cast<std::size_t>(_value)].text : std::string());
}

bool Dropdown::IsExpanded() const { return _list.Get() != nullptr && _list->activeSelf(); }

std::vector<GameObject*> Dropdown::shownItems() const {
    std::vector<GameObject*> items;
    GameObject* list = _list.Get();
    if (list == nullptr || !list->activeSelf()) return items;
    for (int i = 0; i < list->transform()->childCount(); ++i) items.push_back(list->transform()->GetChild(i)->gameObject());
    return items;
}

// Creates an object directly under the root canvas, with its own Canvas so that it sorts by the
// given order. Returns null when the dropdown is under no canvas. The caller keeps the result for
// Hide to destroy.
GameObject* Dropdown::MakeOverlay(const std::string& name, int sortingOrder) const {
    Canvas* canvas = Canvas::Of(this);
    Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    if (root == nullptr) return nullptr;
    GameObject* go = GameObject::Create<RectTransform>(name, root->transform());
    Canvas* own = go->AddComponent<Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingOrder(sortingOrder);
    go->AddComponent<GraphicRaycaster>();
    return go;
}

void Dropdown::Show() {
    // A second Show while the list is open would overwrite _list and _blocker and lose track of
    // the first pair.
    if (!IsActive() || !IsInteractable() || IsExpanded()) return;
    Canvas* canvas = Canvas::Of(this);
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (canvas == nullptr || self == nullptr) {
        Logger::Log(LogType::Error, "Dropdown: \"" + name() + "\" is not on a canvas and cannot show its list", this);
        return;
    }
    // One below the list's order, so the items stay above the blocker.
    GameObject* blocker = MakeOverlay("Blocker", LIST_SORTING_ORDER - 1);
    Stretch(Rect2(blocker));
    // The clear Graphic is there to be hit by clicks, not to be seen.
    blocker->AddComponent<Graphic>()->SetColor(Color::clear());
    blocker->AddComponent<DropdownBlocker>()->dropdown = this;
    _blocker = blocker;

    GameObject* list = MakeOverlay("Dropdown List", LIST_SORTING_ORDER);
    _list = list;
    // The list hangs from the dropdown's bottom edge, in the root canvas's units.
    auto* rootRect = static_cast<RectTransform*>(list->transform()->parent());
    Rect world = self->worldRect();
    // Both ends of the bottom edge are converted, so the width is also in root canvas units.
    Vector3 left = rootRect->InverseTransformPoint(Vector3(world.xMin(), world.yMin()));
    Vector3 right = rootRect->InverseTransformPoint(Vector3(world.xMax(), world.yMin()));
    float width = right.x - left.x;
    RectTransform* listRect = Rect2(list);
    listRect->SetAnchorMin({0, 0});
    listRect->SetAnchorMax({0, 0});
    // The pivot is the list's top-left corner, so it grows downwards from the dropdown's
    // bottom-left one.
    listRect->SetPivot({0, 1});
    listRect->SetSizeDelta({width, _itemHeight * static_cast<float>(_options.size())});
    // The anchor is the root rectangle's lower-left corner, while the converted point is relative
    // to the root's origin. With a rect minimum of (-960, -540), the point (-200, 100) becomes
    // (760, 640).
    listRect->SetAnchoredPosition(Vector2(left.x, left.y) - rootRect->rect().min());

    for (std::size_t i = 0; i < _options.size(); ++i) {
        GameObject* item = GameObject::Create<RectTransform>("Item " + std::to_string(i) + ": " + _options[i].text,
                                                             list->transform());
        RectTransform* itemRect = Rect2(item);
        itemRect->SetAnchorMin({0, 1});
        itemRect->SetAnchorMax({0, 1});
        itemRect->SetPivot({0, 1});
        itemRect->SetSizeDelta({width, _itemHeight});
        // At a height of 80, item 2 sits 160 below the list's top.
        itemRect->SetAnchoredPosition({0, -_itemHeight * static_cast<float>(i)});
        item->AddComponent<Graphic>();
        auto* chooser = item->AddComponent<DropdownItem>();
        chooser->dropdown = this;
        chooser->index = static_cast<int>(i);
        GameObject* label = GameObject::Create<RectTransform>("Item Label", item->transform());
        Stretch(Rect2(label));
        Text* text = label->AddComponent<Text>();
        text->SetText(_options[i].text);
        // The label covers the whole item, so it lets clicks through to the item's own Graphic.
        text->SetRaycastTarget(false);
    }
}

void Dropdown::Hide() {
    // Looping over pointers lets Reset clear the members themselves, so a repeated Hide finds
    // nothing to do.
    for (Ref<GameObject>* part : {&_list, &_blocker}) {
        if (GameObject* go = part->Get()) {
            // Out of reach of this frame's raycasts at once; gone at the frame's end.
            go->SetActive(false);
            Object::Destroy(go);
        }
        part->Reset();
    }
}

void Dropdown::OnDisable() {
    // The overlays hang under the root canvas, not under this object, so disabling it would not
    // take them along.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnItemChosen(int index) {
    // Listeners run while the list is still open. Choosing the current option raises no event but
    // still closes it.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void DropdownItem::OnPointerClick(PointerEventData&) {
    if (Dropdown* owner = dropdown.Get()) owner->OnItemChosen(index);
}

void DropdownBlocker::OnPointerClick(PointerEventData&) {
    if (Dropdown* owner = dropdown.Get()) owner->Hide();
}
