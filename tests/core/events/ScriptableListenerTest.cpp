/*
 * Follows a listener asset from validation to playback. OnEnable labels the entries, Subscribe
 * looks up the events each entry names, and a raise calls Invoke with that entry, whose label a
 * recording subclass notes. Events therefore have to be collected before Subscribe. The tests at
 * the end bypass events and hand entries straight to the static play functions, with fake services
 * that keep what they receive.
 */
#include "core/events/EventsExtension.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/events/SoundsListener.h"
#include "core/events/VEventException.h"
#include "core/events/VibrationListener.h"
#include "core/services/audio/IAudioService.h"
#include "core/services/haptics/IFeedbackService.h"
#include "tests/support/SilentServices.h"
#include <engine/core/LogCapture.h>
#include <engine/core/StaticState.h>
#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantu {
namespace {

/// Records which entries ran, then does what a sounds listener does.
class RecordingSounds : public SoundsListener {
public:
    // The label is noted before the base class runs, so the record does not depend on whether a
    // sound can be played.
    void Invoke(const EventListenData& data) override {
        played.push_back(data.name);
        SoundsListener::Invoke(data);
    }
    std::vector<std::string> played;
};

// The entry has no label yet; OnEnable sets it from the event names.
SoundListenData Entry(std::vector<std::string> eventNames) {
    SoundListenData entry;
    for (std::string& name : eventNames) entry.EventDatas.push_back(VEventAsset{std::move(name)});
    return entry;
}

// Sums over both hubs, so a subscription to any listed event shows up. Each lookup is dereferenced
// unchecked, which requires collected events.
int TotalSubscribers() {
    int total = 0;
    for (const std::string& name : EventsExtension::GetAppEventsNames()) {
        total += EventsService::FindEvent(name)->subscriberCount();
    }
    return total;
}

class ScriptableListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
    }
    // Runs while _listener still exists, so no event outlives the listener it would call.
    void TearDown() override { StaticState::ResetAll(); }

    // Entries as loading leaves them: validated.
    void Load(std::vector<SoundListenData> entries) {
        _listener.ListenDatas = std::move(entries);
        _listener.OnEnable();
    }

    RecordingSounds _listener;
};

TEST_F(ScriptableListenerTest, EntryRunsEachTimeItsEventIsRaisedWhateverTheArguments) {
    Load({Entry({"OnChestOpened", "OnVictory", "OnLevelTimerTick"})});
    _listener.Subscribe();
    GameEvents::OnChestOpened->Invoke(nullptr);
    GameEvents::OnChestOpened->Invoke(nullptr);
    ServicesEvents::Victory();
    GameEvents::OnLevelTimerTick->Invoke(12);
    // Two chest raises, one victory and one timer tick make four runs. The label names the entry,
    // not the event raised, so it stays OnChestOpened throughout.
    EXPECT_EQ(_listener.played, std::vector<std::string>(4, "OnChestOpened"));
}

TEST_F(ScriptableListenerTest, EntriesRunInOrderAndUnknownNamesAreSkippedSilently) {
    LogCapture log;
    Load({Entry({"OnNoSuchEvent", "OnTowerCaptured"}), Entry({"OnTowerCaptured"})});
    _listener.Subscribe();
    GameEvents::OnTowerCaptured->Invoke(nullptr);
    // Both entries react to the single raise, in list order. The first is labelled after its
    // unknown event, although only its second name was subscribed.
    EXPECT_EQ(_listener.played, (std::vector<std::string>{"OnNoSuchEvent", "OnTowerCaptured"}));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ScriptableListenerTest, EntryWithoutEventsIsLabelledNewEventAndSubscribesNothing) {
    // Measured first because the hubs attach handlers of their own, so the total is not zero even
    // without listeners.
    const int before = TotalSubscribers();
    Load({Entry({})});
    _listener.Subscribe();
    EXPECT_EQ(_listener.ListenDatas[0].name, "New Event");
    EXPECT_EQ(TotalSubscribers(), before);
}

TEST_F(ScriptableListenerTest, SameEventTwiceInOneEntryIsADoubleSubscription) {
    Load({Entry({"OnChestOpened", "OnChestOpened"})});
    // Caught by hand because the message is checked too: it names the event's type and the entry's
    // label.
    try {
        _listener.Subscribe();
        FAIL() << "no exception";
    } catch (const VEventException& e) {
        EXPECT_STREQ(e.what(),
                     "Event VEvent<ChestData> already has subscriber ScriptableListener::Invoke(OnChestOpened)");
    }
    // The first subscription stays in place when the second one throws.
    EXPECT_EQ(GameEvents::OnChestOpened->subscriberCount(), 1);
}

TEST_F(ScriptableListenerTest, ListenerThatIsGoneIsSkipped) {
    Load({Entry({"OnDayChanged"})});
    _listener.Subscribe();
    // The listener is a member of the fixture, so its record can still be read after this call.
    Object::DestroyImmediate(&_listener);
    GameEvents::OnDayChanged->Invoke();
    EXPECT_TRUE(_listener.played.empty());
}

TEST_F(ScriptableListenerTest, ServiceSubscribesOnlyTheAssetsThatAreListeners) {
    Load({Entry({"OnDayChanged"})});
    auto plain = ScriptableObject::CreateInstance<ScriptableObject>();
    // The plain object comes first, so it must be passed over without ending the loop.
    EventsService::SubscribeListeners({plain.get(), &_listener});
    GameEvents::OnDayChanged->Invoke();
    EXPECT_EQ(_listener.played, std::vector<std::string>{"OnDayChanged"});
}

class FakeAudio : public TestSupport::SilentAudioService {
public:
    void PlaySourceOnce(int id, const AudioServiceData& data) override {
        playedId = id;
        played = &data;
    }
    // Answers 4 only for the null that GetSource returns, so a playedId of 4 shows that the source
    // found was passed on to get its id.
    int GetSourceId(AudioSource* source) override { return source == nullptr ? 4 : -1; }
    AudioSource* GetSource(AudioSourceType sourceType) override {
        asked = sourceType;
        return nullptr;
    }

    // Starts at a value other than the one the test expects, so a missing GetSource call is
    // noticed.
    AudioSourceType asked = AudioSourceType::Battle;
    int playedId = -1;
    const AudioServiceData* played = nullptr;
};

TEST(SoundsListener, PlaysTheSoundOnceOnTheChannelOfItsSourceType) {
    SoundListenData entry;
    entry.SourceType = AudioSourceType::CaslteBuilding;
    FakeAudio audio;
    SoundsListener::PlaySound(&audio, entry);
    EXPECT_EQ(audio.asked, AudioSourceType::CaslteBuilding);
    EXPECT_EQ(audio.playedId, 4);
    // Equal addresses prove that the entry's own data reached the service, not a copy.
    EXPECT_EQ(audio.played, &entry.SoundData);

    SoundsListener::PlaySound(nullptr, entry);  // no audio service: nothing
    EXPECT_EQ(SoundListenData().SourceType, AudioSourceType::UI);
}

class FakeHaptics : public TestSupport::SilentFeedbackService {
public:
    void Haptic(const HapticData& data) override { played = &data; }
    const HapticData* played = nullptr;
};

TEST(VibrationListener, PlaysTheEntrysHapticPattern) {
    VibrationListenData entry;
    FakeHaptics haptics;
    VibrationListener::PlayHaptic(&haptics, entry);
    EXPECT_EQ(haptics.played, &entry.HapticData);
    // There is nothing to compare here: the check is that a null service is accepted and the call
    // returns.
    VibrationListener::PlayHaptic(nullptr, entry);
}

}  // namespace
}  // namespace Vantu
