// The shipped stroke trail (0.6 s of line) taken from its pool, stepped at
// 1/60 s a frame.
#include "battle/drawing/DrawInputTypes.h"
#include "battle/drawing/DrawTrail.h"
#include "core/types/ArmyDrawSettings.h"

#include "tests/support/ScenarioTest.h"
#include "tests/support/UnitPools.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/render/TrailRenderer.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Vantu;

namespace {

// Loads the shipped template into a pool for each test, so the line's time, widths and alphas are
// the real ones and not a copy kept in the test.
class DrawTrailTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);  // tweens step by the frame time
        // The template names its components by type, so the types have to be registered before the
        // loader runs.
        RegisterEngineTypes();
        RegisterDrawInputTypes();
        std::ifstream file(std::string(VANTU_SOURCE_DIR) + "/data/resources/Poolable/DrawTrail.json");
        std::stringstream text;
        text << file.rdbuf();
        const auto json = JsonValue::Parse(text.str());
        ASSERT_TRUE(json.has_value());
        std::string error;
        GameObject* loaded = TemplateLoader::Load(*json, "Poolable/DrawTrail", "DrawTrail.json", "DrawTrail", error);
        ASSERT_NE(loaded, nullptr) << error;
        pools.AddTemplate(loaded->GetComponent<DrawTrail>());
    }

    DrawTrail* Take() { return static_cast<DrawTrail*>(pools.PoolOf<DrawTrail>()->TakeElement({})); }
    int Taken() const { return pools.PoolOf<DrawTrail>()->TakenCount(); }

    // Reads the alpha keys from the line's present gradient, in key order, so two moments in a
    // trail's life can be compared as plain lists.
    static std::vector<float> Alphas(const DrawTrail* trail) {
        std::vector<float> alphas;
        for (const GradientAlphaKey& key : trail->Line()->colorGradient.alphaKeys()) alphas.push_back(key.alpha);
        return alphas;
    }

    TestSupport::UnitPools pools;
};

// At multiplier 1 the trail lasts 0.6 s, or 36 frames; at 2 it lasts 18. The first case steps 30
// frames, sets a point, then steps 33 more. It is still out after 63, which proves the restart,
// and 6 further frames pass the limit.
TEST_F(DrawTrailTest, ATrailLeftWithoutPointsGoesBackAfterItsTimeOrHalfOfItForTheGreyOne) {
    struct Case {
        float multiplier;
        int framesOut;  // 0.6 s ÷ multiplier
    };
    for (Case c : {Case{1.0f, 36}, Case{2.0f, 18}}) {
        SCOPED_TRACE(c.multiplier);
        DrawTrail* trail = Take();
        trail->SetPosition({1, 0, 2}, c.multiplier);
        EXPECT_NEAR(trail->transform()->position().y, 0.2f, 1e-6f) << "raised above the ground";
        World::StepFrames(c.framesOut - 6);
        trail->SetPosition({1, 0, 3}, c.multiplier);  // a new point restarts the countdown
        World::StepFrames(c.framesOut - 3);
        EXPECT_EQ(Taken(), 1);
        World::StepFrames(6);
        EXPECT_EQ(Taken(), 0);
    }
}

TEST_F(DrawTrailTest, AStoppedTrailShrinksToNothingThenGoesBack) {
    DrawTrail* trail = Take();
    trail->SetPosition({0, 0, 0}, 2.0f);
    // Noted before Stop starts shrinking the trail, to check later that the dot's size is restored
    // too.
    const Vector3 dotScale = trail->StartPoint()->transform()->localScale();
    trail->Stop();
    World::StepFrames(9);  // halfway through 0.3 s
    EXPECT_LT(trail->Line()->widthMultiplier, 1.0f);
    EXPECT_GT(trail->Line()->widthMultiplier, 0.0f);
    // Brings the total to 19 frames, one more than the 18 that 0.3 s takes.
    World::StepFrames(10);
    EXPECT_EQ(Taken(), 0);

    DrawTrail* again = Take();
    EXPECT_EQ(again, trail) << "the same copy comes out";
    EXPECT_FLOAT_EQ(again->Line()->widthMultiplier, 1.0f) << "taken again at full size";
    EXPECT_EQ(again->StartPoint()->transform()->localScale(), dotScale);
    EXPECT_EQ(again->Line()->positionCount(), 0) << "and without the old line";
}

TEST_F(DrawTrailTest, TheGreyTrailFadesItsCapturedAlphasOnceAndASideColourKeepsThem) {
    DrawTrail* trail = Take();
    const std::vector<float> captured = Alphas(trail);
    ASSERT_FALSE(captured.empty());
    std::vector<float> squared;
    for (float alpha : captured) squared.push_back(alpha * alpha);

    ArmyDrawSettings side;
    side.DrawTrailColor = Color(0.2f, 0.4f, 1.0f, 0.5f);
    for (int use = 0; use < 3; ++use) {
        SCOPED_TRACE(use);
        trail->ApplyDefaultColor();
        EXPECT_EQ(Alphas(trail), squared) << "a copy used many times looks like a new one";
        // Returning and taking again brings the same copy back, which is what lets the loop catch
        // a fade that adds up.
        trail->ReturnToPool();
        trail = Take();
    }
    trail->ApplyColor(side);
    EXPECT_EQ(Alphas(trail), captured);
    for (const GradientColorKey& key : trail->Line()->colorGradient.colorKeys()) EXPECT_EQ(key.color, side.DrawTrailColor);
    const Color dot = trail->StartPoint()->color();
    // Replaces the dot's alpha with the side colour's 0.5, so the comparison covers red, green and
    // blue alone. The dot's own 0.9 is checked below.
    EXPECT_EQ(Color(dot.r, dot.g, dot.b, 0.5f), side.DrawTrailColor);
    EXPECT_FLOAT_EQ(dot.a, 0.9f) << "the dot keeps its own alpha";
}

}  // namespace
