#pragma once
// A small battle world for the neutral objects: the mortal-entity world,
// both sides' energy capped at 100, the capture effects pooled, a battle
// screen that notes the clouds it is asked for, and neutral objects built
// from template text as level scenes place them.

#include "core/app/BattleUI.h"
#include "core/config/GameConfig.h"
#include "core/events/GameEvents.h"
#include "core/managers/DrawEnergyManager.h"
#include "entities/combat/AttackCommand.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/EffectTypes.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/neutral/NeutralTypes.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace NeutralTests {

using namespace MortalTests;
using Managers::DrawEnergyManager;

/// The battle screen while it is shown: it notes each energy cloud.
class CloudRecorder : public IBattleUI {
public:
    void SpawnEnergyCloud(MortalEntity* entity, float energyGain) override { clouds.emplace_back(entity, energyGain); }
    std::vector<std::pair<MortalEntity*, float>> clouds;
};

class NeutralWorldTest : public MortalWorldTest {
protected:
    static constexpr float MAX_ENERGY = 100.0f;

    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterNeutralTypes();
        RegisterEffectTypes();
        for (ArmyType side : {ArmyType::Player, ArmyType::Enemy}) {
            Configs::EnergyData energy;
            energy.ArmyType = side;
            energy.MaxEnergyLevel = MAX_ENERGY;
            _gameConfig->EnergySettings.EnergyDatas.push_back(energy);
            DrawEnergyManager::SetCurrentEnergy(side, 0.0f, 0.0f);
        }
        pools.AddTemplate<CaptureEnergyParticles>();
        pools.AddTemplate<CaptureTowerParticles>();
        pools.AddTemplate<CaptureUnitBoxParticles>();
        BattleUI::SetInstance(&screen);
        GameEvents::OnMortalEntityKilled->Subscribe(Handler<MortalEntity*, MortalEntity*>::Closure(
            ++_token, [this](MortalEntity* killed, MortalEntity*) { kills.push_back(killed); }, "Recorder"));
    }

    void TearDown() override {
        BattleUI::ClearInstance(&screen);
        MortalWorldTest::TearDown();
    }

    /// The dormant template of a neutral object of class `type`: its
    /// component's fields in `fields`, a sphere collider on the unit layer,
    /// `children` as template text.
    template <class T>
    T* NeutralTemplate(const std::string& type, const std::string& fields = "", const std::string& children = "[]") {
        const std::string text = R"({"name": ")" + type + R"(", "layer": "GroundUnit", "components": [{"type": ")" +
                                 type + "\"" + (fields.empty() ? "" : ", " + fields) +
                                 R"(}, {"type": "SphereCollider"}], "children": )" + children + "}";
        const auto json = JsonValue::Parse(text);
        EXPECT_TRUE(json.has_value()) << text;
        if (!json.has_value()) return nullptr;
        std::string error;
        GameObject* original = TemplateLoader::Load(*json, "Test/" + type, type + ".json", type, error);
        EXPECT_NE(original, nullptr) << error;
        return original != nullptr ? original->GetComponent<T>() : nullptr;
    }

    /// That object placed in the level at `position`.
    template <class T>
    T* PlaceNeutral(const std::string& type, Vector3 position, const std::string& fields = "",
                    const std::string& children = "[]") {
        T* original = NeutralTemplate<T>(type, fields, children);
        if (original == nullptr) return nullptr;
        return Instantiate(original->gameObject(), position, Quaternion::identity())->template GetComponent<T>();
    }

    /// A blow of `damage` from `sender` on `target`, made as the attack pipeline makes them.
    static void Strike(MortalEntity* target, MortalEntity* sender, float damage) {
        auto command = std::make_shared<AttackCommand>(sender, 1.0f, damage);
        target->Hit(*command);
    }

    static int ListedCount(ArmyType side, const MortalEntity* entity) {
        const auto& all = Managers::ArmyManager::Armies().at(side)->AllEntities();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [entity](const Ref<MortalEntity>& e) { return e.Raw() == entity; }));
    }

    template <class T>
    int Taken() const {
        const Pool* pool = pools.PoolOf<T>();
        return pool != nullptr ? pool->TakenCount() : -1;
    }

    /// Where the taken copies of T's pool stand (taken copies stay under
    /// the pool's container, active).
    template <class T>
    std::vector<Vector3> TakenPositions() const {
        std::vector<Vector3> positions;
        const Pool* pool = pools.PoolOf<T>();
        GameObject* container = pool != nullptr ? pool->Container() : nullptr;
        if (container == nullptr) return positions;
        for (int i = 0; i < container->transform()->childCount(); ++i) {
            Transform* child = container->transform()->GetChild(i);
            if (child->gameObject()->activeSelf()) positions.push_back(child->position());
        }
        return positions;
    }

    CloudRecorder screen;
    std::vector<MortalEntity*> kills;
    std::uintptr_t _token = 0;
};

}  // namespace NeutralTests
