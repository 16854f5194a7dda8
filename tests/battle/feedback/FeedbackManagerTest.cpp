/*
 * Raises the game's events and calls the sound methods directly, then checks which sounds and
 * camera shakes the feedback manager asks for. The fixture puts a recording audio service and
 * recording cameras where the real ones would be, and gives the sound records clips, so a request
 * can be traced to the record it came from. The manager turns an event into a record from the unit
 * settings, the audio config or the charm config, and sends it to a named audio source. The
 * services and the scene are looked up when a sound is due, which lets a test swap them after
 * Init.
 */
#include "core/managers/FeedbackManager.h"

#include "tests/core/config/RemoteFixture.h"
#include "tests/support/BattleSceneFake.h"
#include "tests/support/SilentServices.h"

#include "battle/cameras/GameCameras.h"
#include "battle/drawing/WaveDrawCallback.h"
#include "battle/powerups/PowerupCard.h"
#include "battle/powerups/DoubleEnergyPowerup.h"
#include "battle/powerups/MeteorShowerPowerup.h"
#include "core/app/Services.h"
#include "battle/config/CharmConfig.h"
#include "meta/config/MetaConfigTypes.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/services/audio/AudioConfig.h"
#include "core/services/audio/IAudioService.h"
#include "entities/units/Knight.h"
#include "entities/units/StatsManager.h"

#include <engine/audio/AudioClip.h>
#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantu {
namespace {

using Managers::FeedbackManager;
using Managers::StatsManager;
using MoneySound = FeedbackManager::MoneySoundType;

/// An audio service that only writes down what it was asked. Plays pick
/// their clip from the record as the real service does, so a record's repeat
/// interval starts with its play.
class RecordingAudio : public TestSupport::SilentAudioService {
public:
    // One request to the audio service, in the form the tests compare.
    struct Call {
        std::string op;
        std::string source;
        // Borrowed from the settings or a config and used to identify the record by its address;
        // null for pause and stop.
        const AudioServiceData* data = nullptr;
        bool loop = false;
    };
    // Requests in the order they were made. Tests clear the list between cases.
    std::vector<Call> calls;

    using SilentAudioService::PlaySource;
    using SilentAudioService::PlaySourceOnce;
    using SilentAudioService::StopSource;
    // The clip is picked for its effect on the record, and the result is dropped.
    void PlaySource(const std::string& name, const AudioServiceData& data, bool loop) override {
        data.GetClip();
        calls.push_back({"PlaySource", name, &data, loop});
    }
    void PlaySourceOnce(const std::string& name, const AudioServiceData& data) override {
        data.GetClip();
        calls.push_back({"PlaySourceOnce", name, &data, false});
    }
    // The extra number is ignored, so both forms of a one-shot play look the same in the record.
    void PlaySourceOnce(const std::string& name, const AudioServiceData& data, float) override {
        PlaySourceOnce(name, data);
    }
    void PauseSource(const std::string& name) override { calls.push_back({"PauseSource", name}); }
    void StopSource(const std::string& name) override { calls.push_back({"StopSource", name}); }
};

// Keeps each shake's strength and additive flag in the order asked, without moving a camera.
class RecordingCameras : public IGameCameras {
public:
    std::vector<std::pair<CameraShakePower, bool>> shakes;
    void ImpactShake(CameraShakePower power, bool additive) override { shakes.emplace_back(power, additive); }
};

/// Unit settings for every kind of the stats registry (none for towers),
/// the audio and charm configs in code, the recording audio and cameras, a
/// battle scene, and the manager initialised.
class FeedbackManagerTest : public Tests::RemoteFixture {
protected:
    // Settings and configs are filled and the services provided before the manager's Init at the
    // end.
    void SetUp() override {
        RemoteFixture::SetUp();
        Configs::RegisterMetaConfigTypes();
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
        // Each kind in the registry gets the same small settings file. They must be written before
        // StatsManager::Init, which makes the settings available.
        for (const auto& [type, path] : StatsManager::SettingsPaths()) {
            WriteAsset(path, R"({"$class": "MortalEntitySettings", "Stats": {"MaxHitPoints": 100}})");
        }
        StatsManager::Init();
        knight = StatsManager::GetSettings(MortalEntityType::Knight);
        // All records share one clip, so the tests tell them apart by the record's address and not
        // by what is heard.
        for (AudioServiceData* data : {&knight->AttackStartSound, &knight->AttackSound, &knight->DestinationAttackSound,
                                       &knight->DieSounds, &knight->UnitDescriptionSound, &knight->SingleSpawnSound,
                                       &knight->SmallGroupSpawnSound, &knight->HugeGroupSpawnSound}) {
            data->clips = {clip.get()};
        }
        // MainTargetHitSound is left without clips.

        Configs::Set<AudioConfig>(&audioConfig);
        // The charm config is filled for the meteor shower alone; the double energy powerup keeps
        // empty records on purpose.
        Configs::Set<CharmConfig>(&charm);
        charm.MeteorShowerPowerupSettings.PowerupSounds.SelectedSound.clips = {clip.get()};
        charm.MeteorShowerPowerupSettings.PowerupSounds.ActivatedSound.clips = {clip.get()};
        Services::Provide<IAudioService>(&audio);
        Services::Provide<ISceneService>(&scene);
        GameCameras::SetCurrent(&cameras);
        FeedbackManager::Init();
    }

