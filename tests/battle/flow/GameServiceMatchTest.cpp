// The match: the opponent's cards, its avatar (and a revenge's raider), the
// no-ads offer in front of the match making.

#include "GameServiceFixture.h"

#include "core/managers/InventoryManager.h"
#include "core/storage/BotStorage.h"
#include "core/storage/ShopStorage.h"
#include "core/storage/Storages.h"
#include "meta/config/AvatarsConfig.h"
#include "meta/config/MetaConfig.h"

#include <algorithm>
#include <set>

namespace GameServiceTests {
namespace {

using Type = MortalEntityType;

class GameServiceMatch : public GameServiceTest {
protected:
    // The base fixture is set up first, then this test's own config is registered. The registry
    // gets a raw pointer, so the member has to own the config for as long as the service may read
    // it.
    void SetUp() override {
        GameServiceTest::SetUp();
        _meta = ScriptableObject::CreateInstance<MetaConfig>();
        Configs::Set<MetaConfig>(_meta.get());
    }

    /// The player's unlocked units, which the opponent's hand is topped up from.
    void Unlock(const std::vector<Type>& units) {
        // Replaces the whole unit list, while the unlocked flags are only ever switched on. A
        // second call in one test would leave the earlier units unlocked.
        _meta->AllUnits = units;
        for (Type unit : units) Managers::InventoryManager::GetEntitySave(unit).IsUnlocked = true;
    }

    // Makes comparisons independent of order. It also folds duplicates, so tests that care about
    // repeated cards compare sizes as well.
    static std::set<Type> AsSet(const std::vector<Type>& list) { return {list.begin(), list.end()}; }

private:
    std::unique_ptr<MetaConfig> _meta;
};

TEST_F(GameServiceMatch, DrawersWithMoreKindsThanTheHandGiveAllOfThemAndNothingElse) {
    Unlock({Type::Knight, Type::Archer, Type::Wolf});
    // None of these six kinds is among the unlocked three, so a single topped-up card would show
    // in the comparison.
    sequence.enemyDrawerUnits = {Type::Mammoth, Type::Catapult, Type::Cleric, Type::Ninja, Type::Wasp, Type::Ballista};
    const std::vector<Type> cards = service->GetEnemyCards();
    // Six cards that form the same set as six different kinds leave no room for a duplicate.
    EXPECT_EQ(cards.size(), 6u);
    EXPECT_EQ(AsSet(cards), AsSet(sequence.enemyDrawerUnits));
}

TEST_F(GameServiceMatch, AShortHandIsToppedUpWithDistinctAvailableUnits) {
    const std::vector<Type> available{Type::Knight, Type::Archer, Type::Wolf, Type::Mammoth, Type::Catapult};
    Unlock(available);
    // The knight is both in the drawers and available, so a top-up that didn't look at the hand
    // could deal it twice.
    sequence.enemyDrawerUnits = {Type::Knight};
    const std::vector<Type> cards = service->GetEnemyCards();
    // The hand must be filled with different cards out of five units, so this test relies on a
    // maximum hand size of five or less.
    ASSERT_EQ(static_cast<int>(cards.size()), Managers::InventoryManager::GetHandCardsMaxCount());
    EXPECT_EQ(AsSet(cards).size(), cards.size());
    EXPECT_NE(std::find(cards.begin(), cards.end(), Type::Knight), cards.end());
    for (Type card : cards) EXPECT_NE(std::find(available.begin(), available.end(), card), available.end());
}

TEST_F(GameServiceMatch, TheCardsStayForTheMatchUntilTheEnemyDataIsUpdated) {
    sequence.enemyDrawerUnits = {Type::Knight, Type::Archer};
    const std::vector<Type> first = service->GetEnemyCards();
    // The drawers change between the two reads. Getting the first cards again shows that they are
    // kept and not worked out anew.
    sequence.enemyDrawerUnits = {Type::Wolf};
    EXPECT_EQ(service->GetEnemyCards(), first);

    // A scene left before the result keeps the match's cards.
    service->DeInit();
    EXPECT_EQ(service->GetEnemyCards(), first);

    service->UpdateEnemyData();
    // The update drops the kept cards, so this read takes the new drawers. Nothing is unlocked in
    // this test, so the hand isn't topped up and stays at one wolf.
    EXPECT_EQ(service->GetEnemyCards(), std::vector<Type>{Type::Wolf});
    EXPECT_EQ(BotStorage::Data().LastPredictedLevel, -1);
    // The reset prediction is only queued at this point; writing is left to the per-frame save
    // step.
    EXPECT_TRUE(Storages::IsQueued<BotStorage>());
}

TEST_F(GameServiceMatch, ARevengeKeepsTheRaiderWithAFreshRating) {
    EnemyAvatarInfo raider("Avatars/Raider", "Flags/Raider", "Raider", false);
    raider.RatingScore = 777;
    service->StartRevengeBattle(raider);
    const EnemyAvatarInfo* opponent = service->GetEnemyAvatar();
    // Ends the test on a null opponent, since the checks below read through the pointer.
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->Name, "Raider");
    // The raider's stored rating gives way to one computed for this battle.
    EXPECT_NE(opponent->RatingScore, 777);
    EXPECT_GE(opponent->RatingScore, 1) << "never below a deck rating";
    EXPECT_EQ(ui.popups, std::vector<std::type_index>{typeid(UI::MatchMakingUI)});
}

TEST_F(GameServiceMatch, TheOpponentIsTheBotThenTheStoryAvatar) {
    // Registered by raw pointer, so this local has to live until the last avatar is created. The
    // three names differ, which lets the name alone tell the source.
    auto avatars = ScriptableObject::CreateInstance<AvatarsConfig>();
    avatars->BotAvatar.Name = "Bot";
    avatars->StoryAvatar.Name = "Story";
    avatars->EnemyDefaultAvatar.Name = "Random";
    Configs::Set<AvatarsConfig>(avatars.get());
    struct Case {
        int level;
        LevelType levelType;
        const char* name;
    };
    // Level 2 gives the bot and level 3 the story avatar, both on default levels. Level 7 on a PvP
    // scene falls through to the default enemy avatar.
    for (const Case& c : {Case{2, LevelType::Default, "Bot"}, Case{3, LevelType::Default, "Story"},
                          Case{7, LevelType::PvP, "Random"}}) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        Managers::LevelsManager::SetLoadedSceneType(c.levelType);
        // Called again for each row, and each call has to replace the avatar left by the row
        // before.
        service->CreateEnemyAvatar();
        EXPECT_EQ(service->GetEnemyAvatar()->Name, c.name);
    }
}

