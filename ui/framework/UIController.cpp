/*
 * Builds the configured panels once from their templates, files them under their dynamic class,
 * and from then on shows, hides and reorders those same instances. Awake has to run first, since
 * lookups by class have nothing to find before it. Screens replace one another and bring their
 * linked parts along. Popups go above them, either at once or through a queue that moves on when
 * the hide event of the queued popup arrives. Requests by kind find the panel first and then join
 * the paths used by class. Sibling order under the container decides what lies on top.
 */
#include "ui/framework/UIController.h"

#include "core/config/Configs.h"
#include "core/config/UIConfig.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/util/Debug.h"
#include "ui/framework/DataUI.h"
#include "ui/framework/TransitionController.h"
#include "ui/framework/panels/PopupUI.h"
#include "ui/framework/panels/ScreenPartUI.h"
#include "ui/framework/panels/ScreenUI.h"

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/TypeNames.h>
#include <engine/loop/Waits.h>
#include <engine/render/Camera.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/RectTransform.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vantu::UI {

namespace {

/// Panels filed under their exact class, in registration order (HideAll
/// walks them in that order; a handful of classes makes a scan cheap).
template <class T>
class Filed {
public:
    // Throws for a class that was never filed, but returns null for a filed panel that no longer
    // exists, so a result can still be null.
    T* Find(std::type_index type) const {
        const Ref<T>* filed = Entry(type);
        if (filed == nullptr) {
            throw std::out_of_range("UIController: no panel of class \"" + DemangledTypeName(type.name()) +
                                    "\" was created");
        }
        return filed->Get();
    }
    /// Null when the class was never filed.
    T* TryFind(std::type_index type) const {
        const Ref<T>* filed = Entry(type);
        return filed != nullptr ? filed->Get() : nullptr;
    }
    bool Contains(std::type_index type) const { return Entry(type) != nullptr; }
    /// A second panel of a class replaces the first in its place.
    void File(std::type_index type, T* panel) {
        for (auto& entry : _entries) {
            if (entry.first == type) {
                entry.second = panel;
                return;
            }
        }
        _entries.emplace_back(type, panel);
    }
    /// The live panels in registration order.
    std::vector<T*> All() const {
        std::vector<T*> panels;
        for (const auto& entry : _entries) {
            if (T* panel = entry.second.Get()) panels.push_back(panel);
        }
        return panels;
    }
    /// The first live panel of `kind` in registration order; null when none.
    T* FindByKind(PanelKind kind) const {
        for (const auto& entry : _entries) {
            T* panel = entry.second.Get();
            if (panel != nullptr && panel->Kind() == kind) return panel;
        }
        return nullptr;
    }

private:
    // The result points into the vector, so it holds only until File appends another entry.
    const Ref<T>* Entry(std::type_index type) const {
        for (const auto& [filedType, panel] : _entries) {
            if (filedType == type) return &panel;
        }
        return nullptr;
    }

