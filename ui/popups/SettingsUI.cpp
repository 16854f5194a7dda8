/*
 * Connects the settings popup's switches and buttons to the save record, the game services and the
 * publisher SDK. Awake wires the handlers, and Show then brings the switches, the version text and
 * the conditional buttons up to date on each opening. A switch handler writes the record, queues
 * the save and only then tells the service, which may be absent. Closing by button or back area
 * goes through a routine that finishes a frame later.
 */
#include "ui/popups/SettingsUI.h"

#include "core/app/Services.h"
#include "core/events/ServicesEvents.h"
#include "core/services/audio/IAudioService.h"
#include "core/services/haptics/IFeedbackService.h"
#include "core/storage/GameStorage.h"
#include "core/storage/Storages.h"
#include "core/util/Debug.h"
#include "core/managers/PurchasesManager.h"

#include <engine/platform/Application.h>
#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/text/Format.h>
#include <engine/ui/Text.h>
#include <engine/ui/widgets/Button.h>
#include <engine/ui/widgets/EventTrigger.h>
#include <engine/ui/widgets/OnOffSwitch.h>

namespace Vantu::UI {

namespace {
// Restoring purchases is an App Store duty; every other store restores by itself.
constexpr const char* IPHONE_PLATFORM = "IPhonePlayer";
// A build version of 1.2 is shown as "v1.2".
constexpr const char* VERSION_FORMAT = "v{0}";

// An unset button is skipped, so a layout may leave any of them out.
void ListenClick(const Ref<Button>& button, const Handler<>& handler) {
    if (Button* live = button.Get()) live->onClick.AddListener(handler);
}

/// The stored setting as the switch's state, then its two handlers.
void BindSwitch(const Ref<OnOffSwitch>& toggle, bool stored, const Handler<>& onHandler, const Handler<>& offHandler) {
    OnOffSwitch* live = toggle.Get();
    if (live == nullptr) return;
    // The state goes in before the listeners are added, so this call cannot reach the two handlers
    // and save the value just read.
    live->SetIsOn(stored);
    live->onTurnedOn.AddListener(onHandler);
    live->onTurnedOff.AddListener(offHandler);
}
}  // namespace

VANTU_DEFINE_FIELDS(SettingsUI, PopupUI, _musicToggle, _soundToggle, _hapticToggle, _restorePurchasesButton,
                    _withdrawConcentButton, _supportButton, _backTrigger, _closeButton, _followUsButton,
                    _noAdsPrice, _versionText, _followUsUrl)

void SettingsUI::Awake() {
    PopupUI::Awake();
    // The consent answer may be unknown until the services are up, so the buttons are refreshed
    // again when they report ready. The event is static and outlives the popup, which is why
    // OnDestroy has to remove this handler.
    ServicesEvents::OnInit = ServicesEvents::OnInit + HANDLER(this, SettingsUI::UpdateOtherButtons);
    if (EventTrigger* back = _backTrigger.Get()) {
        EventTrigger::Entry entry;
        // Reacts to the touch going down, so the popup starts to close before the finger lifts.
        entry.eventID = EventTriggerType::PointerDown;
        entry.callback.AddListener(HANDLER(this, SettingsUI::Close));
        back->triggers.push_back(std::move(entry));
    }
    ListenClick(_closeButton, HANDLER(this, SettingsUI::Close));
    ListenClick(_followUsButton, HANDLER(this, SettingsUI::OpenFollowUs));
    ListenClick(_restorePurchasesButton, HANDLER(this, SettingsUI::RestorePurchases));

    const GameStorage::GameStorageData& settings = GameStorage::Data();
    BindSwitch(_soundToggle, settings.SoundEnabled, HANDLER(this, SettingsUI::SoundOn),
               HANDLER(this, SettingsUI::SoundOff));
    BindSwitch(_musicToggle, settings.MusicEnabled, HANDLER(this, SettingsUI::MusicOn),
               HANDLER(this, SettingsUI::MusicOff));
    BindSwitch(_hapticToggle, settings.HapticEnabled, HANDLER(this, SettingsUI::HapticOn),
               HANDLER(this, SettingsUI::HapticOff));

    ListenClick(_withdrawConcentButton, HANDLER(this, SettingsUI::WithdrawConsent));
    ListenClick(_supportButton, HANDLER(this, SettingsUI::OpenSupport));
}

void SettingsUI::OnDestroy() {
    // Must name the same object and method as the handler added in Awake. Left in place, it would
    // be called on a destroyed popup.
    ServicesEvents::OnInit = ServicesEvents::OnInit - HANDLER(this, SettingsUI::UpdateOtherButtons);
    PopupUI::OnDestroy();
}

void SettingsUI::Show(std::function<void()> onClosed, bool animated) {
    PopupUI::Show(std::move(onClosed), animated);
    const GameStorage::GameStorageData& settings = GameStorage::Data();
    PlayLook(_soundToggle.Get(), settings.SoundEnabled);
    PlayLook(_hapticToggle.Get(), settings.HapticEnabled);
    PlayLook(_musicToggle.Get(), settings.MusicEnabled);
    SoftHaptic();
    if (Text* version = _versionText.Get()) {
        version->SetText(Format(VERSION_FORMAT, PublisherSdk::Instance().BuildVersion()));
    }
    UpdateOtherButtons();
}

void SettingsUI::SetSoundActive(bool state) {
    GameStorage::Data().SoundEnabled = state;
    Storages::Save<GameStorage>();
    // The setting says "enabled" while the service takes "mute", hence the negation: SoundEnabled
    // true becomes SetMute(false).
    if (IAudioService* audio = Services::Audio()) audio->SetMute(!state);
}

void SettingsUI::SetMusicActive(bool state) {
    GameStorage::Data().MusicEnabled = state;
    Storages::Save<GameStorage>();
    // This call carries no state, so the new value has to be in the record before it is made.
    if (IAudioService* audio = Services::Audio()) audio->UpdateMainMusicState();
}

void SettingsUI::SetHapticActive(bool state) {
    GameStorage::Data().HapticEnabled = state;
    Storages::Save<GameStorage>();
    // The record keeps the choice even when the service is absent; only the immediate effect is
    // skipped.
    if (IFeedbackService* feedback = Services::Feedback()) feedback->SetEnabled(state);
}

// Safe to repeat, as it only derives visibility from the current state. It runs on every Show,
// when the services report ready and after a restore request.
void SettingsUI::UpdateOtherButtons() {
    if (Button* withdraw = _withdrawConcentButton.Get()) {
        // Only a known "yes" shows it: while the SDK cannot tell, there is nothing to withdraw.
        const std::optional<bool> rulesApply = PublisherSdk::Instance().ConsentRulesApply();
        withdraw->gameObject()->SetActive(rulesApply.value_or(false));
    }
    if (Button* restore = _restorePurchasesButton.Get()) {
        const bool onIPhone = Application::platform() == IPHONE_PLATFORM;
        // Both conditions must hold: on an iPhone the button disappears once no-ads counts as
        // purchased, and on other platforms it stays hidden.
        restore->gameObject()->SetActive(onIPhone && !Managers::PurchasesManager::IsNoAdsPurchased());
    }
}

void SettingsUI::Close() {
    // One close per opening: a second touch before it lands neither vibrates
    // again nor queues a second OnClose behind the first.
    if (_closing.IsRunning()) return;
    _closing = StartRoutine(CloseRoutine());
    SoftHaptic();
}

// Waits one frame, then calls OnClose before Hide, so the callback runs while the popup has not
// yet been told to hide. OnClose is separate from the onClosed function given to Show, which goes
// to the base class.
Routine SettingsUI::CloseRoutine() {
    co_await NextFrame{};
    if (OnClose) OnClose();
    Hide(false);
}

void SettingsUI::OpenFollowUs() {
    if (_followUsUrl.empty()) {
        Debug::LogWarning("SettingsUI: no follow-us address is set");
        return;
    }
    Application::OpenURL(_followUsUrl);
}

void SettingsUI::RestorePurchases() {
    Managers::PurchasesManager::RestorePurchases();
    // Read again straight away, so a restore that already counts as no-ads hides the button
    // without reopening the popup.
    UpdateOtherButtons();
}

void SettingsUI::WithdrawConsent() { PublisherSdk::Instance().RevokeConsent(); }

void SettingsUI::OpenSupport() { PublisherSdk::Instance().OpenSupportPage(""); }

void SettingsUI::PlayLook(OnOffSwitch* toggle, bool on) {
    if (toggle == nullptr) return;
    // The record may have changed since the popup was created (a reset, a
    // restored save): a switch left in its old state would flip the wrong way.
    toggle->SetIsOn(on);
    // The transition follows the state set above, so the look and the state agree even if the
    // record changed while the popup was hidden.
    if (on) {
        toggle->PlayOnTransition();
    } else {
        toggle->PlayOffTransition();
    }
}

void SettingsUI::SoftHaptic() {
    if (IFeedbackService* feedback = Services::Feedback()) feedback->Haptic(FeedbackHapticTypes::Soft);
}

}  // namespace Vantu::UI