TEST_F(GameServiceMatch, TheNoAdsOfferReplacesTheMatchMakingOnceDue) {
    SetLevel(100);
    service->StartMatchMaking();
    // The offer is recorded in kindPopups and the match making in popups, so the two lists
    // together show which one opened and that the other did not.
    EXPECT_EQ(ui.kindPopups, std::vector<PanelKind>{PanelKind::NoAdsOffer});
    EXPECT_TRUE(ui.popups.empty());
    // Playing with advertisements opens the match making.
    ASSERT_TRUE(ui.offer->OnClickWithAds);
    ui.offer->OnClickWithAds();
    EXPECT_EQ(ui.popups, std::vector<std::type_index>{typeid(UI::MatchMakingUI)});

    ui.popups.clear();
    // The level is still 100, so the shown flag alone now sends the player straight to the match
    // making.
    ShopStorage::Data().NoAdsOfferShown = true;
    service->StartMatchMaking();
    EXPECT_EQ(ui.popups, std::vector<std::type_index>{typeid(UI::MatchMakingUI)});
}

TEST_F(GameServiceMatch, BelowTheOfferLevelTheMatchMakingShowsStraightAway) {
    SetLevel(1);
    service->StartMatchMaking();
    EXPECT_TRUE(ui.kindPopups.empty());
    EXPECT_EQ(ui.popups, std::vector<std::type_index>{typeid(UI::MatchMakingUI)});
}

}  // namespace
}  // namespace GameServiceTests