    std::vector<std::pair<std::type_index, Ref<T>>> _entries;
};

// Lives outside the controller, and OnDestroy clears nothing here but instance. currentPanels
// lists the parts that count as active beside the current screen. currentPopupQueuedItem is filled
// when an entry leaves popupsQueue and stays filled until that popup's hide event, which is what
// holds the next entry back.
struct State {
    Ref<UIController> instance;
    Filed<ScreenUI> screens;
    Filed<PopupUI> popups;
    Filed<ScreenPartUI> panels;
    std::deque<UIController::PopupQueueItem> popupsQueue;
    std::optional<UIController::PopupQueueItem> currentPopupQueuedItem;
    std::vector<Ref<ScreenPartUI>> currentPanels;
    Ref<ScreenUI> currentScreen;
    Ref<PopupUI> currentPopup;
    /// Stands in for the links asset when the UI config names none.
    std::unique_ptr<DataUI> noLinks;
};

State& S() {
    static StaticSlot<std::unique_ptr<State>> state("UIController");
    if (*state == nullptr) *state = std::make_unique<State>();
    return **state;
}

// Compares instances, while HasPart compares classes. A null part would match a dead reference in
// the list, so callers check for null first.
bool IsActivePanel(const ScreenPartUI* part) {
    const auto& panels = S().currentPanels;
    return std::any_of(panels.begin(), panels.end(), [part](const Ref<ScreenPartUI>& p) { return p.Get() == part; });
}

// Returns copies of the references, so the result stays usable when a later lookup appends an
// entry to the links asset and moves the existing ones in memory.
std::vector<Ref<ScreenPartUI>> LiveLinks(const PanelUiData& links) {
    std::vector<Ref<ScreenPartUI>> live;
    for (const Ref<ScreenPartUI>& part : links.PanelUiLinkedParts) {
        if (part.Get() != nullptr) live.push_back(part);
    }
    return live;
}

void MoveToTop(Component* panel) { panel->transform()->SetAsLastSibling(); }

/// The created part of a linked part template's class. A links asset
/// replaced after start-up may name a part that was never created: skipped.
ScreenPartUI* CreatedPartOf(const Ref<ScreenPartUI>& link) {
    const ScreenPartUI* partTemplate = link.Get();
    return partTemplate != nullptr ? S().panels.TryFind(typeid(*partTemplate)) : nullptr;
}

}  // namespace

UIController::PopupQueueItem::PopupQueueItem(PopupUI* popup, std::function<void(PopupUI*)> onShowed,
                                             std::function<void()> onClosed)
    : Popup(popup), OnShowed(std::move(onShowed)), OnClosed(std::move(onClosed)) {}

UIController::PopupQueueItem::PopupQueueItem(PopupUI* popup, std::function<void()> onClosed)
    : PopupQueueItem(popup, nullptr, std::move(onClosed)) {}

UIController::PopupQueueItem::PopupQueueItem(PopupUI* popup) : PopupQueueItem(popup, nullptr, nullptr) {}

VANTU_DEFINE_FIELDS(UIController, Behaviour, _container, _canvas, _transition, _canvasGroup, _cameraUi)

IUIController* UIController::Instance() { return S().instance.Get(); }

// ---- start-up ---------------------------------------------------------------

void UIController::Awake() {
    S().instance = this;
    ServicesEvents::OnInit = ServicesEvents::OnInit + HANDLER(this, UIController::EnableControl);
    GameEvents::OnPopupHided = GameEvents::OnPopupHided + HANDLER(this, UIController::PopupHidedHandler);
    CreatePanels();
    EnableControl();
}

void UIController::OnDestroy() {
    // These are the same object and method pairs that Awake added, so the events keep no handler
    // of a destroyed controller.
    ServicesEvents::OnInit = ServicesEvents::OnInit - HANDLER(this, UIController::EnableControl);
    GameEvents::OnPopupHided = GameEvents::OnPopupHided - HANDLER(this, UIController::PopupHidedHandler);
    // Another controller may have woken and taken the slot before this one is destroyed, so the
    // slot is cleared only by the controller it still names.
    if (S().instance.Get() == this) S().instance.Reset();
}

void UIController::CreatePanels() {
    ::RectTransform* container = _container.Get();
    if (container == nullptr) {
        Debug::LogWarning("UIController: no container is set, so no panel is created");
        return;
    }
    // Nothing created under an inactive container runs a hook before Init.
    container->gameObject()->SetActive(false);
    if (UIConfig* config = Configs::Get<UIConfig>()) {
        // Templates A, B and C end up as siblings in the order C, B, A, because each in turn is
        // put first.
        for (const AssetRef<GameObject>& screenTemplate : config->UiScreens) {
            GameObject* root = screenTemplate.Get();
            if (root == nullptr) continue;
            // Each screen goes under everything created before it: screens lie
            // below all parts and popups, in reverse config order.
            if (PanelUI* screen = Create(root)) screen->transform()->SetAsFirstSibling();
            // The lookup is made with the template's component, which works because entries are
            // matched by class. A template without a screen component gets the empty entry, so no
            // parts are created for it.
            CreateLinkedParts(Links().GetScreenData(root->GetComponent<ScreenUI>()));
        }
        for (const AssetRef<GameObject>& popupTemplate : config->UiPopups) {
            GameObject* root = popupTemplate.Get();
            if (root == nullptr) continue;
            Create(root);
            CreateLinkedParts(Links().GetPopupData(root->GetComponent<PopupUI>()));
        }
    } else {
        Debug::LogError("UIController: no UIConfig asset (resources/UIConfig.json), so no screen, part or popup "
                        "is created");
    }
    container->gameObject()->SetActive(true);
}

