#pragma once
// A front line for tests, built in code in a bare world: a FrontLine on a
// chosen rectangle and point density, obstacles and start areas as
// polygons of world points, and the grid built on demand as the
// initialisation builds it.
//
//     TestSupport::FrontLineWorld world({0, 0, 0}, {10, 0, 20});   // 10 x 20, 1 point a unit
//     world.AddObstacle(TestSupport::FrontLineWorld::Square({5, 0, 10}, 1.5f));
//     world.AddStartArea(Vantu::ArmyType::Player, TestSupport::FrontLineWorld::Box(0, 0, 10, 3));
//     world.Build();                                                // grid, towers, start areas; inited
//     world.frontLine->GetGridPoint(5, 10).Active                   // false
//
// The world must hand out configs (a RemoteVersionConfigs set, as
// FrontLineTest and MortalWorldTest do); the helper sets its own
// FrontLineConfig (`config`, defaults unless a test changes it) and keeps
// it while it lives. Plain events reach the front line only while
// Application::isPlaying and the event hubs are collected.

#include "battle/config/FrontLineConfig.h"
#include "battle/frontline/FrontLine.h"
#include "battle/frontline/FrontLinePolygon.h"
#include "battle/frontline/FrontlineTypes.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/types/FrontLineGridPoint.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/platform/Application.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

class FrontLineWorld {
public:
    using FrontLine = Vantu::Frontline::FrontLine;
    using FrontLinePolygon = Vantu::Frontline::FrontLinePolygon;
    using BlockActions = Vantu::FrontLineGridPoint::BlockActions;

    /// A FrontLine on the rectangle with corners `first` and `second`, awake
    /// (it is the current front line and subscribed), its grid not built,
    /// made from a scene object's text as a scene makes it.
    /// `extraFields` are more of its serialized fields (`"_overrideDeadZone": true`).
    FrontLineWorld(Vector3 first, Vector3 second, int pointsPerUnit = 1, const std::string& extraFields = "") {
        Vantu::Frontline::RegisterFrontlineTypes();
        config = ScriptableObject::CreateInstance<::FrontLineConfig>();
        Vantu::Configs::Set<::FrontLineConfig>(config.get());
        const std::string text =
            R"({"name": "FrontLine", "components": [{"type": "FrontLine", "FirstControlPoint": )" + Json(first) +
            R"(, "SecondControlPoint": )" + Json(second) + R"(, "_pointsPerUnit": )" + std::to_string(pointsPerUnit) +
            R"(, "_cameraTargetPosition": {"ref": "CameraTarget", "type": "Transform"})" +
            (extraFields.empty() ? "" : ", " + extraFields) +
            R"(}], "children": [{"name": "CameraTarget", "components": []}]})";
        const auto json = JsonValue::Parse(text);
        EXPECT_TRUE(json.has_value()) << text;
        std::string error;
        GameObject* original =
            json ? TemplateLoader::Load(*json, "Test/FrontLine", "FrontLine.json", "FrontLine", error) : nullptr;
        EXPECT_NE(original, nullptr) << error;
        if (original == nullptr) return;
        object = Instantiate(original);
        frontLine = object->GetComponent<FrontLine>();
        cameraTarget = object->transform()->Find("CameraTarget");
    }

    ~FrontLineWorld() {
        if (Vantu::Configs::Get<::FrontLineConfig>(typeid(::FrontLineConfig)) == config.get()) {
            Vantu::Configs::Set<::FrontLineConfig>(nullptr);
        }
    }
    FrontLineWorld(const FrontLineWorld&) = delete;
    FrontLineWorld& operator=(const FrontLineWorld&) = delete;

    /// An obstacle's polygon over the world points, registered as its scene object would be at start.
    FrontLinePolygon* AddObstacle(std::vector<Vector3> points, BlockActions blockAction = BlockActions::WalkAndAttack) {
        FrontLinePolygon* polygon = Polygon("Obstacle", std::move(points));
        frontLine->RegisterObstaclePolygon(polygon, blockAction);
        return polygon;
    }

    /// A start area of `side` over the world points, registered as its scene object would be at start.
    FrontLinePolygon* AddStartArea(Vantu::ArmyType side, std::vector<Vector3> points) {
        FrontLinePolygon* polygon = Polygon("StartArea", std::move(points));
        frontLine->RegisterAreaInitPolygon(side, polygon);
        return polygon;
    }

    /// Builds the grid and places the towers and start areas, as the
    /// initialisation does; a draw area without materials for each side given.
    void Build(const std::vector<Vantu::Frontline::FrontUnit*>& towers = {},
               const std::vector<Vantu::ArmyType>& drawAreaSides = {}) {
        frontLine->SetupForTests(towers, drawAreaSides);
    }

    /// The point of the grid at (x, y), for tests that set up a territory by hand.
    Vantu::FrontLineGridPoint& Point(int x, int y) { return frontLine->GridPoint(x, y); }

    /// The corners of the square of half-size `half` around `centre`.
    static std::vector<Vector3> Square(Vector3 centre, float half) {
        return Box(centre.x - half, centre.z - half, centre.x + half, centre.z + half);
    }
    /// The corners of the box from (xMin, zMin) to (xMax, zMax).
    static std::vector<Vector3> Box(float xMin, float zMin, float xMax, float zMax) {
        return {Vector3(xMin, 0, zMin), Vector3(xMax, 0, zMin), Vector3(xMax, 0, zMax), Vector3(xMin, 0, zMax)};
    }

    std::unique_ptr<::FrontLineConfig> config;
    GameObject* object = nullptr;
    FrontLine* frontLine = nullptr;
    /// What the camera follows: a child of the front line's object, at the origin.
    Transform* cameraTarget = nullptr;

private:
    static std::string Json(const Vector3& v) {
        std::ostringstream text;
        text << std::setprecision(std::numeric_limits<float>::max_digits10) << "[" << v.x << ", " << v.y << ", "
             << v.z << "]";
        return text.str();
    }

    FrontLinePolygon* Polygon(const char* name, std::vector<Vector3> points) {
        auto* polygon = GameObject::Create(name)->AddComponent<FrontLinePolygon>();
        polygon->SetLocalPoints(std::move(points));  // at the origin, so local points are world points
        return polygon;
    }
};

/// A bare playing world with the event hubs collected and configs handed
/// out, for tests of the front line on its own.
class FrontLineTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        Vantu::EventsService::CollectEvents();
        _versions = std::make_unique<Vantu::Remote::RemoteVersionConfigs>();
        Vantu::Configs::Set<Vantu::Remote::RemoteVersionConfigs>(_versions.get());
    }

private:
    std::unique_ptr<Vantu::Remote::RemoteVersionConfigs> _versions;
};

}  // namespace TestSupport