    // The wave lives on the stack, so handlers may use the pointer only while the event is being
    // raised.
    void Draw(MortalEntityType type, int count) {
        WaveDrawCallback wave;
        wave.MortalEntityType = type;
        wave.Count = count;
        Raise(GameEvents::OnPlayerDrawnWave, &wave);
    }

    /// The calls as "op source", with the record named by `Name`.
    std::vector<std::string> Calls() const {
        std::vector<std::string> texts;
        for (const auto& call : audio.calls) {
            std::string text = call.op + " " + call.source;
            if (call.data != nullptr) text += " " + Name(call.data);
            // Looping is written out so that a play that should loop and does not fails the
            // comparison.
            if (call.loop) text += " loop";
            texts.push_back(text);
        }
        return texts;
    }

    // Compares addresses, not contents, since the records hold the same clip.
    std::string Name(const AudioServiceData* data) const {
        const std::pair<const AudioServiceData*, const char*> names[] = {
            {&audioConfig.MoneyInSounds, "MoneyIn"},
            {&audioConfig.MoneyInSingleSounds, "MoneyInSingle"},
            {&audioConfig.MoneyOutSounds, "MoneyOut"},
            {&audioConfig.MoneyOutSingleSounds, "MoneyOutSingle"},
            {&audioConfig.MoneyLoopSounds, "MoneyLoop"},
            {&audioConfig.TicketsInSingleSounds, "TicketsInSingle"},
            {&audioConfig.TicketsOutSounds, "TicketsOut"},
            {&audioConfig.BuySounds, "Buy"},
            {&audioConfig.CastleBuildSound, "CastleBuild"},
            {&audioConfig.CastleStartUpgradingSounds, "CastleStartUpgrading"},
            {&knight->AttackStartSound, "AttackStart"},
            {&knight->AttackSound, "Attack"},
            {&knight->DestinationAttackSound, "DestinationAttack"},
            {&knight->DieSounds, "Die"},
            {&knight->UnitDescriptionSound, "UnitDescription"},
            {&knight->SingleSpawnSound, "SingleSpawn"},
            {&knight->SmallGroupSpawnSound, "SmallGroupSpawn"},
            {&knight->HugeGroupSpawnSound, "HugeGroupSpawn"},
            {&charm.MeteorShowerPowerupSettings.PowerupSounds.SelectedSound, "MeteorSelected"},
            {&charm.MeteorShowerPowerupSettings.PowerupSounds.ActivatedSound, "MeteorActivated"},
        };
        for (const auto& [record, name] : names) {
            if (record == data) return name;
        }
        // A record outside the table still gives a visible text, so an unexpected play fails with
        // a readable difference.
        return "?";
    }