void UIController::CreateLinkedParts(const PanelUiData& links) {
    for (const Ref<ScreenPartUI>& part : LiveLinks(links)) {
        const ScreenPartUI* partTemplate = part.Get();
        // A part linked to several panels is created at its first link; later links neither copy
        // it nor move it.
        if (S().panels.Contains(typeid(*partTemplate))) continue;
        if (PanelUI* created = Create(partTemplate->gameObject())) MoveToTop(created);
    }
}

PanelUI* UIController::Create(GameObject* panelTemplate) {
    GameObject* copy = Instantiate(panelTemplate, _container.Get());
    if (copy == nullptr) return nullptr;
    // The copy is switched off itself as well, so switching the container back on does not reveal
    // it.
    copy->SetActive(false);
    auto* panel = copy->GetComponent<PanelUI>();
    if (panel == nullptr) {
        Debug::LogError("UIController: the template \"" + panelTemplate->name() + "\" holds no panel");
        return nullptr;
    }
    panel->Init();
    Register(panel);
    return panel;
}

void UIController::Register(PanelUI* panel) {
    if (panel == nullptr) return;
    // The dereferenced pointer gives the dynamic class, which is the key that requests must name
    // exactly. Asking with a base class of the panel does not match it.
    const std::type_index type = typeid(*panel);
    const char* kind = nullptr;
    if (auto* screen = dynamic_cast<ScreenUI*>(panel)) {
        S().screens.File(type, screen);
        kind = "\" screen registered.";
    } else if (auto* part = dynamic_cast<ScreenPartUI*>(panel)) {
        S().panels.File(type, part);
        kind = "\" panel registered.";
    } else if (auto* popup = dynamic_cast<PopupUI*>(panel)) {
        S().popups.File(type, popup);
        kind = "\" popup registered.";
    } else {
        return;
    }
    Debug::Log(std::string("UI \"") + panel->TypeName() + kind);
}

DataUI& UIController::Links() {
    UIConfig* config = Configs::Get<UIConfig>();
    auto* links = config != nullptr ? dynamic_cast<DataUI*>(config->DataUI.Get()) : nullptr;
    if (links != nullptr) return *links;
    // Kept in the static state because callers receive a reference to it. It starts without links,
    // so panels then come up without parts.
    if (!S().noLinks) S().noLinks = ScriptableObject::CreateInstance<DataUI>();
    return *S().noLinks;
}

// ---- properties and lookups ---------------------------------------------------

ITransitionController* UIController::Transition() { return _transition.Get(); }

::RectTransform* UIController::Container() { return _container.Get(); }

::Canvas* UIController::Canvas() { return _canvas.Get(); }

::Camera* UIController::Camera() { return _cameraUi.Get(); }

ScreenUI* UIController::FiledScreen(std::type_index type) { return S().screens.Find(type); }

PopupUI* UIController::FiledPopup(std::type_index type) { return S().popups.Find(type); }

ScreenPartUI* UIController::FiledPart(std::type_index type) { return S().panels.Find(type); }

ScreenUI* UIController::GetCurrentScreen() { return S().currentScreen.Get(); }

PopupUI* UIController::FindPopup(PanelKind kind) { return S().popups.FindByKind(kind); }

ScreenPartUI* UIController::FindPart(PanelKind kind) { return S().panels.FindByKind(kind); }

bool UIController::IsAnyPopupShowed() {
    const std::vector<PopupUI*> popups = S().popups.All();
    return std::any_of(popups.begin(), popups.end(), [](const PopupUI* popup) { return popup->IsShowed(); });
}

