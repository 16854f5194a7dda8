#pragma once
#include "core/types/PanelKind.h"

#include <functional>
#include <typeindex>
#include <typeinfo>

class Canvas;
class Camera;
class RectTransform;

namespace Vantu::UI {
class PopupUI;
class ScreenPartUI;
class ScreenUI;
}  // namespace Vantu::UI

namespace Vantu {

class ITransitionController;

/// The one owner of the game's UI: every screen, screen part and popup is
/// created once and filed under its exact class, and shown and hidden on
/// request by class. Exactly one screen is current; popups may be queued to
/// appear one after another. Reached through `Services::UI()`.
///
/// The class operations are templates over a few virtual steps by class.
/// Asking for a class that was never filed is a programming error: it throws
/// std::out_of_range before anything changes.
class IUIController {
public:
    virtual ~IUIController() = default;

    /// Hides every screen, popup and part that goes away when a game is
    /// initialised and forgets the current screen, popup and active parts.
    virtual void HideAll() = 0;
    /// The full-screen fade of scene loads; null when the UI has none.
    virtual ITransitionController* Transition() = 0;
    /// Parent of every created panel.
    virtual ::RectTransform* Container() = 0;
    virtual ::Canvas* Canvas() = 0;
    /// The UI camera; null until the engine has cameras.
    virtual ::Camera* Camera() = 0;

    template <class T>
    T* GetScreen() { return static_cast<T*>(FiledScreen(typeid(T))); }
    template <class T>
    T* GetPopup() { return static_cast<T*>(FiledPopup(typeid(T))); }
    template <class T>
    T* GetPart() { return static_cast<T*>(FiledPart(typeid(T))); }
    /// Makes the screen of T current. `clearPrev` hides every active part
    /// and shows the new screen's parts afresh; otherwise parts the screens
    /// share stay as they are.
    template <class T>
    void ChangeScreen(bool clearPrev) { ChangeScreenByType(typeid(T), clearPrev); }
    /// Shows the popup of T at once, over everything, and returns it.
    template <class T>
    T* ShowPopup(std::function<void()> onClosed = nullptr) {
        return static_cast<T*>(ShowPopupByType(typeid(T), std::move(onClosed)));
    }
    /// Queues the popup of T; it shows once every queued popup before it has
    /// finished hiding. `onShowed` is called with it when it shows.
    template <class T>
    void ShowPopupQueued(std::function<void()> onClosed = nullptr,
                         std::function<void(UI::PopupUI*)> onShowed = nullptr) {
        ShowPopupQueuedByType(typeid(T), std::move(onClosed), std::move(onShowed));
    }
    /// Shows the part of T when it is available now or `forced`; returns it either way.
    template <class T>
    T* ShowPart(bool forced) { return static_cast<T*>(ShowPartByType(typeid(T), forced)); }
    /// Hides the popup of T without animation.
    template <class T>
    void HidePopup() { HidePopupByType(typeid(T)); }
    /// Whether the current screen is a T (a subclass counts).
    template <class T>
    bool IsScreen() { return dynamic_cast<T*>(GetCurrentScreen()) != nullptr; }
    /// Whether the current screen is of `kind`: how the widgets below the
    /// screens ask, without knowing the screen classes.
    bool IsScreen(PanelKind kind) { return KindOf(GetCurrentScreen()) == kind; }
    /// The first filed popup of `kind`; null when none is filed.
    virtual UI::PopupUI* FindPopup(PanelKind kind) = 0;
    /// The first filed screen part of `kind`; null when none is filed.
    virtual UI::ScreenPartUI* FindPart(PanelKind kind) { (void)kind; return nullptr; }

    // The class operations by kind, for callers below the panels' classes
    // (the battle flow opening the menu's panels). A kind that no filed panel
    // carries is logged as an error and changes nothing.
    void ChangeScreen(PanelKind kind, bool clearPrev) { ChangeScreenByKind(kind, clearPrev); }
    UI::PopupUI* ShowPopup(PanelKind kind, std::function<void()> onClosed = nullptr) {
        return ShowPopupByKind(kind, std::move(onClosed));
    }
    void ShowPopupQueued(PanelKind kind, std::function<void()> onClosed = nullptr,
                         std::function<void(UI::PopupUI*)> onShowed = nullptr) {
        ShowPopupQueuedByKind(kind, std::move(onClosed), std::move(onShowed));
    }
    void HidePopup(PanelKind kind) { HidePopupByKind(kind); }

    virtual bool IsAnyPopupShowed() = 0;
    virtual UI::ScreenUI* GetCurrentScreen() = 0;
    virtual void HideCurrentPopup() = 0;
    /// Hides the active parts and the current screen, which stays current.
    virtual void HideCurrentScreen() = 0;
    /// Screen parts report here when they become enabled and when their hide has finished.
    virtual void AddActivePanel(UI::ScreenPartUI* part) = 0;
    virtual void RemoveActivePanel(UI::ScreenPartUI* part) = 0;
    /// Let UI elements receive touches again / stop them all.
    virtual void EnableControl() = 0;
    virtual void DisableControl() = 0;
    /// The whole UI invisible / visible again.
    virtual void HideUI() = 0;
    virtual void ShowUI() = 0;

protected:
    virtual UI::ScreenUI* FiledScreen(std::type_index type) = 0;
    virtual UI::PopupUI* FiledPopup(std::type_index type) = 0;
    virtual UI::ScreenPartUI* FiledPart(std::type_index type) = 0;
    virtual void ChangeScreenByType(std::type_index type, bool clearPrev) = 0;
    virtual UI::PopupUI* ShowPopupByType(std::type_index type, std::function<void()> onClosed) = 0;
    virtual void ShowPopupQueuedByType(std::type_index type, std::function<void()> onClosed,
                                 std::function<void(UI::PopupUI*)> onShowed) = 0;
    virtual UI::ScreenPartUI* ShowPartByType(std::type_index type, bool forced) = 0;
    virtual void HidePopupByType(std::type_index type) = 0;
    // A fake that files no panels answers none.
    virtual void ChangeScreenByKind(PanelKind kind, bool clearPrev) { (void)kind, (void)clearPrev; }
    virtual UI::PopupUI* ShowPopupByKind(PanelKind kind, std::function<void()> onClosed) {
        (void)kind, (void)onClosed;
        return nullptr;
    }
    virtual void ShowPopupQueuedByKind(PanelKind kind, std::function<void()> onClosed,
                                       std::function<void(UI::PopupUI*)> onShowed) {
        (void)kind, (void)onClosed, (void)onShowed;
    }
    virtual void HidePopupByKind(PanelKind kind) { (void)kind; }
};

}  // namespace Vantu
