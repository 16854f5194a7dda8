/*
 * Opens the settings popup in the booted game and works its switches and buttons through scripted
 * input. Each switch is followed along its whole path: the tap, the in-memory game record, the
 * saved file and the recording audio or haptics service. Other tests cover closing, which takes
 * one more frame after the tap, and buttons whose visibility is worked out when the popup opens.
 * Values that opening depends on, in the record or the SDK, therefore have to be set before Open
 * is called.
 */
#include "ui/popups/SettingsUI.h"

#include "core/storage/GameStorage.h"
#include "core/storage/Storages.h"
#include "core/managers/PurchasesManager.h"

#include "PopupScenario.h"

#include <engine/platform/Application.h>
#include <engine/platform/FileSystem.h>
#include <engine/ui/Text.h>
#include <engine/ui/widgets/OnOffSwitch.h>

#include <functional>
#include <string>
#include <vector>

using namespace Vantu;
using PopupTests::PopupScenario;

namespace {

class SettingsUITest : public PopupScenario {
protected:
    // Shows the popup and runs one frame before handing it over, so tests start from a popup that
    // has been through a frame.
    UI::SettingsUI* Open() {
        auto* popup = Services::UI()->ShowPopup<UI::SettingsUI>();
        World::Step();
        return popup;
    }
    OnOffSwitch* Switch(UI::SettingsUI* popup, const std::string& name) {
        return popup->transform()->Find("Window/" + name)->GetComponent<OnOffSwitch>();
    }
    // Both halves are checked, because a switch showing its on and off objects together would
    // otherwise pass.
    static bool ShowsOffLook(OnOffSwitch* toggle) {
        return toggle->offObject()->activeSelf() && !toggle->onObject()->activeSelf();
    }
    /// The game record as written to disk once the save queue is drained.
    static std::string SavedGameRecord() {
        // Saves wait in a queue, so without draining it the file could still hold the value from
        // before the tap.
        Storages::WriteSaveQueue();
        std::string text;
        FileSystem::ReadAllText(Storages::PathOf("GameStorage"), text);
        return text;
    }
};

TEST_F(SettingsUITest, EachSwitchStoresItsSettingSavesItAndAppliesItAtOnce) {
    struct Case {
        const char* name;
        const char* savedKey;
        std::function<bool()> stored;
        /// What the service shows for the setting, in the setting's sense.
        std::function<bool()> applied;
    };
    const Case cases[] = {
        {"SoundToggle", "\"SoundEnabled\":", [] { return GameStorage::Data().SoundEnabled; },
         [this] { return !audio.muted; }},
        {"MusicToggle", "\"MusicEnabled\":", [] { return GameStorage::Data().MusicEnabled; },
         // The audio service reads the record itself: asked once per flip.
         [this] { return audio.musicUpdates % 2 == 0; }},
        {"HapticToggle", "\"HapticEnabled\":", [] { return GameStorage::Data().HapticEnabled; },
         [this] { return feedback.enabled; }},
    };
    UI::SettingsUI* popup = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathIn(popup, std::string("Window/") + c.name);
        // Each case needs its setting on at the start, so that the first tap turns it off and the
        // second restores it.
        ASSERT_TRUE(c.stored());

        ASSERT_TRUE(input.TapElement(path));
        EXPECT_FALSE(c.stored());
        // For music, applied means an even number of updates: the count goes from 0 to 1 on the
        // first tap, which reads as off, and to 2 on the second. An extra request on opening would
        // upset this.
        EXPECT_FALSE(c.applied());
        // Key and value are searched for as one piece, such as "SoundEnabled":false, so this
        // relies on the record being written without a space after the colon.
        EXPECT_NE(SavedGameRecord().find(std::string(c.savedKey) + "false"), std::string::npos);

        ASSERT_TRUE(input.TapElement(path));
        EXPECT_TRUE(c.stored());
        EXPECT_TRUE(c.applied());
        EXPECT_NE(SavedGameRecord().find(std::string(c.savedKey) + "true"), std::string::npos);
    }
    EXPECT_TRUE(popup->IsShowed()) << "a switch does not close the popup";
}

