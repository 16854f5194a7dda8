/*
 * Fits the stars wallet and its avatar button to the screen in view. Awake hooks the button and
 * gives the badge its check, and OnEnable refreshes that badge. Screen changes and showings both
 * end in UpdateView, which sets the whole layout anew instead of adjusting the last one.
 */
#include "screens/wallets/WalletStarsUI.h"

#include "core/app/Services.h"
#include "core/storage/AvatarsStorage.h"
#include "meta/progress/AvatarsManager.h"
#include "screens/MenuUI.h"
#include "screens/stubs/PlayerAvatarUI.h"
#include "core/services/ui/IUIController.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/framework/tabs/NotificationTracker.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(WalletStarsUI, WalletPartOf<WalletMasterStars>, ShowAvatarUIButton, AvatarNotificationTracker,
                    _avatarPullAnimation, _wideElements)

void WalletStarsUI::Awake() {
    WalletPartOf<WalletMasterStars>::Awake();
    if (VButton* button = ShowAvatarUIButton.Get()) {
        button->onClick.AddListener(HANDLER(this, WalletStarsUI::OnAvatarButtonClicked));
    }
    if (NotificationTracker* tracker = AvatarNotificationTracker.Get()) {
        // The check captures nothing, so the tracker holds no pointer to this bar.
        tracker->Init([] { return Managers::AvatarsManager::HasNewAvatar(); });
    }
}

void WalletStarsUI::OnEnable() {
    WalletPartOf<WalletMasterStars>::OnEnable();
    // The answer may have changed while the bar was disabled, so the badge is refreshed on each
    // enable.
    if (NotificationTracker* tracker = AvatarNotificationTracker.Get()) tracker->UpdateState();
}

void WalletStarsUI::OnAvatarButtonClicked() {
    // Until the avatar offer has been shown the button does nothing.
    if (!AvatarsStorage::Data().AvatarOfferShowed) return;
    if (IUIController* ui = Services::UI()) ui->ShowPopup<PlayerAvatarUI>();
}

void WalletStarsUI::OnScreenChanged(ScreenUI* prevScreen, ScreenUI* newScreen) {
    WalletPartOf<WalletMasterStars>::OnScreenChanged(prevScreen, newScreen);
    UpdateView();
}

void WalletStarsUI::OnShowed() {
    ScreenPartUI::OnShowed();
    UpdateView();
}

void WalletStarsUI::PlayAvatarPull() {
    if (::Animation* animation = _avatarPullAnimation.Get()) animation->Play();
}

void WalletStarsUI::AvatarsButtonUIActive(bool active) {
    if (VButton* button = ShowAvatarUIButton.Get()) button->SetInteractable(active);
}

bool WalletStarsUI::ShortAvatar() {
    IUIController* ui = Services::UI();
    // Without a UI controller this is false, which gives the wide layout.
    return ui != nullptr && ui->IsScreen<MenuUI>();
}

void WalletStarsUI::UpdateView() {
    SetAlpha(1.0f);
    // This undoes an earlier AvatarsButtonUIActive(false): whoever disables the button must do so
    // again after a screen change or showing.
    AvatarsButtonUIActive(true);
    if (WalletMasterStars* master = Master.Get()) master->Show();
    // Read once, so that the elements and the button's width follow the same answer.
    const bool shortAvatar = ShortAvatar();
    for (const Ref<GameObject>& element : _wideElements) {
        if (GameObject* live = element.Get()) live->SetActive(!shortAvatar);
    }
    if (VButton* button = ShowAvatarUIButton.Get()) {
        button->RectTransform()->SetSizeWithCurrentAnchors(::RectTransform::Axis::Horizontal,
                                                           shortAvatar ? SHORT_AVATAR_WIDTH : WIDE_AVATAR_WIDTH);
    }
}

}  // namespace Vantu::UI
