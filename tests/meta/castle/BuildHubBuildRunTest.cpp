// The build run of a castle hub: the player holds the screen, bricks fly
// from the finger into the part, the counter counts down and each finished
// part pays its stars once. The run only shows: the wallet's bricks are the
// building sequence's to spend.
#include "core/events/GameEvents.h"
#include "core/services/haptics/IFeedbackService.h"
#include "core/services/input/IInputService.h"
#include "entities/effects/BuildParticles.h"
#include "entities/effects/CastleBuildParticle.h"
#include "meta/castle/BuildingSequence.h"

#include "tests/meta/castle/BuildHubWorld.h"

#include <engine/loop/World.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vantu::Testing {
namespace {

// Registration is refused and no handler is kept, so a test steers the run purely through
// `pressed` and `point`, which the run has to read for itself.
class InputFake : public IInputService {
public:
    bool AddOnPressed(Handler<Vector2>) override { return false; }
    bool RemoveOnPressed(const Handler<Vector2>&) override { return false; }
    bool AddOnHold(Handler<Vector2>) override { return false; }
    bool RemoveOnHold(const Handler<Vector2>&) override { return false; }
    bool AddOnReleased(Handler<Vector2>) override { return false; }
    bool RemoveOnReleased(const Handler<Vector2>&) override { return false; }
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    bool IsPressed() const override { return pressed; }
    Vector2 Point() const override { return point; }

    bool pressed = false;
    Vector2 point{540, 900};
};

// Keeps the intensity of the two-number haptic and drops the other kinds, so `ticks` lists the
// run's own ticks in the order they came.
class FeedbackFake : public IFeedbackService {
public:
    void Haptic(FeedbackHapticTypes) override {}
    void Haptic(float intensity, float) override { ticks.push_back(intensity); }
    void Haptic(const HapticData&) override {}
    void HapticLimited(FeedbackHapticTypes) override {}
    void StartContinuousHaptic(float, float, float) override {}
    void StopContinuousHaptic() override {}
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}

    std::vector<float> ticks;
};

class BuildHubBuildRun : public BuildHubWorld {
protected:
    // Seconds between haptic ticks.
    static constexpr float TICK = 0.1f;

    void SetUp() override {
        BuildHubWorld::SetUp();
        scene.gameScene = false;  // the menu: the wallet's own counts
        pools.AddTemplate<Entities::CastleBuildParticle>();
        pools.AddTemplate<Entities::CastleBrickEndParticles>();
        // The services are handed out as pointers to members of the fixture, so they hold for as
        // long as the test object lives.
        Services::Provide<IInputService>(&input);
        Services::Provide<IFeedbackService>(&feedback);
        // The menu's sequence only lends the run its curves, haptics and
        // brick launcher: its own object is switched off before its menu
        // routine can build anything.
        GameObject* menu = GameObject::Create("Menu");
        sequence = menu->AddComponent<BuildingMeta::BuildingSequence>();
        menu->SetActive(false);
        // With a straight fill curve and a constant scale, the expected fills can be worked out
        // from brick counts alone.
        sequence->BuildFillCurve = AnimationCurve::Linear(0, 0, 1, 1);
        sequence->BuildScaleCurve = AnimationCurve::Constant(0, 1, 1);
        sequence->BuildHapticData.DelayPerTick = TICK;
        // Intensity climbs from 0.2 to 1 with the fill, which is what lets a test compare the
        // first tick with the last.
        sequence->BuildHapticData.CustomIntensity = AnimationCurve::Linear(0, 0.2f, 1, 1);
        sequence->BuildHapticData.CustomSharpness = AnimationCurve::Constant(0, 1, 0.5f);
        launcher = GameObject::Create("Bricks")->AddComponent<Entities::BuildParticles>();
        sequence->BuildParticles = Ref<Entities::BuildParticles>(launcher);
        // The flag is static and so shared by the tests. Clearing it here keeps one run's state
        // out of the next test.
        BuildingMeta::BuildingSequence::SetIsInBuildingProcess(false);

        GameEvents::OnCastlePartCompleted->Subscribe(Handler<>::Closure(31, [this] { ++completed; }, "completed"));
        GameEvents::OnCastleBuildParticleDestinated->Subscribe(
            Handler<>::Closure(32, [this] { ++destinated; }, "destinated"));
    }

