#pragma once
#include "ui/widgets/counters/WalletMasterStars.h"
#include "ui/widgets/wallets/WalletPartUI.h"

#include <vector>

class Animation;
class GameObject;

namespace Vantu::UI {

class NotificationTracker;
class VButton;

/// The stars bar with the player's avatar button. On the menu screen the
/// avatar button is short and the wide elements are hidden; elsewhere the
/// button is wide and they show. The button opens the avatar popup once the
/// avatar offer has been shown; its badge tells of a new avatar.
class WalletStarsUI : public WalletPartOf<WalletMasterStars> {
public:
    static constexpr float SHORT_AVATAR_WIDTH = 110.0f;
    static constexpr float WIDE_AVATAR_WIDTH = 310.0f;

    /// Ends the flows, then lays the bar out for the new screen.
    void OnScreenChanged(ScreenUI* prevScreen, ScreenUI* newScreen) override;
    void OnShowed() override;
    void OnPlusButtonClicked() { GrantFree(); }

    void PlayAvatarPull();
    void AvatarsButtonUIActive(bool active);
    /// Fully visible, the avatar button interactable and sized for the
    /// screen, the counter shown (only while it holds stars), the wide
    /// elements only away from the menu screen.
    void UpdateView();
    /// Whether the current screen is the menu screen.
    static bool ShortAvatar();

    Ref<VButton> ShowAvatarUIButton;
    Ref<NotificationTracker> AvatarNotificationTracker;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "WalletStarsUI"; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnAvatarButtonClicked();

    Ref<::Animation> _avatarPullAnimation;
    std::vector<Ref<GameObject>> _wideElements;
};

}  // namespace Vantu::UI
