#pragma once
#include "ui/framework/panels/PanelUI.h"

#include <engine/core/Delegate.h>

#include <functional>
#include <vector>

namespace Vantu::UI {

/// A popup drawn over the screen. It keeps the callbacks to run when it
/// closes and reports the end of every hide through GameEvents::OnPopupHided,
/// which the UI controller's popup queue waits for.
class PopupUI : public PanelUI {
public:
    using PanelUI::Show;

    /// The panel's hide, then the close callbacks: without animation after
    /// OnPopupHided, with animation when the hide starts.
    void Hide(bool animated) override;
    /// Clears the shown flag and raises GameEvents::OnPopupHided.
    void OnHidden() override;

    /// The panel's show, then `onClosed` (when set) joins the close callbacks.
    virtual void Show(std::function<void()> onClosed, bool animated);
    /// Runs every close callback in the order added, then forgets them,
    /// unless the set changed meanwhile (a callback that showed the popup
    /// again keeps the new set, the callbacks just run included).
    virtual void InvokeOnClosed();

    /// Close callbacks with an identity, so they can be removed again.
    void AddEventClose(const Handler<>& callback);
    void AddEventClose(std::function<void()> callback);
    /// Removes the last added callback equal to `callback`.
    void RemoveEventClose(const Handler<>& callback);
    void RemoveOnCloseEvents();

    /// The popup covers the whole screen: the UI controller makes the screens
    /// under it invisible while it is open.
    bool IsFullscreen = false;

    VANTU_FIELDS(PanelUI, IsFullscreen)

private:
    // A plain list, not a Delegate: like a multicast callback it may hold the
    // same callback twice, and a raise runs only the callbacks present when
    // it began.
    std::vector<Handler<>> _onClosed;
    std::uintptr_t _nextCallbackToken = 1;
};

}  // namespace Vantu::UI