    // Brings the wallet to an exact count by adding the difference: with 70 bricks held and 50
    // wanted it adds -20.
    void Hold(int bricksHeld) {
        wallet->AddWallet(WalletType::Bricks, CurrencyFlowReason::Progression, CurrencyFlowPlace::BuildingPhase,
                          bricksHeld - bricks(), true);
    }
    int Stars() { return wallet->GetWallet(WalletType::Stars, true); }

    /// Starts the castle build on the hub; `done` turns true when it ends.
    void StartBuild(float current, float next) {
        // Cleared before the routine starts, or a wait could end at once on the true left by an
        // earlier run.
        done = false;
        live->StartRoutine(Run(current, next));
    }

    // Stops after 1,800 frames by default, so a run that hangs fails the assertion instead of
    // blocking. The condition is tested once more after the last step.
    static bool StepUntil(const std::function<bool()>& ready, int maxFrames = 60 * 30) {
        for (int i = 0; i < maxFrames && !ready(); ++i) World::Step();
        return ready();
    }

    // Counts the bricks taken from the pool and not yet given back, so 0 means that the last one
    // has landed and returned.
    int BricksInFlight() const { return pools.PoolOf<Entities::CastleBuildParticle>()->TakenCount(); }
    int BricksLaunched() const { return pools.PoolOf<Entities::CastleBuildParticle>()->ElementsCount(); }

    InputFake input;
    FeedbackFake feedback;
    BuildingMeta::BuildingSequence* sequence = nullptr;
    Entities::BuildParticles* launcher = nullptr;
    bool done = false;
    int completed = 0;
    int destinated = 0;

private:
    // The wrapper turns the end of the build routine into a flag that a test can poll. Its
    // arguments are taken by value because they must outlive the call that started the routine.
    Routine Run(float current, float next) {
        co_await live->StartBuild(current, next);
        done = true;
    }
};