TEST_F(SettingsUITest, HapticsTurnedOffSilenceThePopupsOwnSoftFeedbackFromThenOn) {
    UI::SettingsUI* popup = Open();
    // The recorder notes a pattern only while haptics are enabled, so this count can grow only
    // before the switch is turned off.
    EXPECT_EQ(feedback.SoftPlayed(), 1) << "on open";
    ASSERT_TRUE(input.TapElement(PathIn(popup, "Window/HapticToggle")));
    ASSERT_FALSE(feedback.enabled);

    ASSERT_TRUE(input.TapElement(PathIn(popup, "Window/CloseButton")));
    // The close takes effect a frame after the tap; opening again before that would not test a
    // fresh open.
    World::Step();
    ASSERT_FALSE(popup->IsShowed());
    Open();

    EXPECT_EQ(feedback.SoftPlayed(), 1) << "neither the close nor the next open vibrates";
}

TEST_F(SettingsUITest, MusicStoredOffOpensInTheOffLookAndTheFirstTapTurnsItOn) {
    // First before the popup ever opened, then with the record changed
    // behind an already opened popup (a reset or restored save).
    for (const char* when : {"first open", "changed after an open"}) {
        SCOPED_TRACE(when);
        // On the second pass the previous tap has left the record on, while the popup already
        // exists. Writing the record directly checks that opening reads it afresh; a switch still
        // believing it was on would turn music off at the first tap.
        GameStorage::Data().MusicEnabled = false;
        UI::SettingsUI* popup = Open();
        OnOffSwitch* music = Switch(popup, "MusicToggle");
        const int offLooks = music->offTransitionsPlayed();
        // The counter runs on across both passes, so the single update from the tap is measured
        // against this value.
        const int musicUpdates = audio.musicUpdates;

        EXPECT_TRUE(ShowsOffLook(music));
        EXPECT_GE(offLooks, 1);
        ASSERT_TRUE(input.TapElement(PathIn(popup, "Window/MusicToggle")));

        EXPECT_TRUE(GameStorage::Data().MusicEnabled);
        EXPECT_TRUE(music->isOn());
        EXPECT_FALSE(ShowsOffLook(music));
        EXPECT_EQ(audio.musicUpdates, musicUpdates + 1);
        // Hidden here so that the next pass opens the popup again instead of finding it still
        // shown.
        popup->Hide(false);
    }
}

TEST_F(SettingsUITest, OpeningPlaysEachSwitchsLookFromTheRecord) {
    GameStorage::Data().SoundEnabled = false;
    UI::SettingsUI* popup = Open();
    struct Case {
        const char* name;
        int on;
        int off;
    };
    // The numbers are transitions played on opening, on first and then off. Only sound is stored
    // off, so it plays one off and no on; the other two play the reverse.
    for (const Case& c : {Case{"SoundToggle", 0, 1}, Case{"MusicToggle", 1, 0}, Case{"HapticToggle", 1, 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Switch(popup, c.name)->onTransitionsPlayed(), c.on);
        EXPECT_EQ(Switch(popup, c.name)->offTransitionsPlayed(), c.off);
    }
}

TEST_F(SettingsUITest, ClosingWaitsOneFrameThenCallsOnCloseBeforeHiding) {
    // The back area behind the window, and the close button, close alike.
    for (const bool byBackArea : {true, false}) {
        SCOPED_TRACE(byBackArea ? "back area" : "close button");
        UI::SettingsUI* popup = Open();
        std::vector<std::string> order;
        // The callback records whether the popup was still shown when it ran, which proves the
        // order. The single entry expected below also proves that it ran once.
        popup->OnClose = [&order, popup] { order.push_back(popup->IsShowed() ? "OnClose while shown" : "OnClose late"); };
        if (byBackArea) {
            // The finger stays down until after the second step, so the press alone has to start
            // the close, without waiting for a release.
            input.Press(0, Vector2{20.0f, 20.0f});
            World::Step();
        } else {
            ASSERT_TRUE(input.TapElement(PathIn(popup, "Window/CloseButton")));
        }
        // After the frame that handles the touch nothing has happened yet; the callback and the
        // hiding both belong to the next step.
        EXPECT_TRUE(order.empty());
        EXPECT_TRUE(popup->IsShowed());

        World::Step();
        // Lifting the finger here keeps the press from carrying over into the close-button pass.
        if (byBackArea) input.Release(0);

        EXPECT_EQ(order, (std::vector<std::string>{"OnClose while shown"}));
        EXPECT_FALSE(popup->IsShowed());
        EXPECT_FALSE(popup->ActiveSelf());
        World::Step();
    }
}

TEST_F(SettingsUITest, TwoTouchesBehindThePopupCloseItOnce) {
    UI::SettingsUI* popup = Open();
    int closes = 0;
    popup->OnClose = [&closes] { ++closes; };
    input.Press(0, Vector2{20.0f, 20.0f});
    // Both touches land behind the window before the same step, so two close requests arrive while
    // the popup is still shown.
    input.Press(1, Vector2{40.0f, 20.0f});
    World::Step();
    input.Release(0);
    input.Release(1);
    World::Step();
    World::Step();

    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->IsShowed());
    // A second close would also show up here, as a third soft pattern.
    EXPECT_EQ(feedback.SoftPlayed(), 2) << "one on open, one on close";
}