// ---- screens and parts ----------------------------------------------------------

void UIController::ChangeScreenByType(std::type_index type, bool clearPrev) {
    // Resolved before any state changes, so a class that was never created throws while the old
    // screen is still in place.
    ScreenUI* next = FiledScreen(type);
    ScreenUI* previous = S().currentScreen.Get();
    if (previous != nullptr && previous == next) return;
    // Set before anything is hidden, so a RemoveActivePanel call made during a hide is judged by
    // the new screen's links.
    S().currentScreen = next;
    if (previous != nullptr) previous->Hide(false);

    const std::vector<Ref<ScreenPartUI>> links = LiveLinks(Links().GetScreenData(next));
    PanelUiData linked(next, links);
    auto& active = S().currentPanels;
    // Suppose A and B are active, the next screen links B and C, and clearPrev is false. A is
    // erased and hidden, while B is kept and the index moves past it. The loop below then shows C
    // if it is available, and lifts both B and C. With clearPrev true, A and B are both hidden,
    // and B is shown again if it is available.
    for (std::size_t i = 0; i < active.size();) {
        ScreenPartUI* part = active[i].Get();
        if (part != nullptr && !clearPrev && linked.HasPart(part)) {
            ++i;
            continue;
        }
        // Erased before the hide, so a RemoveActivePanel call from within it finds the part
        // already gone and cannot shift the entries. The index stays put because the next entry
        // has moved into this position.
        active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
        if (part != nullptr) part->Hide(false);
    }
    for (const Ref<ScreenPartUI>& link : links) {
        ScreenPartUI* part = CreatedPartOf(link);
        if (part == nullptr) continue;
        if (part->IsShowAvailable() && (clearPrev || !IsActivePanel(part))) {
            AddActivePanel(part);
            part->Show(false);
        }
        // Done for kept parts too, in link order, so the last link ends topmost among the linked
        // parts.
        MoveToTop(part);
    }
    // The new screen's parts stay under a popup that is showing.
    for (PopupUI* popup : S().popups.All()) if (popup->IsShowed()) MoveToTop(popup);
    next->Show(true);
    // Raised last, so listeners find the new screen current and its parts in place. previous is
    // null when no screen was current, as after HideAll.
    Raise(GameEvents::OnScreenChanged, previous, next);
}

ScreenPartUI* UIController::ShowPartByType(std::type_index type, bool forced) {
    ScreenPartUI* part = FiledPart(type);
    // forced overrides the part's own availability check. A part that is refused here is still
    // returned, so a non-null result does not mean that it was shown.
    if (part != nullptr && (part->IsShowAvailable() || forced)) {
        part->Show(false);
        MoveToTop(part);
    }
    return part;
}

void UIController::HideCurrentScreen() {
    // Walks a copy, because hiding a part may lead to RemoveActivePanel, which changes the list.
    const std::vector<Ref<ScreenPartUI>> active = S().currentPanels;
    for (const Ref<ScreenPartUI>& part : active) {
        if (ScreenPartUI* live = part.Get()) live->Hide(false);
    }
    if (ScreenUI* screen = S().currentScreen.Get()) screen->Hide(false);
}

void UIController::AddActivePanel(ScreenPartUI* part) {
    if (part != nullptr && !IsActivePanel(part)) S().currentPanels.emplace_back(part);
}

void UIController::RemoveActivePanel(ScreenPartUI* part) {
    if (ScreenUI* screen = S().currentScreen.Get()) {
        // A linked part stays active while its screen is current, hidden or not.
        if (Links().GetScreenData(screen).HasPart(part)) return;
    }
    std::erase_if(S().currentPanels, [part](const Ref<ScreenPartUI>& p) { return p.Raw() == part; });
}