TEST_F(BuildHubBuildRun, AHeldPressBuildsThePartsTheBricksReachAndPaysEachFinishedPartOnce) {
    const auto& stars = config();
    const int part = stars.RewardByPartCompleted;
    const int last = stars.RewardByPartCompleted + stars.RewardByCastleCompleted;
    struct Case {
        const char* name;
        int held;
        float current, next;
        std::vector<float> fills;
        int partsCompleted;
        int starsPaid;
        int spentByParts;
    };
    // Two parts of 100 bricks each.
    const Case cases[] = {
        {"fewer bricks than the part needs", 50, 0.0f, 0.25f, {0.5f, 0.0f}, 0, 0, 0},
        {"from inside one part into the next", 100, 0.25f, 0.75f, {1.0f, 0.5f}, 1, part, 50},
        {"a part finished before: only the last is built", 100, 0.5f, 1.0f, {1.0f, 1.0f}, 1, last, 100},
        {"the whole castle", 200, 0.0f, 1.0f, {1.0f, 1.0f}, 2, part + last, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(MakeHub({1, 1}, 200), nullptr);
        BuildingMeta::BuildingSequence::SetIsInBuildingProcess(false);
        Hold(c.held);
        // Stars carry over from one case to the next, so each case is judged by the difference.
        const int starsBefore = Stars();
        completed = 0;
        input.pressed = true;
        StartBuild(c.current, c.next);

        ASSERT_TRUE(StepUntil([this] { return done; }));
        input.pressed = false;
        // The run can end while bricks are still in the air, hence a second wait before the parts
        // are checked.
        ASSERT_TRUE(StepUntil([this] { return BricksInFlight() == 0; }));
        for (std::size_t i = 0; i < c.fills.size(); ++i) {
            EXPECT_NEAR(Part(static_cast<int>(i)).Value(), c.fills[i], 1e-4f) << "part " << i;
        }
        EXPECT_EQ(completed, c.partsCompleted);
        EXPECT_EQ(Stars() - starsBefore, c.starsPaid) << "stars paid once per finished part";
        // A finished part's bricks are in the castle; the sequence spends the rest.
        EXPECT_EQ(live->BricksSpentInBuild(), c.spentByParts);
        EXPECT_EQ(bricks(), c.held - c.spentByParts);
        // The counter drops by all bricks flown in, not just those of finished parts. Adding 0.5
        // before the cast rounds to the nearest brick, so 0.5 * 200 gives 100 even if the float
        // product falls slightly short.
        EXPECT_EQ(TextAt("Current/Count"), std::to_string(c.held - static_cast<int>((c.next - c.current) * 200 + 0.5f)));
        EXPECT_GT(BricksLaunched(), 0);
        for (std::size_t i = 0; i < c.fills.size(); ++i) Part(static_cast<int>(i)).SetCameraActive(false);
        EXPECT_EQ(Part(0).CameraPriority(), BuildingMeta::BuildPart::CAMERA_INACTIVE_PRIORITY);
        // The old hub goes and a frame passes before the next case makes its own, so that two hubs
        // do not stand side by side.
        Object::Destroy(live->gameObject());
        World::Step();
    }
}

TEST_F(BuildHubBuildRun, AQuitAfterAFinishedPartsStarsNeitherPaysThemAgainNorLosesItsBricks) {
    ASSERT_NE(MakeHub({1, 1}, 200), nullptr);
    // Matches the starting progress of the run below: 50 of 200 bricks is 0.25.
    Castles::GetCurrentCastleSave().SpendedBricksCount = 50;
    Hold(100);
    const int starsBefore = Stars();
    input.pressed = true;
    StartBuild(0.25f, 0.75f);
    // Stops on the frame the stars arrive, while the second part is still to be built. By then the
    // save must have moved from 50 to 100 and the wallet from 100 to 50, or a quit would pay twice
    // or lose bricks.
    ASSERT_TRUE(StepUntil([&] { return Stars() > starsBefore; }));

    // The app quits here, before the run's end: the finished part is saved.
    Object::Destroy(live->gameObject());
    World::Step();
    EXPECT_EQ(Castles::GetCurrentCastleSave().SpendedBricksCount, 100);
    EXPECT_EQ(bricks(), 50);
    const int paid = Stars() - starsBefore;

    // The next visit builds from the saved progress: the second part only.
    ASSERT_NE(MakeHub({1, 1}, 200), nullptr);
    completed = 0;
    // The saved 100 of 200 bricks start the run at 0.5, and the 50 still held take it to 0.75.
    // That is half of the second part, so no part finishes and no stars are due. The press is
    // still held from the first run.
    StartBuild(Castles::GetCastleBuildProgress(0), Castles::GetCastleBuildProgress(bricks()));
    ASSERT_TRUE(StepUntil([this] { return done; }));
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Stars() - starsBefore, paid);
}

TEST_F(BuildHubBuildRun, WithoutAPressNothingFliesUntilTheFirstTouchThenTheFlowGoesOnAlone) {
    ASSERT_NE(MakeHub({1, 1}, 200), nullptr);
    Hold(50);
    StartBuild(0.0f, 0.25f);
    // Three hundred frames without a touch. The part is already switched on and under the camera
    // at fill 0, but neither a brick nor the building flag may appear.
    World::StepFrames(60 * 5);

    EXPECT_FALSE(done) << "it waits for the player";
    EXPECT_EQ(BricksLaunched(), 0);
    EXPECT_FLOAT_EQ(Part(0).Value(), 0.0f);
    EXPECT_TRUE(Part(0).IsActive());
    EXPECT_EQ(Part(0).CameraPriority(), BuildingMeta::BuildPart::CAMERA_ACTIVE_PRIORITY);
    EXPECT_TRUE(Child("Bubble")->activeSelf());
    EXPECT_EQ(TextAt("Current/Count"), "50");
    EXPECT_FALSE(BuildingMeta::BuildingSequence::IsInBuildingProcess());

    // One frame's touch starts the flow; it runs on with the finger lifted.
    input.pressed = true;
    // Press and position are both set before the single step, so the frame that starts the flow
    // also sees where the finger is.
    input.point = {300, 1200};
    World::Step();
    input.pressed = false;
    EXPECT_TRUE(BuildingMeta::BuildingSequence::IsInBuildingProcess());
    EXPECT_EQ(BuildingMeta::BuildingSequence::BuildingProcessHoldPosition().x, 300.0f);
    ASSERT_TRUE(StepUntil([this] { return done && BricksInFlight() == 0; }));
    EXPECT_NEAR(Part(0).Value(), 0.5f, 1e-4f);
    EXPECT_EQ(TextAt("Current/Count"), "0");
    EXPECT_EQ(Part(0).CameraPriority(), BuildingMeta::BuildPart::CAMERA_INACTIVE_PRIORITY);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the bricks ran out: the panel hides";
}

