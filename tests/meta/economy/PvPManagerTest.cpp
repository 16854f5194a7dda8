/*
 * Checks PvPManager's ticket stock: its limits, the refill over time, the start of a match and the
 * offer of another one after a finished battle. Tickets and the reload stamp live in GameStorage,
 * the limits in a PvpConfig owned by the fixture, and the tests set both before calling the
 * manager. Matches are counted by a fake game service, while popups are replaced by callbacks the
 * tests install. Game init, game over and deinit are raised through ServicesEvents, which reach
 * the manager after its Init has subscribed.
 */
#include "core/managers/PvPManager.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/app/TimesManager.h"
#include "core/config/Configs.h"
#include "meta/config/PvpConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/events/ServicesEvents.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"

#include "tests/support/ScenarioTest.h"

#include <engine/platform/Application.h>
#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vantu;
using Vantu::Managers::PvPManager;
using Vantu::Managers::TimesManager;

namespace {

// Stands in for the game so that a started match leaves a countable trace and runs no real
// matchmaking.
class MatchGame : public IGameService {
public:
    int Level() const override { return 5; }
    void Init() override {}
    void DeInit() override {}
    void StartMatchMaking() override { ++matchMakings; }
    int matchMakings = 0;
};

class PvPManagerTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        RegisterStorageTypes();
        EventsService::CollectEvents();
        // The configs are handed over as raw pointers; the fixture's unique_ptr members keep the
        // ownership and must outlive their use.
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        // These differ from the shipped 10 and 60, so reading 7 and 120 back shows that the
        // manager takes its limits from the config.
        _pvp->MaxPvpTicketsCount = 7;
        _pvp->PvpTicketReloadTime = 120;
        Configs::Set<Configs::PvpConfig>(_pvp.get());
        Services::Provide<IGameService>(&_game);
        // The manager is used through static calls, so its state is not tied to a fixture. It is
        // reset on both ends to keep one test's match from reaching the next.
        PvPManager::ResetForTests();
    }

    void TearDown() override {
        PvPManager::ResetForTests();
        ScenarioTest::TearDown();
    }

    /// The ten-ticket, one-minute stock the game ships with.
    void UseShippedLimits() {
        _pvp->MaxPvpTicketsCount = 10;
        _pvp->PvpTicketReloadTime = 60;
    }
    static int Tickets() { return GameStorage::Data().PvpTickets; }
    // Reads the clock at the moment of the call, so it grows with clock().Advance, and is negative
    // for a stamp ahead of the clock.
    static int64_t SinceStamp() { return TimesManager::TotalSecondsNow() - GameStorage::Data().PvpLastReloadTime; }

    MatchGame _game;

    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    std::unique_ptr<Configs::PvpConfig> _pvp = ScriptableObject::CreateInstance<Configs::PvpConfig>();
};

TEST_F(PvPManagerTest, TheLimitsComeFromTheConfig) {
    EXPECT_EQ(PvPManager::GetMaxTickets(), 7);
    EXPECT_EQ(PvPManager::GetOneTicketReloadTime(), 120);
}

// The result is the reload time minus the age of the stamp: 120 - 50 = 70, then 0 when a ticket is
// just due, then 120 - 500 = -380. Nothing is clamped at zero, so a caller has to expect negative
// values.
TEST_F(PvPManagerTest, TheReloadTimeCountsFromTheStampAndGoesNegativeOnceATicketIsDue) {
    const int64_t now = TimesManager::TotalSecondsNow();
    GameStorage::Data().PvpLastReloadTime = now - 50;
    EXPECT_EQ(PvPManager::GetTicketsReloadTime(), 70);
    GameStorage::Data().PvpLastReloadTime = now - 120;
    EXPECT_EQ(PvPManager::GetTicketsReloadTime(), 0);
    GameStorage::Data().PvpLastReloadTime = now - 500;
    EXPECT_EQ(PvPManager::GetTicketsReloadTime(), -380);
    // A save that never stamped: the clock's whole age, not an overflow.
    GameStorage::Data().PvpLastReloadTime = 0;
    EXPECT_EQ(PvPManager::GetTicketsReloadTime(), 120 - now);
}

TEST_F(PvPManagerTest, ANewSaveStartsFullAtGameInitAndAnyOtherCountIsLeftAlone) {
    // Twice, as a second managers' run would: one subscription.
    PvPManager::Init();
    PvPManager::Init();
    GameStorage::Data().PvpTickets = -1;
    ServicesEvents::Init();
    EXPECT_EQ(GameStorage::Data().PvpTickets, 7);
    EXPECT_TRUE(Storages::IsQueued<GameStorage>());

    // Minus one alone marks a new save. Zero is a player who spent everything and must not be
    // filled up, and 9 lies above the maximum of 7 without being cut back.
    for (int kept : {0, 3, 9}) {
        GameStorage::Data().PvpTickets = kept;
        ServicesEvents::Init();
        EXPECT_EQ(GameStorage::Data().PvpTickets, kept);
    }
}

