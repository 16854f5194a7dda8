/*
 * Checks how a bot's cards are changed to fit one of the configured two-card wave sets, and which
 * sets may be used at all. The fixture writes the sets as resource files, lists them in a
 * WavesConfig and unlocks units in the inventory; TwoCardsBotBrain's static functions read that
 * shared state. GetBotCards returns the changed cards, fills one match flag per card and logs a
 * single line, which the fixture records for the tests to compare.
 */
#include "battle/bots/TwoCardsBotBrain.h"

#include "battle/config/WavesConfig.h"
#include "core/managers/InventoryManager.h"
#include "core/storage/InventoryStorage.h"
#include "core/util/Debug.h"

#include "tests/battle/flow/BattleFlowWorld.h"
#include "tests/support/TempDataRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace FlowTests;
using K = MortalEntityType;

namespace {

// The wave files store a unit type as its number, so the enum value is written out as digits.
std::string Kind(K type) { return std::to_string(static_cast<int>(type)); }

/// Three two-card sets over two options: knights and wolves, archers and
/// shieldmen, knights and mammoths; the player has every unit but the
/// mammoth. The bot's log lines are recorded.
class TwoCardsBotBrainTest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        _root = std::make_unique<TestSupport::TempDataRoot>("two-cards");
        WriteSet("Two/KnightWolf", K::Knight, K::Wolf);
        WriteSet("Two/ArcherShieldman", K::Archer, K::Shieldman);
        WriteSet("Two/KnightMammoth", K::Knight, K::Mammoth);
        waves->TwoCardWaves.Options = {
            {1, {AssetRef<SpawnSettings>("Two/KnightWolf"), AssetRef<SpawnSettings>("Two/ArcherShieldman")}},
            {3, {AssetRef<SpawnSettings>("Two/KnightMammoth")}}};
        Configs::Set<WavesConfig>(waves.get());
        // The mammoth is left out, which makes its set unavailable. The cleric is unlocked but
        // belongs to no set, so a refusal for it cannot come from a lock.
        for (K unit : {K::Knight, K::Wolf, K::Archer, K::Shieldman, K::Cleric}) {
            Managers::InventoryManager::GetEntitySave(unit).IsUnlocked = true;
        }
        Debug::SetDebugMode(true);
        Debug::OnLog += Handler<std::string>::Closure(
            1,
            [this](std::string text) {
                // Other log output is dropped, so the tests can demand exactly one recorded line
                // per call.
                if (text.find("Smart Bot:") != std::string::npos) lines.push_back(std::move(text));
            },
            "Recorder");
    }

    void TearDown() override {
        Debug::SetDebugMode(false);
        // Configs holds a raw pointer to a config that dies with the fixture, so it is cleared
        // while the config is still alive.
        Configs::Set<WavesConfig>(nullptr);
        BattleFlowTest::TearDown();
    }

    // Writes three waves in the order first, second, first. The repeated unit checks that
    // GetUnitsFromWaves lists each type once, in order of first appearance: knight, wolf, knight
    // gives knight, wolf.
    void WriteSet(const std::string& path, K first, K second) const {
        _root->WriteResource(path, R"({"$class": "SpawnSettings", "Waves": [{"UnitType": )" + Kind(first) +
                                       R"(, "UnitsCount": 3}, {"UnitType": )" + Kind(second) +
                                       R"(, "UnitsCount": 2}, {"UnitType": )" + Kind(first) + R"(, "UnitsCount": 4}]})");
    }

    std::unique_ptr<WavesConfig> waves = ScriptableObject::CreateInstance<WavesConfig>();
    std::vector<std::string> lines;

private:
    std::unique_ptr<TestSupport::TempDataRoot> _root;
};

}  // namespace