TEST_F(SettingsUITest, TheWithdrawButtonShowsOnlyWhileConsentRulesAreKnownToApply) {
    struct Case {
        std::optional<bool> rulesApply;
        bool shown;
    };
    // Three states matter: an unknown answer hides the button just as a definite no does, and only
    // a definite yes shows it.
    for (const Case& c : {Case{std::nullopt, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.rulesApply.has_value() ? (*c.rulesApply ? "applies" : "does not apply") : "unknown");
        sdk.consentRulesApply = c.rulesApply;
        UI::SettingsUI* popup = Open();
        EXPECT_EQ(popup->transform()->Find("Window/WithdrawConsentButton")->gameObject()->activeSelf(), c.shown);
        popup->Hide(false);
    }
}

TEST_F(SettingsUITest, TheButtonsReachTheSdkAndTheBrowserAndRestoreStaysHiddenOffIPhone) {
    sdk.consentRulesApply = true;
    // The popup puts a v before the build version, so 1.4.2 is shown as v1.4.2.
    sdk.buildVersion = "1.4.2";
    UI::SettingsUI* popup = Open();

    EXPECT_EQ(popup->transform()->Find("Window/VersionText")->GetComponent<Text>()->text(), "v1.4.2");
    EXPECT_FALSE(popup->transform()->Find("Window/RestorePurchasesButton")->gameObject()->activeSelf());
    ASSERT_TRUE(input.TapElement(PathIn(popup, "Window/WithdrawConsentButton")));
    ASSERT_TRUE(input.TapElement(PathIn(popup, "Window/SupportButton")));
    ASSERT_TRUE(input.TapElement(PathIn(popup, "Window/FollowUsButton")));

    // The full list is compared, in tap order. The follow button is absent because it goes through
    // Application, where its link is checked next.
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"RevokeConsent", "OpenSupportPage "}));
    ASSERT_EQ(Application::openedUrls().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix and leaves the rest of the address open.
    EXPECT_EQ(Application::openedUrls()[0].rfind("https://", 0), 0u) << Application::openedUrls()[0];
    EXPECT_TRUE(popup->IsShowed());
}

TEST_F(SettingsUITest, RestoringAsksTheStoreThenHidesTheButtonAgainOffIPhone) {
    UI::SettingsUI* popup = Open();
    GameObject* restore = popup->transform()->Find("Window/RestorePurchasesButton")->gameObject();
    ASSERT_FALSE(restore->activeSelf());
    // Shown by hand, as it would be on an iPhone without no-ads.
    restore->SetActive(true);
    // Requests are compared as a difference, so earlier ones do not matter.
    const int before = Managers::PurchasesManager::RestorePurchasesRequests();

    ASSERT_TRUE(input.TapElement(PathIn(popup, "Window/RestorePurchasesButton")));

    EXPECT_EQ(Managers::PurchasesManager::RestorePurchasesRequests(), before + 1);
    // Nothing in the test hides the button again, so this has to come from the popup's own handler
    // undoing the SetActive above.
    EXPECT_FALSE(restore->activeSelf()) << "the visibility is worked out again after the request";
    EXPECT_TRUE(popup->IsShowed());
}

}  // namespace