TEST_F(PvPManagerTest, AMatchFromAFullStockStartsTheReloadClockAndTheStockStopsAtTheMaximum) {
    UseShippedLimits();
    GameStorage::Data().PvpTickets = 10;
    // With a stamp this old a refill would be due at once. Starting from a full stock has to move
    // the stamp to the present, so that the spent ticket takes a full reload to return.
    GameStorage::Data().PvpLastReloadTime = 0;
    PvPManager::StartPvPMode();
    EXPECT_EQ(Tickets(), 9);
    EXPECT_EQ(SinceStamp(), 0);
    EXPECT_TRUE(PvPManager::IsPvPMode());
    EXPECT_EQ(_game.matchMakings, 1);

    // The two steps sit on either side of the limit: nothing at 59 seconds, the tenth ticket at
    // 60.
    clock().Advance(59);
    PvPManager::UpdatePvP();
    EXPECT_EQ(Tickets(), 9);
    clock().Advance(1);
    PvPManager::UpdatePvP();
    EXPECT_EQ(Tickets(), 10);

    // A whole day would be worth 1440 tickets at one a minute, but the full stock takes none of
    // them.
    clock().Advance(86400);
    PvPManager::UpdatePvP();
    EXPECT_EQ(Tickets(), 10);
}

// From 7 tickets and 200 seconds, three whole minutes give 10 and leave 20 on the stamp. Keeping
// that remainder means that frequent updates do not cost the player time already waited.
TEST_F(PvPManagerTest, TicketsMissedMeanwhileAllComeAtTheNextUpdateAndTheStampMovesByWholeReloads) {
    UseShippedLimits();
    const struct {
        int tickets;
        int64_t sinceStamp;
        int ticketsAfter;
        int64_t sinceStampAfter;
    } cases[] = {
        {7, 200, 10, 20},
        {7, 130, 9, 10},
        {2, 59, 2, 59},
        // The maximum ends the refill: the rest of the time stays on the stamp.
        {9, 500, 10, 440},
        // Above the maximum (bought tickets) nothing moves.
        {12, 500, 12, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets, " + std::to_string(c.sinceStamp) + " s");
        GameStorage::Data().PvpTickets = c.tickets;
        // The stamp is rebuilt from the clock for each row, so no row depends on what the previous
        // update left.
        GameStorage::Data().PvpLastReloadTime = TimesManager::TotalSecondsNow() - c.sinceStamp;
        PvPManager::UpdatePvP();
        EXPECT_EQ(Tickets(), c.ticketsAfter);
        EXPECT_EQ(SinceStamp(), c.sinceStampAfter);
    }
}

TEST_F(PvPManagerTest, AClockSetBackRestartsTheTicketUnderWayInsteadOfWaitingOutTheDifference) {
    UseShippedLimits();
    GameStorage::Data().PvpTickets = 10;
    PvPManager::StartPvPMode();
    // The match has just stamped the present, so this puts the stamp three days ahead. Without a
    // restart the ticket would come after 259200 + 60 seconds.
    clock().Advance(-3 * 86400);
    PvPManager::UpdatePvP();
    // The full minute shows that the update moved the stamp to the new, earlier time.
    EXPECT_EQ(PvPManager::GetTicketsReloadTime(), 60);
    clock().Advance(60);
    PvPManager::UpdatePvP();
    EXPECT_EQ(Tickets(), 10);
}

// Zero and the new-save mark of -1 both count as having no ticket. The start then stops at the
// popup: no ticket is taken, the stamp keeps its recognisable 1234, and neither the PvP flag nor
// matchmaking is touched.
TEST_F(PvPManagerTest, WithNoTicketTheBuyingPopupShowsAndNothingElseChanges) {
    int buyPopups = 0;
    PvPManager::GetPopups().ShowTicketsBuy = [&buyPopups] { ++buyPopups; };
    for (int tickets : {0, -1}) {
        GameStorage::Data().PvpTickets = tickets;
        GameStorage::Data().PvpLastReloadTime = 1234;
        PvPManager::StartPvPMode();
        EXPECT_EQ(Tickets(), tickets);
        EXPECT_EQ(GameStorage::Data().PvpLastReloadTime, 1234);
    }
    EXPECT_EQ(buyPopups, 2);
    EXPECT_FALSE(PvPManager::IsPvPMode());
    EXPECT_EQ(_game.matchMakings, 0);
}

TEST_F(PvPManagerTest, LeavingAFinishedPvPBattleOffersTheNextMatchOnce) {
    PvPManager::Init();
    std::vector<std::function<void()>> offers;
    // The offered callback is stored and not run, which lets the test choose when the next match
    // begins.
    PvPManager::GetPopups().OfferNextMatch = [&offers](std::function<void()> start) { offers.push_back(start); };
    GameStorage::Data().PvpTickets = 5;

    // Left before its game over: no offer, the flag stays for the scene to come.
    PvPManager::StartPvPMode();
    ServicesEvents::DeInit();
    EXPECT_TRUE(offers.empty());
    EXPECT_TRUE(PvPManager::IsPvPMode());

    // An offer needs the PvP flag, a game over and then the deinit, in that order. Making it also
    // clears the flag, so the repeated deinit below finds nothing to offer.
    ServicesEvents::GameOver();
    ServicesEvents::DeInit();
    // Stops the test when there is no offer, because offers.front() is called further down.
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_FALSE(PvPManager::IsPvPMode());
    ServicesEvents::DeInit();
    EXPECT_EQ(offers.size(), 1u);

    // A game over of another kind of battle offers nothing.
    ServicesEvents::GameOver();
    ServicesEvents::DeInit();
    EXPECT_EQ(offers.size(), 1u);

    // The offer's start is the next match: one ticket more spent.
    offers.front()();
    // Five tickets less the first start leave 4, and the offered match takes one more.
    EXPECT_EQ(Tickets(), 3);
    EXPECT_TRUE(PvPManager::IsPvPMode());
}

}  // namespace
