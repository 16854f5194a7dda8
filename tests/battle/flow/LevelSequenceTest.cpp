#include "core/app/LevelSequence.h"

#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"

#include "tests/entities/framework/BattleEntityFixture.h"

#include <gtest/gtest.h>

using namespace Vantu;
using namespace FrameworkTests;

namespace {

class EmptySequence : public ILevelSequence {
public:
    std::vector<MortalEntityType> GetLevelUnits(ArmyType, bool) override { return {}; }
    void RegisterStandaloneUnit(Entities::MortalEntity*) override {}
    void RegisterUnitsSpawnBuilding(Entities::UnitsSpawnBuilding*) override {}
    void RegisterNeutralUnityType(MortalEntityType) override {}
    bool TryGetNearTarget(Entities::MortalEntity*, Entities::MortalEntity*& nearTarget) override {
        nearTarget = nullptr;
        return false;
    }
};

using LevelSequenceTest = BattleEntityTest;

}  // namespace

TEST_F(LevelSequenceTest, ANewSequenceStartsTheBattleWithEmptyRegistriesAndKillsNobody) {
    auto* knight = Spawn<ProbeKnight>();
    Entities::ArmyController* army = Entities::ArmyExtensions::GetArmyController(ArmyType::Player);
    knight->RegisterArmyController(army);
    EmptySequence sequence;
    EXPECT_EQ(LevelSequence::Instance(), nullptr);

    LevelSequence::SetInstance(&sequence);

    EXPECT_EQ(LevelSequence::Instance(), &sequence);
    EXPECT_EQ(army->GetCount(), 0);
    EXPECT_EQ(knight->deaths, 0);
    LevelSequence::ClearInstance(&sequence);
    EXPECT_EQ(LevelSequence::Instance(), nullptr);
}
