#pragma once
#include <typeindex>

namespace Vantu::UI {
class ScreenUI;
class PopupUI;
}  // namespace Vantu::UI

namespace Vantu {

class ITransitionController;

/// The one owner of the game's UI: screens and popups filed by class and
/// shown and hidden on request. Only what start-up needs is declared yet;
/// the rest arrives with the UI framework.
class IUIController {
public:
    virtual ~IUIController() = default;

    /// Hides every screen, part and popup that goes away when a game is
    /// initialised. Nothing to hide until the UI framework's panels exist.
    virtual void HideAll() {}
    /// The full-screen fade of scene loads; null while the UI has none.
    virtual ITransitionController* Transition() { return nullptr; }

    /// The created object filed under exactly class T, or null.
    template <class T>
    T* GetScreen() { return dynamic_cast<T*>(FindScreen(std::type_index(typeid(T)))); }
    template <class T>
    T* GetPopup() { return dynamic_cast<T*>(FindPopup(std::type_index(typeid(T)))); }
    /// Shows the filed popup of T and returns it (null when none is filed).
    template <class T>
    T* ShowPopup() {
        T* popup = GetPopup<T>();
        if (popup != nullptr) ShowPopupNow(popup);
        return popup;
    }

protected:
    virtual UI::ScreenUI* FindScreen(std::type_index type) = 0;
    virtual UI::PopupUI* FindPopup(std::type_index type) = 0;
    virtual void ShowPopupNow(UI::PopupUI* popup) = 0;
};

}  // namespace Vantu