TEST_F(BuildHubBuildRun, ThePartGrowsAsBricksLandAndTheCounterNeverRisesAboveTheStart) {
    ASSERT_NE(MakeHub({1}, 100), nullptr);
    Hold(100);
    input.pressed = true;
    StartBuild(0.0f, 1.0f);
    int lastShown = 100;
    bool rose = false;
    float grownBeforeLanding = 0.0f;
    bool anyLanded = false;
    ASSERT_TRUE(StepUntil([&] {
        const std::string text = TextAt("Current/Count");
        // An empty label keeps the previous number, because std::stoi throws on an empty string.
        const int shown = text.empty() ? lastShown : std::stoi(text);
        // Compares with the frame before, not just with the starting 100, so a counter that dips
        // and climbs back is caught too.
        rose = rose || shown > lastShown;
        lastShown = shown;
        anyLanded = anyLanded || destinated > 0;
        // `anyLanded` is updated first, which leaves the frame of the first landing out: growth on
        // that frame is allowed, growth before it is not.
        if (!anyLanded) grownBeforeLanding = std::max(grownBeforeLanding, Part(0).Value());
        return done;
    }));
    EXPECT_FALSE(rose);
    EXPECT_EQ(lastShown, 0);
    EXPECT_TRUE(anyLanded);
    EXPECT_FLOAT_EQ(grownBeforeLanding, 0.0f) << "the part grows only where bricks have landed";
    EXPECT_NEAR(Part(0).Value(), 1.0f, 1e-4f);
    EXPECT_EQ(live->ProgressText(), "100%");

    // One brick a frame, landing-announcements and haptic ticks thinned.
    const int launched = BricksLaunched();
    EXPECT_GT(launched, 60);
    EXPECT_LT(destinated, launched / 2);
    EXPECT_GT(destinated, 0);
    ASSERT_FALSE(feedback.ticks.empty());
    EXPECT_LT(feedback.ticks.size(), static_cast<std::size_t>(launched) / 4);
    EXPECT_LE(feedback.ticks.front(), feedback.ticks.back()) << "the ticks strengthen as the part fills";
}

TEST_F(BuildHubBuildRun, ABrickLaunchedFromTheFingerArcsToItsEndAndReturnsToItsPool) {
    Entities::CastleBuildParticle* brick = launcher->DrawParticle({0, 0, 0}, {10, 0, 0});
    ASSERT_NE(brick, nullptr);
    // The start scatters within the offset; the end only on the ground plane.
    EXPECT_LE(brick->ArcPoint(0.0f).magnitude(), 0.5f + 1e-4f);
    EXPECT_NEAR(brick->ArcPoint(1.0f).y, 0.0f, 1e-4f);
    // Taking away the mean height of the two ends removes the random scatter of the start, so what
    // is left is the arc's own height of 5.
    EXPECT_NEAR(brick->ArcPoint(0.5f).y - (brick->ArcPoint(0.0f).y + brick->ArcPoint(1.0f).y) / 2, 5.0f, 1e-3f)
        << "the arc tops out at its height halfway";
    EXPECT_FLOAT_EQ(Entities::CastleBuildParticle::FLY_TIME(), 1.0f) << "the brick template's flight time";

    bool landed = false;
    Entities::CastleBuildParticle* second = launcher->DrawParticle({0, 0, 0}, {0, 0, 10}, [&] { landed = true; });
    // The second brick starts after the first and flies for the same time, so once it lands the
    // first is down as well, though it has no callback to say so.
    ASSERT_TRUE(StepUntil([&] { return landed; }, 120));
    EXPECT_FALSE(second->IsFlying());
    // One more frame lets the landed bricks go back to their pool. The two puffs are still out at
    // that point, which is why they can be counted.
    World::Step();
    EXPECT_EQ(BricksInFlight(), 0);
    EXPECT_EQ(pools.PoolOf<Entities::CastleBrickEndParticles>()->TakenCount(), 2) << "a puff where each landed";
}

}  // namespace
}  // namespace Vantu::Testing
