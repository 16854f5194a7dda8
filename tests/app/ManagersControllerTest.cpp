/*
 * Runs ManagersController::LoadMethod over a table that carries the real names but whose entries
 * only append to g_calls, so the run's order can be compared with GetInitializationTypes(). The
 * tests cover the declared order, the skipping of entries that have already run, and a run cut
 * short by an exception. g_calls is shared by the whole file and emptied before each test.
 */
#include "app/ManagersController.h"

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Vantu::Managers::ManagersController;

namespace {

std::vector<std::string> g_calls;

// The index is a template argument because an entry's init takes a plain function without
// parameters; each N gives a separate function that knows its own place in the table.
template <int N>
void Record() {
    g_calls.push_back(ManagersController::Initializers()[N].name);
}
void Fail() { throw std::runtime_error("initialiser failed"); }

// The real table's names with initialisers that note their own name.
template <int... N>
std::vector<ManagersController::Initializer> RecordingTable(std::integer_sequence<int, N...>) {
    return {ManagersController::Initializer{ManagersController::Initializers()[N].name, &Record<N>}...};
}
std::vector<ManagersController::Initializer> RecordingTable() {
    // 35 is the number of names in the declared order below. A smaller number would drop the last
    // managers from the table, a larger one would read past the end of Initializers().
    return RecordingTable(std::make_integer_sequence<int, 35>{});
}

class ManagersControllerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(ManagersControllerTest, TheManagersAreListedInTheirDeclarationOrder) {
    const std::vector<std::string> expected{
        "ArmyManager", "AvatarsManager", "BotsManager", "CastleLootingManager", "CastlesManager",
        "CharacterManager", "ChestsManager::DorvCalculator", "ChestsManager", "DailyOffersManager",
        "DifficultyManager", "DrawEnergyManager", "ExtraBotsManager", "FeedbackManager", "InvasionsManager",
        "InventoryManager", "JourneyManager", "LeaderboardManager", "LevelsManager", "ManagersController",
        "MissionEnergyManager", "OfferPurchasesManager", "PowerupsManager", "PreludeSeasonManager",
        "PurchasesManager", "PvPManager", "RewardsManager", "SkillsManager", "SpellsManager", "StatisticManager",
        "StatsManager", "TiersManager", "TimeScaleManager", "TimesManager", "VIPManager", "OfferHandler"};
    EXPECT_EQ(ManagersController::GetInitializationTypes(), expected);
}

TEST_F(ManagersControllerTest, EachInitialiserRunsOnceInOrderAndOnesRunEarlierAreSkipped) {
    const auto table = RecordingTable();
    EXPECT_FALSE(ManagersController::ManagersInitComplited());
    // This runs the real LevelsManager initialiser, not a recording one, so nothing reaches
    // g_calls. An unknown name returns false.
    ASSERT_TRUE(ManagersController::EnsureInitialized("LevelsManager"));
    EXPECT_FALSE(ManagersController::EnsureInitialized("NoSuchManager"));

    ManagersController::LoadMethod(table);
    // The second run must add nothing, as every entry has run by then.
    ManagersController::LoadMethod(table);

    std::vector<std::string> expected = ManagersController::GetInitializationTypes();
    // LevelsManager was run before the table, which leaves 34 recorded names.
    std::erase(expected, "LevelsManager");
    EXPECT_EQ(g_calls, expected);
    EXPECT_TRUE(ManagersController::ManagersInitComplited());
    EXPECT_TRUE(ManagersController::HasRun("OfferHandler"));
}

TEST_F(ManagersControllerTest, AFailingInitialiserStopsTheRunAndLeavesItIncomplete) {
    auto table = RecordingTable();
    // Index 2 is BotsManager, so only the entries at 0 and 1 get to record themselves.
    table[2].init = &Fail;

    EXPECT_THROW(ManagersController::LoadMethod(table), std::runtime_error);

    EXPECT_EQ(g_calls, (std::vector<std::string>{"ArmyManager", "AvatarsManager"}));
    EXPECT_FALSE(ManagersController::ManagersInitComplited());
    // The entry that threw does not count as run, nor does the one after it.
    EXPECT_FALSE(ManagersController::HasRun("BotsManager"));
    EXPECT_FALSE(ManagersController::HasRun("CastleLootingManager"));
}

}  // namespace
