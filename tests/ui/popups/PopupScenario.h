#pragma once
#include "app/EntryPoints.h"
#include "core/app/Services.h"
#include "core/services/ui/IUIController.h"
#include "ui/framework/panels/PanelUI.h"

#include "tests/support/ReturningPlayerSave.h"
#include "tests/support/ShippedGameTest.h"
#include "tests/support/SilentServices.h"

#include <engine/boot/Startup.h>
#include <engine/core/GameObject.h>
#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>
#include <engine/resources/EngineData.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/sdk/RecordingPublisherSdk.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PopupTests {

/// Mute and music requests as the settings make them.
class RecordingAudio : public TestSupport::SilentAudioService {
public:
    bool Mute() const override { return muted; }
    void SetMute(bool mute) override { muted = mute; }
    void UpdateMainMusicState() override { ++musicUpdates; }

    bool muted = false;
    int musicUpdates = 0;
};

/// Keeps the player's switch like the real service: a pattern asked for
/// while disabled is not played, so it is not noted.
class RecordingFeedback : public TestSupport::SilentFeedbackService {
public:
    void Haptic(Vantu::FeedbackHapticTypes type) override {
        if (enabled) played.push_back(type);
    }
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    int SoftPlayed() const {
        int count = 0;
        for (Vantu::FeedbackHapticTypes type : played) count += type == Vantu::FeedbackHapticTypes::Soft ? 1 : 0;
        return count;
    }

    bool enabled = true;
    std::vector<Vantu::FeedbackHapticTypes> played;
};

/// Boots the shipped scenes and UI templates up to the menu, with recording
/// audio, haptics and publisher SDK, so popups are opened from code and
/// tapped through the event system as the player would.
class PopupScenario : public ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        TestSupport::UseReturningPlayerSave();
        ASSERT_TRUE(Startup::Run(Vantu::App::GameEntryPoints()));
        for (int frame = 0; frame < 300; ++frame) {
            if (!sdk.calls.empty() && sdk.calls.back() == "ReportAppLoaded") break;
            World::Step();
        }
        ASSERT_NE(Vantu::Services::UI(), nullptr);
        Vantu::Services::Provide<Vantu::IAudioService>(&audio);
        Vantu::Services::Provide<Vantu::IFeedbackService>(&feedback);
        sdk.calls.clear();
    }

    /// The scene path of an element of a created panel.
    static std::string PathIn(const Vantu::UI::PanelUI* panel, const std::string& element) {
        return "UICanvas/Container/" + panel->gameObject()->name() + "/" + element;
    }

    RecordingAudio audio;
    RecordingFeedback feedback;
    ScriptedInput input;
};

}  // namespace PopupTests
