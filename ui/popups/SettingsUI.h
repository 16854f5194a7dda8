#pragma once
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>

#include <functional>
#include <string>

class Button;
class EventTrigger;
class OnOffSwitch;
class Text;

namespace Vantu::UI {

/// The settings popup: switches for sound, music and haptics kept in the
/// game save record and applied to their services at once, the store's
/// restore, the privacy-consent withdrawal, the support and follow-us pages
/// and the app's version. It closes a frame after its close button or a
/// touch on the area behind it.
class SettingsUI : public PopupUI {
public:
    /// Called when the popup closes through its close button or the back area.
    std::function<void()> OnClose;

    /// The popup's show, then each switch set to its stored setting with
    /// that look's transition, the Soft haptic, the version text and the
    /// other buttons' visibility.
    void Show(std::function<void()> onClosed, bool animated) override;
    void Show(bool animated) override { Show(nullptr, animated); }

    void SoundOn() { SetSoundActive(true); }
    void SoundOff() { SetSoundActive(false); }
    void MusicOn() { SetMusicActive(true); }
    void MusicOff() { SetMusicActive(false); }
    void HapticOn() { SetHapticActive(true); }
    void HapticOff() { SetHapticActive(false); }

    /// Stores the setting, queues the save and (un)mutes the audio service.
    void SetSoundActive(bool state);
    /// Stores the setting, queues the save and lets the audio service follow it with the music.
    void SetMusicActive(bool state);
    /// Stores the setting, queues the save and switches the haptics service.
    void SetHapticActive(bool state);
    /// The consent button while consent rules are known to apply; the
    /// restore button on an iPhone while no-ads is not running.
    void UpdateOtherButtons();

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Close();
    Routine CloseRoutine();
    void OpenFollowUs();
    void RestorePurchases();
    void WithdrawConsent();
    void OpenSupport();
    /// The stored state without its handlers, then the transition to its look.
    static void PlayLook(OnOffSwitch* toggle, bool on);
    static void SoftHaptic();

    Ref<OnOffSwitch> _musicToggle;
    Ref<OnOffSwitch> _soundToggle;
    Ref<OnOffSwitch> _hapticToggle;
    Ref<Button> _restorePurchasesButton;
    Ref<Button> _withdrawConcentButton;
    Ref<Button> _supportButton;
    Ref<EventTrigger> _backTrigger;
    Ref<Button> _closeButton;
    Ref<Button> _followUsButton;
    /// Kept for the template; nothing reads it.
    Ref<Text> _noAdsPrice;
    Ref<Text> _versionText;
    /// The studio's social page opened by the follow-us button.
    std::string _followUsUrl;
    RoutineHandle _closing;
};

}  // namespace Vantu::UI
