/*
 * Checks how SkillsManager collects a unit type's skills from an entity of that type, and how the
 * card's level and saved index decide which skill counts as new. The tests put skill components on
 * the knight template from JSON, then spawn a knight or ask for the data, which creates one on
 * demand. The template has to be filled first, because the created entity is what supplies the
 * skills. The two fixtures differ in whether SkillsManager::Init has run, since without it a
 * created knight is not collected.
 */
#include "meta/economy/SkillsManager.h"

#include "core/events/EventsService.h"
#include "core/managers/InventoryManager.h"
#include "entities/skills/ComingSoonSkill.h"
#include "entities/skills/PassiveEntitySkill.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"

#include "tests/entities/skills/SkillTestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace SkillTests;
using Vantu::Managers::InventoryManager;
using Vantu::Managers::SkillsManager;

namespace {

// Two distinct types with nothing of their own, so that one template can carry skills of equal
// tier but different skill type.
class FirstProbeSkill : public PassiveEntitySkill {};
class SecondProbeSkill : public PassiveEntitySkill {};

/// A knight template and tier thresholds at levels 1, 5 and 10; the skills
/// manager is not subscribed yet.
class UnsubscribedSkillsTest : public SkillWorldTest {
protected:
    void SetUp() override {
        SkillWorldTest::SetUp();
        TypeRegistry::RegisterComponent<FirstProbeSkill>("FirstProbeSkill");
        TypeRegistry::RegisterComponent<SecondProbeSkill>("SecondProbeSkill");
        // A card's level unlocks a skill tier by reaching its threshold: level 1 opens tier 1 and
        // level 5 opens tier 2, while level 0 opens none.
        _tiers->TiersByCardUpgrades = {1, 5, 10};
        knightTemplate = pools.AddUnitTemplate<Knight>("GroundUnit");
    }

    Knight* knightTemplate = nullptr;
};

class SkillsManagerTest : public UnsubscribedSkillsTest {
protected:
    void SetUp() override {
        UnsubscribedSkillsTest::SetUp();
        // Init runs twice on purpose: the exact skill lists expected by the tests of this fixture
        // must also hold after a repeated call, with no skill listed twice.
        SkillsManager::Init();
        SkillsManager::Init();
    }

    // Keeps the stored order, so comparing the result checks the sorting as well as the contents.
    static std::vector<std::string> SkillIds(const SkillsManager::EntitySkillsData& data) {
        std::vector<std::string> ids;
        for (const SkillData& skill : data.Skills) ids.push_back(skill.SkillDescriptionId);
        return ids;
    }
};

TEST_F(SkillsManagerTest, TheFirstEntityOfATypeGivesItsSkillsByTierWithSkillsToComeLast) {
    // Added first and with tier 1, this skill would lead the list if tier and template order alone
    // decided. Expecting it last shows that its kind outweighs both.
    AddTo<ComingSoonSkill>(knightTemplate, R"({"_skillData": {"SkillTier": 1, "SkillDescriptionId": "soon"}})");
    AddTo<FirstProbeSkill>(knightTemplate, R"({"_skillData": {"SkillTier": 2, "SkillDescriptionId": "two"}})");
    AddTo<SecondProbeSkill>(knightTemplate, R"({"_skillData": {"SkillTier": 1, "SkillDescriptionId": "one"}})");
    AddTo<FirstProbeSkill>(knightTemplate, R"({"_skillData": {"SkillTier": 1, "SkillDescriptionId": "one more"}})");
    // Filling the template collects nothing yet; the data appears with the first spawned knight.
    EXPECT_FALSE(SkillsManager::HasData(MortalEntityType::Knight));

    Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 0));
    ASSERT_TRUE(SkillsManager::HasData(MortalEntityType::Knight));
    const SkillsManager::EntitySkillsData data = SkillsManager::GetEntitySkillsData(MortalEntityType::Knight);
    EXPECT_EQ(data.MortalEntityType, MortalEntityType::Knight);
    EXPECT_EQ(SkillIds(data), (std::vector<std::string>{"one", "one more", "two", "soon"}))
        << "equal tiers keep the template's order";
    for (const SkillData& skill : data.Skills) EXPECT_EQ(skill.GetMortalEntityType(), MortalEntityType::Knight);
    // Index 0 is "one" from SecondProbeSkill and index 1 is "one more" from FirstProbeSkill: same
    // unit and tier, yet the types must differ.
    EXPECT_NE(data.Skills[0].GetSkillType(), data.Skills[1].GetSkillType());
    EXPECT_FALSE(SkillsManager::HasData(MortalEntityType::Archer));
}