    // Declared before the configs that hold raw pointers to it, so it is destroyed after them.
    std::unique_ptr<AudioClip> clip = AudioClip::Create("Shout", 1.0f);
    // Owned by the stats registry; the tests change its delays in place.
    MortalEntitySettings* knight = nullptr;
    AudioConfig audioConfig;
    CharmConfig charm;
    RecordingAudio audio;
    TestSupport::BattleSceneFake scene{true};
    RecordingCameras cameras;
};

// Money has a sound for each of the five types and tickets for two. The other three ticket cases
// expect no request at all.
TEST_F(FeedbackManagerTest, MoneyAndTicketSoundsPlayOnTheirChannels) {
    struct Case {
        // A function pointer lets one table cover both the money and the ticket method.
        void (*play)(MoneySound);
        MoneySound type;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {&FeedbackManager::PlayMoneySound, MoneySound::SingleIn, {"PlaySourceOnce MoneySource MoneyInSingle"}},
        {&FeedbackManager::PlayMoneySound, MoneySound::SingleOut, {"PlaySourceOnce MoneySource MoneyOutSingle"}},
        {&FeedbackManager::PlayMoneySound, MoneySound::ManyIn, {"PlaySourceOnce MoneySource MoneyIn"}},
        {&FeedbackManager::PlayMoneySound, MoneySound::ManyOut, {"PlaySourceOnce MoneySource MoneyOut"}},
        {&FeedbackManager::PlayMoneySound, MoneySound::Loop, {"PlaySource MoneyLoopSource MoneyLoop loop"}},
        {&FeedbackManager::PlayTicketSound, MoneySound::SingleIn, {"PlaySourceOnce MoneySource TicketsInSingle"}},
        {&FeedbackManager::PlayTicketSound, MoneySound::ManyOut, {"PlaySourceOnce MoneySource TicketsOut"}},
        {&FeedbackManager::PlayTicketSound, MoneySound::ManyIn, {}},
        {&FeedbackManager::PlayTicketSound, MoneySound::SingleOut, {}},
        {&FeedbackManager::PlayTicketSound, MoneySound::Loop, {}},
    };
    for (const Case& c : cases) {
        audio.calls.clear();
        c.play(c.type);
        EXPECT_EQ(Calls(), c.expected) << static_cast<int>(c.type);
    }

    audio.calls.clear();
    // Stopping concerns the loop source alone; the one-shot sounds on MoneySource are left to
    // finish.
    FeedbackManager::StopMoneySounds();
    FeedbackManager::PlayBuySound();
    FeedbackManager::PlayCastleStartUpgradingSounds();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"StopSource MoneyLoopSource", "PlaySourceOnce UISource Buy",
                                                 "PlaySourceOnce UISource CastleStartUpgrading"}));

    // Taking the service away after Init shows that the manager does not keep the pointer it used
    // before. The count stays at the three requests made above.
    Services::Provide<IAudioService>(nullptr);
    FeedbackManager::PlayMoneySound(MoneySound::Loop);
    FeedbackManager::StopMoneySounds();
    FeedbackManager::PlayBuySound();
    EXPECT_EQ(audio.calls.size(), 3u) << "without an audio service nothing plays";
}

// One unit gets the single line, 2 to 4 the small group line, 5 and more the huge group line. The
// cases sit on both sides of each limit.
TEST_F(FeedbackManagerTest, TheSpawnLineFollowsTheWaveSize) {
    struct Case {
        int count;
        const char* expected;
    };
    for (const Case& c : {Case{1, "SingleSpawn"}, Case{2, "SmallGroupSpawn"}, Case{4, "SmallGroupSpawn"},
                          Case{5, "HugeGroupSpawn"}, Case{12, "HugeGroupSpawn"}}) {
        audio.calls.clear();
        Draw(MortalEntityType::Knight, c.count);
        EXPECT_EQ(Calls(), std::vector<std::string>{std::string("PlaySource Units_VA_Source ") + c.expected})
            << c.count;
    }

    audio.calls.clear();
    // Two ways of not being in battle: a scene service that says no, and no scene service at all.
    scene.gameScene = false;
    Draw(MortalEntityType::Knight, 5);
    Services::Provide<ISceneService>(nullptr);
    Draw(MortalEntityType::Knight, 5);
    EXPECT_TRUE(audio.calls.empty()) << "only in a battle scene";
}

