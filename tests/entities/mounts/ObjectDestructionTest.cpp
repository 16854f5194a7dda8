// Breakable models: broken into flung debris when their entity dies, whole
// again for its next life; and the shipped breakables' debris.
#include "entities/units/ObjectDestruction.h"

#include "app/EntryPoints.h"
#include "entities/mortal/MortalEntity.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/resources/EngineData.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MortalTests;

namespace {

// Holds the tests on the small model written out below, which needs no game data.
class ObjectDestructionTest : public MortalWorldTest {};
// Holds the test that loads the game's real templates from the data directory.
class ShippedBreakablesTest : public ScenarioTest {};

// An intact block over two loose pieces, the second tilted.
constexpr const char* BREAKABLE = R"({"name": "Breakable", "components": [{"type": "ObjectDestruction",
    "_original": [{"ref": "Intact", "type": "GameObject"}],
    "_destroyed": [{"ref": "PieceA", "type": "Rigidbody"}, {"ref": "PieceB", "type": "Rigidbody"}],
    "_minForce": 3, "_maxForce": 5}],
  "children": [{"name": "Intact"},
    {"name": "PieceA", "active": false, "position": [0.5, 1, 0],
     "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
    {"name": "PieceB", "active": false, "position": [-0.5, 1.5, 0.2], "rotation": [0, 30, 10],
     "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]}]})";

// Breaks and resets the same object twice, comparing each piece with the pose it had before the
// first break.
TEST_F(ObjectDestructionTest, ABrokenModelIsWholeAndItsDebrisAtRestInPlaceAfterAReset) {
    const auto json = JsonValue::Parse(BREAKABLE);
    ASSERT_TRUE(json.has_value());
    std::string error;
    GameObject* original = TemplateLoader::Load(*json, "Test/Breakable", "Breakable.json", "Breakable", error);
    ASSERT_NE(original, nullptr) << error;
    GameObject* object = Instantiate(original, Vector3(3, 0, 0), Quaternion::identity());
    auto* destruction = object->GetComponent<ObjectDestruction>();
    GameObject* intact = object->transform()->Find("Intact")->gameObject();
    std::vector<Rigidbody*> pieces;
    std::vector<Vector3> positions;
    std::vector<Quaternion> rotations;
    // The poses are recorded before anything is broken and in local space, so the object's own
    // place at (3, 0, 0) does not enter the comparison.
    for (const char* name : {"PieceA", "PieceB"}) {
        Transform* piece = object->transform()->Find(name);
        pieces.push_back(piece->GetComponent<Rigidbody>());
        positions.push_back(piece->localPosition());
        rotations.push_back(piece->localRotation());
    }

    // The second life shows that a reset leaves nothing behind that would spoil the next break,
    // such as a moved rest pose or a leftover speed.
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE("life " + std::to_string(life));
        destruction->Destroy();
        EXPECT_FALSE(intact->activeSelf());
        for (Rigidbody* piece : pieces) {
            EXPECT_TRUE(piece->gameObject()->activeSelf());
            // Read before the first world step, while gravity and contacts have not yet changed
            // it. The limits are the template's _minForce of 3 and _maxForce of 5, widened a
            // little for rounding.
            const float speed = piece->velocity().magnitude();
            EXPECT_GE(speed, 3.0f - 1e-4f);
            EXPECT_LE(speed, 5.0f + 1e-4f);
            EXPECT_EQ(piece->angularVelocity(), piece->velocity()) << "it spins about the way it flies";
        }
        // Even the slowest piece, at 3 units a second, needs only about 0.17 s of free flight to
        // pass the 0.5 checked here.
        for (int frame = 0; frame < 20; ++frame) World::Step();
        EXPECT_GT((pieces[0]->transform()->localPosition() - positions[0]).magnitude(), 0.5f) << "flung away";

        destruction->ResetObject();
        EXPECT_TRUE(intact->activeSelf());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            Transform* piece = pieces[i]->transform();
            EXPECT_FALSE(piece->gameObject()->activeSelf());
            EXPECT_LT((piece->localPosition() - positions[i]).magnitude(), 1e-4f);
            // Compared as an angle, since two quaternions with opposite signs stand for the same
            // rotation. PieceB starts tilted, so a reset to no rotation at all would fail here.
            EXPECT_LT(Quaternion::Angle(piece->localRotation(), rotations[i]), 0.01f);
            // Both velocities must be cleared as well as the pose, or the piece would fly on from
            // its old motion when it is next shown.
            EXPECT_EQ(pieces[i]->velocity(), Vector3::zero());
            EXPECT_EQ(pieces[i]->angularVelocity(), Vector3::zero());
        }
        // One more step catches a body that was put back in place but is then moved again by the
        // physics.
        World::Step();
        EXPECT_LT((pieces[0]->transform()->localPosition() - positions[0]).magnitude(), 1e-4f) << "it stays put";
    }
}

// The shipped breakables' debris are loose bodies with a collider of their
// own, hidden while intact, on a layer that neither units nor buildings touch.
TEST_F(ShippedBreakablesTest, DebrisIsHiddenLooseAndOutOfTheUnitsWay) {
    // The templates name game component types, so these are registered before any template is
    // loaded.
    App::RegisterGameTypes();
    std::string error;
    ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
    for (const char* path : {"Poolable/Buildings/Cannon", "Poolable/Buildings/CannonTemporary",
                             "Poolable/Buildings/StandaloneUnitSpawnBuilding", "Poolable/Ballista",
                             "Poolable/Catapult", "Poolable/CastleDefence"}) {
        SCOPED_TRACE(path);
        // The loaded template itself is examined, not a copy, so the active flags read below are
        // the ones stored in the data.
        auto* entity = Resources::Load<MortalEntity>(path);
        ASSERT_NE(entity, nullptr);
        ASSERT_NE(entity->GetComponentInChildren<ObjectDestruction>(true), nullptr);
        int pieces = 0;
        // The argument true includes inactive objects. The debris is hidden, so without it the
        // search would pass over the very pieces to be checked.
        for (Rigidbody* body : entity->GetComponentsInChildren<Rigidbody>(true)) {
            // A body on the root belongs to the entity itself and is no debris, so the rules below
            // do not apply to it.
            if (body->gameObject() == entity->gameObject()) continue;
            ++pieces;
            GameObject* piece = body->gameObject();
            EXPECT_FALSE(piece->activeSelf()) << piece->name();
            // A kinematic body would ignore the fling and gravity and hang in the air.
            EXPECT_FALSE(body->isKinematic()) << piece->name();
            EXPECT_NE(piece->GetComponent<Collider>(), nullptr) << piece->name();
            for (const char* layer : {"GroundUnit", "AirUnit", "Tower", "MortalEntity"}) {
                // Debris that met these layers could push units about or block them. The check
                // goes through the project's collision matrix, so a change to the layer settings
                // can break it as well as a change to a template.
                EXPECT_FALSE(ProjectSettings::LayersCollide(piece->layer(), LayerMask::NameToLayer(layer)))
                    << piece->name() << " touches " << layer;
            }
            EXPECT_TRUE(ProjectSettings::LayersCollide(piece->layer(), LayerMask::NameToLayer("Ground")))
                << piece->name() << " lands on the ground";
        }
        // Besides asking for enough debris, this keeps the loop from passing when it found no
        // piece at all.
        EXPECT_GE(pieces, 3);
    }
}

}  // namespace
