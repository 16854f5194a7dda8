/*
 * Adds close callbacks to the panel's show and hide. Show stores its callback in a list, Hide runs
 * that list through InvokeOnClosed once the panel's own Hide has returned, and OnHidden announces
 * the finished hide.
 */
#include "ui/framework/panels/PopupUI.h"

#include "core/events/GameEvents.h"

namespace Vantu::UI {

void PopupUI::Hide(bool animated) {
    PanelUI::Hide(animated);
    InvokeOnClosed();
}

void PopupUI::OnHidden() {
    PanelUI::OnHidden();
    Raise(GameEvents::OnPopupHided, this);
}

void PopupUI::Show(std::function<void()> onClosed, bool animated) {
    PanelUI::Show(animated);
    if (onClosed) AddEventClose(std::move(onClosed));
}

void PopupUI::InvokeOnClosed() {
    if (_onClosed.empty()) return;
    // Iterates over a copy, because a callback may add or remove entries and so invalidate
    // iterators into _onClosed.
    const std::vector<Handler<>> called = _onClosed;
    for (const Handler<>& callback : called) callback();
    // If A and B ran and B added C, the list A, B, C differs from the copy and stays; the next
    // close runs all three.
    if (_onClosed == called) _onClosed.clear();
}

void PopupUI::AddEventClose(const Handler<>& callback) {
    if (callback) _onClosed.push_back(callback);
}

void PopupUI::AddEventClose(std::function<void()> callback) {
    if (!callback) return;
    // Each closure gets a token of its own, so two equal lambdas stay two callbacks.
    _onClosed.push_back(Handler<>::Closure(this, _nextCallbackToken++, std::move(callback), "PopupUI.onClosed"));
}

void PopupUI::RemoveEventClose(const Handler<>& callback) {
    for (auto it = _onClosed.rbegin(); it != _onClosed.rend(); ++it) {
        if (*it == callback) {
            // A reverse iterator's base() lies one past its element, so next(it).base() is the
            // match itself: removing A from A, B, A erases index 2.
            _onClosed.erase(std::next(it).base());
            return;
        }
    }
}

void PopupUI::RemoveOnCloseEvents() { _onClosed.clear(); }

}  // namespace Vantu::UI