// The three spawn lines block each other: the line for 5 units played at 0 s also silences the
// single and small group lines at 1 s.
TEST_F(FeedbackManagerTest, NoSpawnLineWhileAnyLineIsWithinItsRepeatInterval) {
    knight->SingleSpawnSound.MinOverlapDelay = 2.0f;
    knight->SmallGroupSpawnSound.MinOverlapDelay = 2.0f;
    knight->HugeGroupSpawnSound.MinOverlapDelay = 2.0f;

    Draw(MortalEntityType::Knight, 5);
    World::StepSeconds(1.0f);
    Draw(MortalEntityType::Knight, 1);
    Draw(MortalEntityType::Knight, 3);
    EXPECT_EQ(Calls(), std::vector<std::string>{"PlaySource Units_VA_Source HugeGroupSpawn"});

    // Now 2.5 s after the first line, past its 2 s interval. The two refused waves have not
    // started intervals of their own.
    World::StepSeconds(1.5f);
    Draw(MortalEntityType::Knight, 1);
    EXPECT_EQ(Calls().back(), "PlaySource Units_VA_Source SingleSpawn");
}

// Other spells leave the camera still, the consumable fireball among them.
TEST_F(FeedbackManagerTest, FireballsAndCapturedTowersShakeTheCamera) {
    for (MortalEntityType spell : {MortalEntityType::MeteorSpell, MortalEntityType::FireballConsumSpell,
                                   MortalEntityType::ArrowsHeilSpell, MortalEntityType::Knight}) {
        Raise(GameEvents::OnSpellDestinated, ArmyType::Player, spell);
    }
    EXPECT_TRUE(cameras.shakes.empty()) << "only the fireball spell shakes";

    // The side does not matter here: an enemy fireball shakes the camera too.
    Raise(GameEvents::OnSpellDestinated, ArmyType::Enemy, MortalEntityType::FireballSpell);
    // The shake does not depend on the tower, so a null one is enough. The cast gives the null
    // pointer the type the event expects.
    Raise(GameEvents::OnTowerCaptured, static_cast<Entities::Tower*>(nullptr));
    using Shake = std::pair<CameraShakePower, bool>;
    EXPECT_EQ(cameras.shakes, (std::vector<Shake>{{CameraShakePower::Hight, true}, {CameraShakePower::Medium, true}}));

    // Without current cameras the event must pass quietly, and the count stays at two.
    GameCameras::SetCurrent(nullptr);
    Raise(GameEvents::OnSpellDestinated, ArmyType::Enemy, MortalEntityType::FireballSpell);
    EXPECT_EQ(cameras.shakes.size(), 2u) << "no cameras outside a battle";
}