TEST_F(SkillsManagerTest, AnUnseenTypeIsCreatedAndGivenBackAtOnceAndATypeWithoutATemplateIsAnError) {
    AddTo<FirstProbeSkill>(knightTemplate, R"({"_skillData": {"SkillTier": 1, "SkillDescriptionId": "one"}})");
    // No knight has been spawned here, so the getter has to create one and return the data
    // collected from it in the same call.
    const SkillsManager::EntitySkillsData data = SkillsManager::GetEntitySkillsData(MortalEntityType::Knight);
    EXPECT_EQ(SkillIds(data), (std::vector<std::string>{"one"}));
    EXPECT_EQ(Taken<Knight>(), 0) << "the probe entity went back to its pool";

    // The entity factory's own error.
    EXPECT_ANY_THROW(SkillsManager::GetEntitySkillsData(MortalEntityType::Mammoth));
    // A failed creation must not leave an empty entry behind, or a later HasData would report
    // skills for this type.
    EXPECT_FALSE(SkillsManager::HasData(MortalEntityType::Mammoth));
}

TEST_F(UnsubscribedSkillsTest, ATypeWhoseCreationCollectsNothingIsAnError) {
    try {
        // Init has not run, so the getter does create a knight but finds no collected data
        // afterwards and throws.
        SkillsManager::GetEntitySkillsData(MortalEntityType::Knight);
        ADD_FAILURE() << "no error without the skills";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "Didn't create EntitySkillsData for Knight");
    }
    // The created knight has to return to its pool on the error path too.
    EXPECT_EQ(Taken<Knight>(), 0);
}

TEST_F(SkillsManagerTest, OnlyTheNewestUnlockedSkillIsNewUntilTheMenusShowIt) {
    AddTo<FirstProbeSkill>(knightTemplate, R"({"_skillData": {"SkillTier": 1, "SkillDescriptionId": "one"}})");
    AddTo<SecondProbeSkill>(knightTemplate, R"({"_skillData": {"SkillTier": 2, "SkillDescriptionId": "two"}})");
    // A reference to the live save record: the assignments below change what the manager reads on
    // its next call.
    InventoryStorage::MortalEntitySave& card = InventoryManager::GetEntitySave(MortalEntityType::Knight);
    const SkillsManager::EntitySkillsData data = SkillsManager::GetEntitySkillsData(MortalEntityType::Knight);
    ASSERT_EQ(data.Skills.size(), 2u);

    struct Case {
        int level;
        int savedIndex;
        int lastUnlocked;
        bool firstNew;
        bool secondNew;
    };
    // A skill is new when it is the last unlocked one and its index lies above the saved index. At
    // level 5 with saved index 0, tiers 1 and 2 are open, the last unlocked index is 1, and 1 > 0
    // makes the second skill new. At level 0 both indexes are -1, so nothing is new.
    for (auto [level, savedIndex, lastUnlocked, firstNew, secondNew] :
         {Case{0, -1, -1, false, false}, Case{1, -1, 0, true, false}, Case{1, 0, 0, false, false},
          Case{5, 0, 1, false, true}, Case{5, 1, 1, false, false}}) {
        SCOPED_TRACE("level " + std::to_string(level) + ", shown index " + std::to_string(savedIndex));
        card.UpgradeLevel = level;
        card.LastUnlockedSkillIndex = savedIndex;
        EXPECT_EQ(data.GetLastUnlockSkillIndex(), lastUnlocked);
        EXPECT_EQ(SkillsManager::HasNewSkill(MortalEntityType::Knight), firstNew || secondNew);
        EXPECT_EQ(SkillsManager::IsSkillNew(data.Skills[0]), firstNew);
        EXPECT_EQ(SkillsManager::IsSkillNew(data.Skills[1]), secondNew);
    }

    card.UpgradeLevel = 5;
    card.LastUnlockedSkillIndex = 0;
    // Writes the last unlocked index into the save, here turning 0 into 1. The data object is
    // const and stays as it was.
    data.LastSkillShowed();
    EXPECT_EQ(InventoryManager::GetEntitySave(MortalEntityType::Knight).LastUnlockedSkillIndex, 1);
    EXPECT_FALSE(SkillsManager::HasNewSkill(MortalEntityType::Knight));
    EXPECT_FALSE(SkillsManager::IsSkillNew(data.Skills[1]));
}

}  // namespace
