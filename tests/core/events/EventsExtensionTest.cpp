/*
 * Holds the two event hubs to hand-written tables of field names and type texts. The tables feed
 * three checks: the hubs' field descriptions, the search by name fragment, and the live event
 * objects that CollectEvents makes. Names are compared as ordered lists, so a field added, renamed
 * or moved in a hub needs the same change here, and a changed number of fields also needs new
 * counts. The first two tests do not collect events; the last one does, so it runs in a fixture
 * that resets static state.
 */
#include "core/events/EventsExtension.h"
#include "core/events/EventsService.h"
#include <engine/core/StaticState.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantu {
namespace {

// One row of an expected table: the name is compared with the hub's description and also serves as
// the lookup key for the live event.
struct ExpectedEvent {
    // Spelled exactly like the hub's field, letter case included, because the lookup by this name
    // is exact.
    const char* name;
    // The text that ToString of the collected event must return. It is a bare VEvent when there
    // are no arguments, otherwise the argument types follow in angle brackets, separated by a
    // comma and a space. Pointers and namespaces do not show: OnPopupShowed is raised with a
    // UI::PopupUI pointer and still reads VEvent<PopupUI>.
    const char* type;
};

// The hubs' fields as the game names them, in declaration order, with the
// type text of their event objects.
const ExpectedEvent SERVICES_EVENTS[] = {
    {"OnStartGame", "VEvent<bool>"},
    {"OnVictory", "VEvent"},
    {"OnPreGame", "VEvent"},
    {"OnGameOver", "VEvent"},
    {"OnBattleOver", "VEvent"},
    {"OnClearScene", "VEvent"},
    {"OnSurrender", "VEvent"},
    {"OnDefeat", "VEvent"},
    {"OnInit", "VEvent"},
    {"OnDeInit", "VEvent"},
    {"OnSceneLoaded", "VEvent"},
    {"OnMainMenuLoaded", "VEvent"},
    {"OnGameUpdated", "VEvent"},
    {"OnCurrentLevelUnloaded", "VEvent"},
    {"OnNextLevelLoaded", "VEvent"},
    {"OnHardLevelEnded", "VEvent<bool>"},
    {"OnApplicationQuit", "VEvent"},};

// Rows of the second hub, again in the order of its fields, so a new event belongs at the position
// of its field and not simply at the end. The prefix On is no rule, as CharacterForcePathUpdate
// shows, so nothing may be derived from it.
const ExpectedEvent GAME_EVENTS[] = {
    {"OnAdRewarded", "VEvent<RewardCallback>"},
    {"OnBuildingStarted", "VEvent<int>"},
    {"OnBuildingEnded", "VEvent<int>"},
    {"OnCastlePartBuildingStarted", "VEvent"},
    {"OnCastlePartBuildingPaused", "VEvent"},
    {"OnCastlePartBuildingStopped", "VEvent"},
    {"OnCastlePartCompleted", "VEvent"},
    {"OnNextCastleReached", "VEvent"},
    {"OnCastleBuildingCompleted", "VEvent<int, float>"},
    {"OnCastleBuildParticleDestinated", "VEvent"},
    {"OnCastleLootingStarted", "VEvent"},
    {"OnCastleLootingProgressPassed", "VEvent"},
    {"OnCastleLootingFinished", "VEvent<int>"},
    {"OnCastleLootingTimer0", "VEvent"},
    {"OnCastleLootingTimer1", "VEvent"},
    {"OnCastleLootingTimer2", "VEvent"},
    {"OnCastleLootingTimer3", "VEvent"},
    {"OnCastleLootingCardsReceived", "VEvent"},
    {"OnCastleLootingMediumCoinsBunchReceived", "VEvent"},
    {"OnCastleLootingBigCoinsBunchReceived", "VEvent"},
    {"OnCastleLootingRewardCollected", "VEvent<CastleLootRewardInfo>"},
    {"OnCastleLootingShieldCollected", "VEvent"},
    {"OnChestsStreakSaved", "VEvent"},
    {"OnChestsStreakDroped", "VEvent"},
    {"OnChestsStreakReseted", "VEvent"},
    {"OnChestAdded", "VEvent<ChestData>"},
    {"OnChestOpenStart", "VEvent"},
    {"OnChestReady", "VEvent"},
    {"OnChestOpened", "VEvent<ChestData>"},
    {"OnStreakChestReceived", "VEvent"},
    {"OnNewChestAppeared", "VEvent"},
    {"OnSpellReady", "VEvent<ArmyType, MortalEntityType>"},
    {"OnPreVictory", "VEvent"},
    {"OnVictoryAfterLevelTimerEnd", "VEvent"},
    {"OnRecalculateGlobalTargets", "VEvent"},
    {"OnBattleSpeedChanged", "VEvent<bool>"},
    {"OnEnergyOver", "VEvent<ArmyType>"},
    {"OnSmartBotDifficultyChange", "VEvent"},
    {"OnBotBrainChanged", "VEvent"},
    {"OnTemporaryEnergySpawned", "VEvent"},
    {"OnTemporaryEnergyDestroyed", "VEvent"},
    {"OnTemporaryEnergyLost", "VEvent"},
    {"OnInLevelCoinsChestDestroyed", "VEvent"},
    {"OnPowerGatesUnitUpgraded", "VEvent"},
    {"OnPowerGatesDisabled", "VEvent"},
    {"OnBeginRotateCamera", "VEvent"},
    {"OnSpellsRewardedByOffer", "VEvent"},
    {"OnDeepDebugStateChanged", "VEvent"},
    {"OnDayChanged", "VEvent"},
    {"OnCastleAttacksShowed", "VEvent"},
    {"OnCastleProtectedShowed", "VEvent"},
    {"OnShieldsCollectedShowed", "VEvent"},
    {"OnUnitUpgraded", "VEvent<MortalEntityType, CurrencyFlowReason>"},
    {"OnUnitUpgradeCoinsSpended", "VEvent<MortalEntityType, int>"},
    {"OnCardAddedToHand", "VEvent<MortalEntityType>"},
    {"OnCardsCollectedFromGameStart", "VEvent<MortalEntityType, int>"},
    {"OnCardsCountChanged", "VEvent"},
    {"OnCardsPackCollected", "VEvent<int>"},
    {"OnCardsPackOpened", "VEvent<int>"},
    {"OnWinCardsPackOpened", "VEvent"},
    {"OnLoseCardsPackOpened", "VEvent"},
    {"OnFirstCardsPackOpened", "VEvent"},
    {"OnSecondCardsPackOpened", "VEvent"},
    {"OnThirdCardsPackOpened", "VEvent"},
    {"OnFourthCardsPackOpened", "VEvent"},
    {"OnLeaderboardRiseAnimationStarted", "VEvent"},
    {"OnLeaderboardRiseAnimationPop", "VEvent"},
    {"OnLeaderboardRiseAnimationFinished", "VEvent"},
    {"OnLeagueMedalChangeAnimationStarted", "VEvent"},
    {"OnLeagueRiseAnimationStarted", "VEvent"},
    {"OnLeagueRiseAnimationFinished", "VEvent"},
    {"OnLeagueChanged", "VEvent<LeaderboardLeague, LeaderboardLeague>"},
    {"OnLeagueChangedWithAnimation", "VEvent"},
    {"OnNewChapterReached", "VEvent"},
    {"OnMissionPassed", "VEvent<int>"},
    {"OnMissionRewarded", "VEvent<int>"},
    {"OnPlayerDrawnWave", "VEvent<WaveDrawCallback>"},
    {"OnPlayerTryDrawButHaveNoEnergy", "VEvent"},
    {"OnMortalEntityDied", "VEvent<MortalEntity>"},
    {"OnMortalEntityKilled", "VEvent<MortalEntity, MortalEntity>"},
    {"OnPlayerEntityKilled", "VEvent<MortalEntity, MortalEntity>"},
    {"OnEnemyEntityKilled", "VEvent<MortalEntity, MortalEntity>"},
    {"OnMortalEntityPreCreated", "VEvent<MortalEntity>"},
    {"OnMortalEntityCreated", "VEvent<MortalEntity>"},
    {"OnPlayerMortalEntityCreated", "VEvent<MortalEntity>"},
    {"OnEnemyMortalEntityCreated", "VEvent<MortalEntity>"},
    {"OnCharacterCreated", "VEvent<Character>"},
    {"OnMortalEntityCardReceived", "VEvent<MortalEntityType>"},
    {"OnMortalEntityDrawnByPlayer", "VEvent<MortalEntity>"},
    {"OnMortalEntityArmyRegistered", "VEvent<MortalEntity>"},
    {"OnMortalEntityAttackStarted", "VEvent<MortalEntity>"},
    {"OnMortalEntityAttackCompleted", "VEvent<MortalEntity>"},
    {"OnMortalEntityDamageReceived", "VEvent<MortalEntity, float>"},
    {"OnMortalEntityDestinationAttackCompleted", "VEvent<MortalEntity>"},
    {"OnMortalEntityMainTargetAttackHitCompleted", "VEvent<MortalEntity>"},
    {"OnSpellDestinated", "VEvent<ArmyType, MortalEntityType>"},
    {"OnFireBallSpellDestinated", "VEvent<ArmyType>"},
    {"OnArrowsHeilSpellDestinated", "VEvent<ArmyType>"},
    {"OnRageSpellDestinated", "VEvent<ArmyType>"},
    {"OnTowerCaptured", "VEvent<Tower>"},
    {"OnTowerCapturedByPlayer", "VEvent<Tower>"},
    {"OnTowerCapturedByEnemy", "VEvent<Tower>"},
    {"OnTowerDestroyed", "VEvent<Tower>"},
    {"OnTowerDestroyedByPlayer", "VEvent<Tower>"},
    {"CharacterForcePathUpdate", "VEvent"},
    {"OnCoinsChestDestroyed", "VEvent"},
    {"OnNeutralEntityKilled", "VEvent<NeutralEntity, MortalEntity>"},
    {"OnNeutralUnitCapturedByArmy", "VEvent<NeutralEntity, ArmyType>"},
    {"OnPowerupEnabled", "VEvent<ArmyType, BasePowerup, CurrencyFlowReason>"},
    {"OnPowerupCardSelected", "VEvent<PowerupCard>"},
    {"OnPowerupActivated", "VEvent<PowerupCard>"},
    {"OnItemIAPPurchased", "VEvent<string>"},
    {"OnPremiumUpdated", "VEvent"},
    {"OnSubscriptionsUpdated", "VEvent"},
    {"OnDailyOfferStartFill", "VEvent"},
    {"OnDailyOfferPurchased", "VEvent<string>"},
    {"OnFreeDailyOfferPurchased", "VEvent"},
    {"OnLocalTimeSkipped", "VEvent"},
    {"OnOffersUpdated", "VEvent"},
    {"OnNewSpecialOfferPopupShowed", "VEvent"},
    {"OnTutorialStarted", "VEvent<int, TutorialBase, int>"},
    {"OnTutorialStepCompleted", "VEvent<int, TutorialBase, int>"},
    {"OnTutorialFinished", "VEvent<bool, TutorialBase>"},
    {"OnScreenChanged", "VEvent<ScreenUI, ScreenUI>"},
    {"OnPopupShowed", "VEvent<PopupUI>"},
    {"OnPopupHided", "VEvent<PopupUI>"},
    {"OnUnitPreviewShowed", "VEvent<MortalEntityType, bool>"},
    {"OnUnitStartUpgrading", "VEvent<UnitCard>"},
    {"OnUnitEndUpgrading", "VEvent<UnitCard>"},
    {"OnRewardCardsStartFill", "VEvent"},
    {"OnRewardCardFilled", "VEvent<InventoryCard>"},
    {"OnMatchMakingEnemyStarted", "VEvent"},
    {"OnMatchMakingEnemyFinded", "VEvent"},
    {"OnMatchMakingEnemyFindedBonus", "VEvent"},
    {"OnMatchMakingReturnedToMenu", "VEvent"},
    {"OnPopupUnitPreviewShowed", "VEvent"},
    {"OnPopupCardOpenAnimationShowed", "VEvent"},
    {"OnPopupCardsRewardShowed", "VEvent"},
    {"OnPopupPowerupsShowed", "VEvent"},
    {"OnPopupMatchMakingShowed", "VEvent"},
    {"OnPopupRareUpShowed", "VEvent"},
    {"OnScreenVictoryShowed", "VEvent"},
    {"OnScreenDefeatShowed", "VEvent"},
    {"OnLevelTimerTick", "VEvent<int>"},
    {"OnBonusLevelTimerEndTick", "VEvent"},
    {"OnLevelTimerEnded", "VEvent"},
    {"OnFinishMultiplierClaimed", "VEvent"},
    {"OnFinishMultiplierClaimed1", "VEvent"},
    {"OnFinishMultiplierClaimed2", "VEvent"},
    {"OnFinishMultiplierClaimed3", "VEvent"},
    {"OnFinishMultiplierChangeDirection", "VEvent"},
    {"OnFinishMultiplierAppliedOnItem", "VEvent"},
    {"OnDeckSelectionClickCard", "VEvent"},
    {"OnDeckSelectionReleasedCard", "VEvent"},
    {"OnDailyOffersRefreshed", "VEvent"},
    {"OnUserNameChanged", "VEvent<string>"},
    {"OnUserAvatarChanged", "VEvent<PlayerAvatarInfo>"},
    {"OnWalletCoinsCountChanged", "VEvent"},
    {"OnWalletCoinsAdded", "VEvent<int>"},
    {"OnEndLevelCoinsClaimed", "VEvent<int>"},
    {"OnWalletStarsCountChanged", "VEvent"},
    {"OnWalletStarsDestinated", "VEvent"},
    {"OnWalletStarsAdded", "VEvent<int>"},
    {"OnWalletBricksCountChanged", "VEvent"},
    {"OnWalletBricksAdded", "VEvent<int>"},
    {"OnEndLevelBricksClaimed", "VEvent<int>"},
    {"OnWalletSkipitsAdded", "VEvent<int>"},
    {"OnWalletRaidPointsAddAnimationFinished", "VEvent"},
    {"OnSkipitUsed", "VEvent"},};

// Reduces a container's description to its names in their stored order, which lets one comparison
// cover content, count and order together.
std::vector<std::string> FieldNames(const EventsContainerInfo& container) {
    std::vector<std::string> names;
    // Each name becomes a std::string, so the resulting vectors are compared by their text.
    for (const EventFieldInfo& field : container.fields) names.emplace_back(field.name);
    return names;
}

// The table is taken as a reference to an array, so N is deduced and the range-for below knows
// where to end. A plain pointer parameter would lose the length.
template <std::size_t N>
std::vector<std::string> ExpectedNames(const ExpectedEvent (&events)[N]) {
    std::vector<std::string> names;
    // Turning the const char* into a std::string matters here: two vectors of raw pointers would
    // be compared by address, not by spelling.
    for (const ExpectedEvent& event : events) names.emplace_back(event.name);
    return names;
}

// Order counts on two levels: the services hub comes before the game hub, and the fields inside
// each hub follow their table.
TEST(EventsExtension, ListsBothHubsWithEveryFieldInDeclarationOrder) {
    const auto& containers = EventsExtension::GetEventContainers();
    // Ends the test when the size is wrong, because the lines below index elements 0 and 1 without
    // a further check.
    ASSERT_EQ(containers.size(), 2u);
    EXPECT_STREQ(containers[0]->name, "ServicesEvents");
    EXPECT_STREQ(containers[1]->name, "GameEvents");
    // The counts are written out although the name comparison implies them. If a field vanished
    // from both the hub and its table, the names would still agree and only this number would
    // fail.
    EXPECT_EQ(containers[0]->fields.size(), 17u);
    EXPECT_EQ(containers[1]->fields.size(), 169u);
    EXPECT_EQ(FieldNames(*containers[0]), ExpectedNames(SERVICES_EVENTS));
    EXPECT_EQ(FieldNames(*containers[1]), ExpectedNames(GAME_EVENTS));

    // The full list is the services names followed by the game names: 17 + 169 = 186 entries, from
    // OnStartGame to OnSkipitUsed.
    std::vector<std::string> all = ExpectedNames(SERVICES_EVENTS);
    for (const std::string& name : ExpectedNames(GAME_EVENTS)) all.push_back(name);
    EXPECT_EQ(EventsExtension::GetAppEventsNames(), all);
}

// The result is a filtered list, not an alphabetical one: OnTowerCapturedByPlayer is expected
// before OnTowerCapturedByEnemy because the hub declares them that way round.
TEST(EventsExtension, SortedNamesMatchIgnoringCaseInDeclarationOrder) {
    const std::vector<std::string> towerEvents{"OnTowerCaptured", "OnTowerCapturedByPlayer", "OnTowerCapturedByEnemy",
                                               "OnTowerDestroyed", "OnTowerDestroyedByPlayer"};
    // The fragment may sit anywhere in the name; here it follows the prefix On. Lower and upper
    // case must give the same five names.
    EXPECT_EQ(EventsExtension::GetAppEventsNamesSorted("tower"), towerEvents);
    EXPECT_EQ(EventsExtension::GetAppEventsNamesSorted("TOWER"), towerEvents);
    // The tower names come from the game hub and this one from the services hub, so together the
    // searches cover both.
    EXPECT_EQ(EventsExtension::GetAppEventsNamesSorted("onhardlevel"), std::vector<std::string>{"OnHardLevelEnded"});
    // A fragment that matches nothing gives an empty list rather than an error.
    EXPECT_TRUE(EventsExtension::GetAppEventsNamesSorted("no such event").empty());
    // 186 is the sum of the two hub sizes checked above, 17 + 169, and has to be changed along
    // with them.
    EXPECT_EQ(EventsExtension::GetAppEventsNamesSorted("").size(), 186u);
}

// Collecting fills static hub fields and the service's name lookup, which outlive a single test.
// Clearing them afterwards lets the next test start without events left over from this one.
class CollectedEvents : public ::testing::Test {
protected:
    // GoogleTest runs this even when an ASSERT has ended the test body early, so a failed lookup
    // leaves no collected events behind.
    void TearDown() override { StaticState::ResetAll(); }
};

// Ties three things together for each row: the name in the table, the key under which the service
// finds the event, and the argument types of the object found.
TEST_F(CollectedEvents, HaveTheFieldsArgumentTypes) {
    // Must come first, since FindEvent answers from the events collected here and gives null for a
    // name it does not hold.
    EventsService::CollectEvents();
    // The two arrays differ in length and therefore in type, so one loop cannot run over both
    // directly. Copying each into a vector gives them a common type; the rows hold only pointers
    // to literals, so the copies are cheap.
    for (const auto& table : {std::vector<ExpectedEvent>(std::begin(SERVICES_EVENTS), std::end(SERVICES_EVENTS)),
                              std::vector<ExpectedEvent>(std::begin(GAME_EVENTS), std::end(GAME_EVENTS))}) {
        for (const ExpectedEvent& expected : table) {
            // Adds the event name to a failure message. The type text alone would not tell which
            // row failed, as many rows share the plain VEvent.
            SCOPED_TRACE(expected.name);
            VEventBase* event = EventsService::FindEvent(expected.name);
            // Leaves the whole test at the first name that is not found, because the next line
            // dereferences the pointer.
            ASSERT_NE(event, nullptr);
            // For OnTowerCaptured the object has to print VEvent<Tower>. An event that keeps its
            // name but changes its arguments passes the tests above and fails here.
            EXPECT_EQ(event->ToString(), expected.type);
        }
    }
}

}  // namespace
}  // namespace Vantu