void UIController::HideAll() {
    for (ScreenUI* screen : S().screens.All()) {
        if (screen->DeactivateOnInit()) screen->Hide(false);
    }
    for (PopupUI* popup : S().popups.All()) {
        if (popup->DeactivateOnInit()) popup->Hide(false);
    }
    for (ScreenPartUI* part : S().panels.All()) {
        if (part->DeactivateOnInit()) part->Hide(false);
    }
    // Cleared after the hides, so handlers that run during them still find the old current screen
    // and popup. The reset also applies when DeactivateOnInit is false, so such a panel can stay
    // visible without being current.
    S().currentScreen.Reset();
    S().currentPopup.Reset();
    S().currentPanels.clear();
}

// ---- popups ---------------------------------------------------------------------

PopupUI* UIController::ShowPopupByType(std::type_index type, std::function<void()> onClosed) {
    return ShowPopupNow(FiledPopup(type), std::move(onClosed));
}

// Immediate, queued and by-kind requests all end here. The popup becomes current before Show, so a
// hide reported from within Show finds it and clears it. Its parts are lifted after the popup
// itself and therefore lie above it.
PopupUI* UIController::ShowPopupNow(PopupUI* popup, std::function<void()> onClosed) {
    if (popup == nullptr) return nullptr;
    S().currentPopup = popup;
    popup->Show(std::move(onClosed), true);
    MoveToTop(popup);
    if (popup->IsFullscreen) CoverScreens(popup);
    for (const Ref<ScreenPartUI>& link : LiveLinks(Links().GetPopupData(popup))) {
        ScreenPartUI* part = CreatedPartOf(link);
        if (part == nullptr) continue;
        // A part that is already showing, such as one of the current screen's, is not shown again
        // but only lifted above the popup.
        if (!part->IsShowed()) part->Show(false);
        MoveToTop(part);
    }
    Raise(GameEvents::OnPopupShowed, popup);
    return popup;
}

// Covers the screens by alpha alone, without calling Hide on them, so at close they need only
// their alpha back.
void UIController::CoverScreens(PopupUI* popup) {
    // The screens covered are remembered, not asked for again at close: by
    // then HideAll or a screen change may have hidden them, and a hidden
    // screen left at alpha 0 would come back invisible when next shown.
    std::vector<Ref<ScreenUI>> covered;
    for (ScreenUI* screen : S().screens.All()) {
        if (!screen->IsShowed()) continue;
        screen->CanvasGroup()->SetAlpha(0.0f);
        covered.emplace_back(screen);
    }
    popup->AddEventClose([covered] {
        for (const Ref<ScreenUI>& screen : covered) {
            if (ScreenUI* live = screen.Get()) live->CanvasGroup()->SetAlpha(1.0f);
        }
        for (ScreenUI* screen : S().screens.All()) {
            if (screen->IsShowed()) screen->CanvasGroup()->SetAlpha(1.0f);
        }
    });
}

void UIController::ShowPopupQueuedByType(std::type_index type, std::function<void()> onClosed,
                                         std::function<void(PopupUI*)> onShowed) {
    PopupUI* popup = FiledPopup(type);
    S().popupsQueue.emplace_back(popup, std::move(onShowed), std::move(onClosed));
    TryShowNextQueued();
}

// Keeps at most one queued popup up at a time. If A and then B are queued, A leaves the queue and
// is shown at once while B waits; A's hide event empties currentPopupQueuedItem and B follows. A
// popup shown directly does not fill that slot, so it does not hold the queue back.
void UIController::TryShowNextQueued() {
    if (S().currentPopupQueuedItem.has_value() || S().popupsQueue.empty()) return;
    S().currentPopupQueuedItem = std::move(S().popupsQueue.front());
    S().popupsQueue.pop_front();
    // Copied out: showing may already hide the popup and move the queue on.
    const PopupQueueItem item = *S().currentPopupQueuedItem;
    PopupUI* popup = ShowPopupNow(item.Popup.Get(), item.OnClosed);
    if (item.OnShowed) item.OnShowed(popup);
}

