/*
 * Extends the castles' fixture with what a raid needs, and is the base class for tests of the
 * invasions manager. SetUp fills the configs, registers them with the fakes and then writes the
 * castle saves; Restart registers the same objects again once the base fixture has restarted. The
 * registries are given raw pointers while the fixture keeps ownership. Tests steer the manager by
 * editing the config, the fakes and the storage record between calls.
 */
#pragma once
// The invasions manager over the castles' world: the third castle (the first
// one raided) of 1000 bricks with 600 built, a raids config with known ranges,
// a game service that records the revenge battles it is asked to start, and
// locations whose level in the location a test sets.

#include "core/app/TimesManager.h"
#include "core/managers/InvasionsManager.h"
#include "core/storage/InvasionsStorage.h"
#include "core/storage/Storages.h"
#include "meta/config/AvatarsConfig.h"
#include "meta/config/InvasionsConfig.h"

#include "tests/meta/castle/CastlesWorld.h"
#include "tests/meta/castle/RaidRecord.h"

#include <engine/math/Random.h>
#include <engine/resources/ScriptableObject.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantu::Testing {

class InvasionsGame : public WalletGameFake {
public:
    // Starts no battle; it keeps the enemy's name in call order, so a test can check both how
    // often and against whom.
    void StartRevengeBattle(const EnemyAvatarInfo& enemyAvatar) override { revenges.push_back(enemyAvatar.Name); }
    GameOverResult LastGameOverResult() const override { return result; }

    std::vector<std::string> revenges;
    // A test writes the outcome it wants the manager to read; until then there is none.
    GameOverResult result = GameOverResult::None;
};

class InvasionsLocations : public WalletLocationsFake {
public:
    int GetCurrentLevelIndexInLocation() override { return levelInLocation; }
    // Read at each call, so a change takes effect at the manager's next question.
    int levelInLocation = 0;
};

class InvasionsWorld : public CastlesWorld {
protected:
    using Invasions = Managers::InvasionsManager;
    using InvasionData = Managers::InvasionData;
    using InvadeResult = Managers::InvadeResult;
    using InvasionState = Managers::InvasionState;
    static constexpr int DAY = 86400;
    static constexpr int CASTLE_BRICKS = 1000;
    // Less than the whole castle, so it is still being built, and well above the largest steal of
    // 0.1 * 1000 = 100 bricks.
    static constexpr int BUILT = 600;

    void SetUp() override {
        CastlesWorld::SetUp();
        _config = ScriptableObject::CreateInstance<InvasionsConfig>();
        auto& c = *_config;
        c.InvasionsCountPerDay = {1.5f, 3.5f};
        c.InvasionsSuccessChance = 0.5f;
        c.MaxInvasionsCount = 3;
        // Fractions of one, not whole percents: 0.05 of 1000 bricks is 50.
        c.StealAmountInPercents = {0.05f, 0.1f};
        c.BarLengthInPoints = 100;
        c.BarUpdateTime = 3 * DAY;
        c.PointsRewardForSucceed = 15;
        c.PointsRewardForFailed = 5;
        // The counts differ from step to step, so a test can tell from the amount which step paid.
        // The last step lies at the full bar.
        c.RewardsData = {Step(1, 0.25f), Step(2, 0.5f), Step(5, 1.0f)};
        c.RevengeSucceedFactor = 1.5f;
        c.RevengeFailFactor = 0.5f;
        c.RevengeSucceedCost = 100;
        c.RevengeFailCost = 50;
        _avatars = ScriptableObject::CreateInstance<AvatarsConfig>();
        _avatars->EnemyDefaultAvatar.Name = "Raider";
        InstallServices();
        SetCastle(CASTLE_BRICKS, {1.0f});
        saves() = {CastlesStorage::CastleSave(0), CastlesStorage::CastleSave(1), CastlesStorage::CastleSave(2)};
        saves()[2].SpendedBricksCount = BUILT;
        // The saves were edited in place, so the record is saved explicitly for a later Restart to
        // find.
        Storages::Save<CastlesStorage>();
        Invasions::GetQueries().ManagersInitCompleted = [] { return true; };
    }

    // Runs after the base fixture's own step both in SetUp and in Restart, and hands over pointers
    // to members that live as long as the fixture.
    void InstallServices() {
        Configs::Set<InvasionsConfig>(_config.get());
        Configs::Set<AvatarsConfig>(_avatars.get());
        Services::Provide<IGameService>(&raidGame);
        Services::Provide<ILocationsService>(&raidLocations);
    }

    /// The app quits after writing its queued saves and starts again.
    void Restart() {
        RestartWithCastles();
        InstallServices();
        Invasions::GetQueries().ManagersInitCompleted = [] { return true; };
    }

    static Managers::InvasionsBarReward Step(int count, float percentage) {
        Managers::InvasionsBarReward step;
        step.RewardData.RewardType = RewardType::Coins;
        step.RewardData.Count = count;
        step.Percentage = percentage;
        // The path follows from the count, so Step(2, 0.5f) gets "Invasions/Step2" and steps of
        // equal count share an icon.
        step.Icon = "Invasions/Step" + std::to_string(count);
        return step;
    }

    static InvasionData Raid(int seed, InvadeResult result, int steal) { return RaidRecord(seed, result, steal); }

    /// A batch already rolled now.
    void SetBatch(std::vector<InvasionData> raids) {
        data().Invasions = std::move(raids);
        // The list alone is not the whole state: the started mark and the time are set with it, so
        // the manager sees a running cycle with a full day left.
        data().InvasionsStarted = true;
        data().LastUpdateTime = Managers::TimesManager::TotalSecondsNow();
        Storages::Save<InvasionsStorage>();
    }

    // A reference to the live record: a write through it is seen at once, but is kept over a
    // restart only if the record is saved.
    InvasionsStorage::InvasionsData& data() { return InvasionsStorage::Data(); }
    InvasionsConfig& config() { return *_config; }
    int spent() { return Castles::GetCurrentCastleSave().SpendedBricksCount; }

    InvasionsGame raidGame;
    InvasionsLocations raidLocations;

private:
    // The configs are not rebuilt by Restart, so a value a test has changed still holds
    // afterwards.
    std::unique_ptr<InvasionsConfig> _config;
    std::unique_ptr<AvatarsConfig> _avatars;
};

}  // namespace Vantu::Testing
