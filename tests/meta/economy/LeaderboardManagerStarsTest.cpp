#include "meta/economy/LeaderboardManager.h"

#include "core/events/GameEvents.h"
#include "core/storage/GameStorage.h"

#include "tests/meta/economy/WalletWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vantu;
using Vantu::Managers::LeaderboardManager;

namespace {

LeaderboardConfig::League League(const char* name, int min, int max) {
    LeaderboardConfig::League league;
    league.Name = name;
    league.Points = Vector2Int(min, max);
    league.UsersCount = 2;
    return league;
}

/// The wallet with three leagues; every league change is noted with the
/// stars saved at the moment it was announced.
class LeaderboardStarsTest : public Testing::WalletWorld {
protected:
    void SetUp() override {
        WalletWorld::SetUp();
        _leagues->Leagues = {League("Gold", 100, 200), League("Silver", 50, 100), League("Bronze", 0, 50)};
        Configs::Set<LeaderboardConfig>(_leagues.get());
        GameEvents::OnLeagueChanged->Subscribe(Handler<LeaderboardLeague*, LeaderboardLeague*>::Closure(
            1,
            [this](LeaderboardLeague* previous, LeaderboardLeague* next) {
                changes.push_back(previous->Name + ">" + next->Name + " at " +
                                  std::to_string(GameStorage::Data().Stars));
            },
            "league changed"));
    }

    void AddStars(int count, bool silent = false) {
        wallet->AddWallet(WalletType::Stars, CurrencyFlowReason::Progression,
                          CurrencyFlowPlace::BuildingPhase, count, silent);
    }

    std::vector<std::string> changes;

private:
    std::unique_ptr<LeaderboardConfig> _leagues = ScriptableObject::CreateInstance<LeaderboardConfig>();
};

}  // namespace

TEST_F(LeaderboardStarsTest, StarsThatCrossABandAnnounceTheOldAndNewLeagueOnceBeforeTheyAreSaved) {
    struct Step {
        int count;
        bool silent;
        std::vector<std::string> changes;
    };
    // Bronze (0, 50], Silver (50, 100], Gold (100, 200] and above.
    const std::vector<Step> steps{
        {40, false, {}},                        // 40: still the bottom league
        {10, false, {}},                        // 50: a band's top stays in it
        {1, false, {"Bronze>Silver at 50"}},    // 51
        {49, true, {}},                         // 100
        {500, true, {"Silver>Gold at 100"}},    // 600: above every band, the top league
        {-600, false, {"Gold>Bronze at 600"}},  // 0: two bands down at once, one change
        {-5, false, {}},                        // -5: a debt is the bottom league too
    };
    int stars = 0;
    for (const Step& step : steps) {
        stars += step.count;
        SCOPED_TRACE("to " + std::to_string(stars));
        changes.clear();
        AddStars(step.count, step.silent);
        EXPECT_EQ(changes, step.changes);
        EXPECT_EQ(GameStorage::Data().Stars, stars);
    }
}