void UIController::PopupHidedHandler(PopupUI* popup) {
    if (popup == nullptr) return;
    if (PopupUI* current = S().currentPopup.Get(); current != nullptr && typeid(*current) == typeid(*popup)) {
        S().currentPopup.Reset();
    }
    // Only the popup that the queue itself put up moves it on; hiding a different one leaves the
    // waiting entries alone.
    if (!S().currentPopupQueuedItem.has_value() || S().currentPopupQueuedItem->Popup.Raw() != popup) return;
    S().currentPopupQueuedItem.reset();
    // A hide without animation reports itself before the popup's close
    // callbacks run: showing the same popup again at once would hand its
    // next entry's callback to this close. That entry waits a frame instead.
    const bool samePopupNext = !S().popupsQueue.empty() && S().popupsQueue.front().Popup.Raw() == popup;
    if (samePopupNext && isActiveAndEnabled()) {
        StartRoutine(ShowNextQueuedNextFrame());
        return;
    }
    TryShowNextQueued();
}

Routine UIController::ShowNextQueuedNextFrame() {
    co_await NextFrame{};
    TryShowNextQueued();
}

void UIController::HidePopupByType(std::type_index type) {
    // This lookup does not throw, so a class never filed and a popup that no longer exists both
    // end in the logged error.
    PopupUI* popup = S().popups.TryFind(type);
    if (popup == nullptr) {
        Debug::LogError("UIController: HidePopupByType: no popup of class " + DemangledTypeName(type.name()) +
                        " is there to hide");
        return;
    }
    popup->Hide(false);
}

void UIController::HideCurrentPopup() {
    PopupUI* popup = S().currentPopup.Get();
    if (popup == nullptr) return;
    popup->Hide(false);
    S().currentPopup.Reset();
}

// ---- by kind ----------------------------------------------------------------------

namespace {

ScreenUI* FindScreen(PanelKind kind) { return S().screens.FindByKind(kind); }

void LogNoPanelOfKind(const char* what, PanelKind kind) {
    Debug::LogError(std::string("UIController: no ") + what + " of kind " + std::to_string(static_cast<int>(kind)) +
                    " was created (is its template listed in UIConfig?)");
}

}  // namespace

// A kind with no screen is logged and ignored, whereas a class with no screen throws. If several
// screens share a kind, the first one filed is taken. It is passed on by its class, so both kinds
// of request use the same switching code.
void UIController::ChangeScreenByKind(PanelKind kind, bool clearPrev) {
    ScreenUI* screen = FindScreen(kind);
    if (screen == nullptr) {
        LogNoPanelOfKind("screen", kind);
        return;
    }
    ChangeScreenByType(typeid(*screen), clearPrev);
}

PopupUI* UIController::ShowPopupByKind(PanelKind kind, std::function<void()> onClosed) {
    PopupUI* popup = FindPopup(kind);
    if (popup == nullptr) {
        LogNoPanelOfKind("popup", kind);
        return nullptr;
    }
    return ShowPopupNow(popup, std::move(onClosed));
}

void UIController::ShowPopupQueuedByKind(PanelKind kind, std::function<void()> onClosed,
                                         std::function<void(PopupUI*)> onShowed) {
    PopupUI* popup = FindPopup(kind);
    if (popup == nullptr) {
        LogNoPanelOfKind("popup", kind);
        return;
    }
    ShowPopupQueuedByType(typeid(*popup), std::move(onClosed), std::move(onShowed));
}

void UIController::HidePopupByKind(PanelKind kind) {
    PopupUI* popup = FindPopup(kind);
    if (popup == nullptr) {
        LogNoPanelOfKind("popup", kind);
        return;
    }
    popup->Hide(false);
}

// ---- input and visibility -----------------------------------------------------

void UIController::EnableControl() {
    // While the group blocks raycasts its panels can receive pointer input; with the flag off,
    // hits pass through all of them. This also runs on OnInit, which restores input after an
    // earlier DisableControl.
    if (::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
}

void UIController::DisableControl() {
    if (::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
}

void UIController::HideUI() {
    // Changes only the alpha of the group. The current screen, the popup queue and raycast
    // blocking stay as they are, so ShowUI brings back the same state.
    if (::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
}

void UIController::ShowUI() {
    if (::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
}

}  // namespace Vantu::UI