// Events are raised in the order of a unit's life, and the list checks both the record and the
// source for each. Death and preview use PlaySource, the attack sounds the one-shot form.
TEST_F(FeedbackManagerTest, AUnitsAttackDeathAndPreviewSoundsComeFromItsSettings) {
    auto* entity = GameObject::Create("Knight")->AddComponent<Entities::Knight>();
    // The manager finds the settings by this kind, so a wrong one would make the expectations
    // below meaningless.
    ASSERT_EQ(entity->GetMortalEntityType(), MortalEntityType::Knight);

    Raise(GameEvents::OnMortalEntityAttackStarted, static_cast<Entities::MortalEntity*>(entity));
    Raise(GameEvents::OnMortalEntityAttackCompleted, static_cast<Entities::MortalEntity*>(entity));
    Raise(GameEvents::OnMortalEntityDestinationAttackCompleted, static_cast<Entities::MortalEntity*>(entity));
    // The recorder writes down a request even if its record has no clips, so the missing entry
    // shows that the manager itself skips an empty record.
    Raise(GameEvents::OnMortalEntityMainTargetAttackHitCompleted, static_cast<Entities::MortalEntity*>(entity));
    Raise(GameEvents::OnMortalEntityKilled, static_cast<Entities::MortalEntity*>(entity),
          static_cast<Entities::MortalEntity*>(nullptr));
    Raise(GameEvents::OnUnitPreviewShowed, MortalEntityType::Knight, true);

    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "PlaySourceOnce BattleSource AttackStart", "PlaySourceOnce BattleSource Attack",
                           "PlaySourceOnce BattleSource DestinationAttack",
                           // the main-target hit has no clips: nothing
                           "PlaySource BattleSource Die", "PlaySource Units_VA_Source UnitDescription"}));
}

// Covers two kinds of missing data: a kind without settings, and null entities or a null wave.
// Each must end without a sound and without a crash.
TEST_F(FeedbackManagerTest, AKindWithoutStatsDataMakesNoSound) {
    // Guards the premise: if towers gained settings, the silence checked below would no longer
    // prove anything.
    ASSERT_FALSE(StatsManager::HasData(MortalEntityType::Tower));
    Raise(GameEvents::OnUnitPreviewShowed, MortalEntityType::Tower, false);
    Draw(MortalEntityType::Tower, 1);
    Raise(GameEvents::OnMortalEntityAttackStarted, static_cast<Entities::MortalEntity*>(nullptr));
    Raise(GameEvents::OnMortalEntityKilled, static_cast<Entities::MortalEntity*>(nullptr),
          static_cast<Entities::MortalEntity*>(nullptr));
    Raise(GameEvents::OnPlayerDrawnWave, static_cast<WaveDrawCallback*>(nullptr));
    EXPECT_TRUE(audio.calls.empty());
}

// Building has a source of its own, so pausing or stopping it does not touch the battle or
// interface sounds.
TEST_F(FeedbackManagerTest, CastleBuildingStartsPausesAndStopsItsChannel) {
    Raise(GameEvents::OnCastlePartBuildingStarted);
    Raise(GameEvents::OnCastlePartBuildingPaused);
    Raise(GameEvents::OnCastlePartBuildingStopped);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"PlaySource CastleBuilding CastleBuild", "PauseSource CastleBuilding",
                                                 "StopSource CastleBuilding"}));
}

// The card names its powerup by C++ type, and that type leads to the sounds in the charm config.
// Of the five events raised, only the two for the meteor shower have something to play.
TEST_F(FeedbackManagerTest, PowerupCardsPlayTheirPowerupsSounds) {
    PowerupCard meteor;
    meteor.Powerup = typeid(MeteorShowerPowerup);
    PowerupCard energy;  // its sounds have no clips
    energy.Powerup = typeid(DoubleEnergyPowerup);
    // No powerup type is set on this card, so there is no record to find for it.
    PowerupCard none;

    Raise(GameEvents::OnPowerupCardSelected, &meteor);
    Raise(GameEvents::OnPowerupActivated, &meteor);
    Raise(GameEvents::OnPowerupCardSelected, &energy);
    Raise(GameEvents::OnPowerupActivated, &none);
    Raise(GameEvents::OnPowerupActivated, static_cast<PowerupCard*>(nullptr));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"PlaySourceOnce BattleSource MeteorSelected",
                                                 "PlaySourceOnce BattleSource MeteorActivated"}));
}

// The fixture has already called Init once, so a second subscription would make this single event
// produce two requests.
TEST_F(FeedbackManagerTest, InitSubscribesOncePerRun) {
    EXPECT_TRUE(FeedbackManager::IsInitialized());
    FeedbackManager::Init();
    Raise(GameEvents::OnCastlePartBuildingStopped);
    EXPECT_EQ(audio.calls.size(), 1u);
}

}  // namespace
}  // namespace Vantu