TEST_F(TwoCardsBotBrainTest, TheCardsAreChangedToMatchOneSetAndTheLogSaysHowFar) {
    struct Case {
        const char* name;
        std::vector<K> cards;
        std::vector<K> expected;
        // One flag per returned card, true where the card belongs to the chosen set.
        std::vector<bool> matches;
        const char* line;
    };
    // Cards are tried from the front. For knight and archer, the knight's one available set is
    // knight and wolf, so the wolf replaces the archer. For cleric and archer, the cleric has no
    // set, so the archer's is used: the archer keeps its second place and the shieldman takes the
    // cleric's.
    for (const Case& c : {
             Case{"one card of a set: the other joins it", {K::Knight, K::Archer}, {K::Knight, K::Wolf}, {true, true},
                  "Some bot units has match wave for two cards bot!"},
             Case{"a whole set already", {K::Knight, K::Wolf}, {K::Knight, K::Wolf}, {true, true},
                  "All bot units has match wave for two cards bot!"},
             Case{"a card without a set is passed over", {K::Cleric, K::Archer}, {K::Shieldman, K::Archer},
                  {true, true}, "Some bot units has match wave for two cards bot!"},
             Case{"a third card stays out of the set", {K::Knight, K::Archer, K::Cleric},
                  {K::Knight, K::Wolf, K::Cleric}, {true, true, false}, "Some bot units has match wave for two cards bot!"},
         }) {
        SCOPED_TRACE(c.name);
        lines.clear();
        std::vector<bool> matches;
        EXPECT_EQ(TwoCardsBotBrain::GetBotCards(c.cards, matches), c.expected);
        EXPECT_EQ(matches, c.matches);
        ASSERT_EQ(lines.size(), 1u);
        // The line has markup around the prefix, so the text is searched for instead of compared
        // whole.
        EXPECT_NE(lines[0].find(std::string("Smart Bot:</color></b> ") + c.line), std::string::npos) << lines[0];
    }
}

TEST_F(TwoCardsBotBrainTest, CardsOfNoSetBecomeTheUnitsOfARandomAvailableSet) {
    // The set is picked at random, so several rounds are run and either available set is accepted
    // in each.
    for (int round = 0; round < 8; ++round) {
        lines.clear();
        std::vector<bool> matches;
        // None of the three cards is in a set, so the first two are overwritten by the set's units
        // and the third is kept unmatched.
        const std::vector<K> cards = TwoCardsBotBrain::GetBotCards({K::Cleric, K::Bread, K::Ninja}, matches);
        ASSERT_EQ(cards.size(), 3u);
        const bool knights = cards[0] == K::Knight && cards[1] == K::Wolf;
        const bool archers = cards[0] == K::Archer && cards[1] == K::Shieldman;
        EXPECT_TRUE(knights || archers) << "never the set with the locked mammoth";
        EXPECT_EQ(cards[2], K::Ninja) << "only as many cards as the set has units";
        EXPECT_EQ(matches, (std::vector<bool>{true, true, false}));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("No one bot units has no match wave for two cards bot!"), std::string::npos);
    }
}

TEST_F(TwoCardsBotBrainTest, SetsWithALockedUnitAreNeverOffered) {
    const SpawnSettings* settings = nullptr;
    // The knight is in two sets, but the mammoth's lock removes one. Repeating the random pick
    // shows that the locked set does not slip in.
    for (int round = 0; round < 8; ++round) {
        ASSERT_TRUE(TwoCardsBotBrain::TryGetAvailableWavesWithUnit(K::Knight, settings));
        EXPECT_EQ(TwoCardsBotBrain::GetUnitsFromWaves(*settings), (std::vector<K>{K::Knight, K::Wolf}));
    }
    // Two different reasons to refuse: the mammoth has a set but is locked, while the cleric is
    // unlocked but has no set.
    EXPECT_FALSE(TwoCardsBotBrain::TryGetAvailableWavesWithUnit(K::Mammoth, settings));
    EXPECT_FALSE(TwoCardsBotBrain::TryGetAvailableWavesWithUnit(K::Cleric, settings));

    // The units are asked for in the reverse of the file's order, so the match does not depend on
    // order.
    const SpawnSettings* archers = TwoCardsBotBrain::GetSpawnSettingsForUnits({K::Shieldman, K::Archer});
    ASSERT_NE(archers, nullptr);
    EXPECT_EQ(TwoCardsBotBrain::GetUnitsFromWaves(*archers), (std::vector<K>{K::Archer, K::Shieldman}));
    // This set exists, but its locked mammoth keeps it from being returned.
    EXPECT_EQ(TwoCardsBotBrain::GetSpawnSettingsForUnits({K::Knight, K::Mammoth}), nullptr);
    EXPECT_EQ(TwoCardsBotBrain::GetSpawnSettingsForUnits({K::Knight, K::Archer}), nullptr) << "no set holds both";
}
