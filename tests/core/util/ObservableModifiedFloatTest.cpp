#include "core/util/ObservableModifiedFloat.h"

#include <gtest/gtest.h>

#include <vector>

#include <engine/loop/Time.h>
#include <engine/loop/World.h>

using Vantu::Utils::ObservableModifiedFloat;

namespace {

/// Game time advances in steps of a quarter second.
class ObservableModifiedFloatTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        World::SetFixedFrameDelta(0.25f);
        World::Step();
    }
    void TearDown() override { World::Reset(); }
};

}  // namespace

TEST_F(ObservableModifiedFloatTest, AModifierAppliesUntilItsStopTime) {
    ObservableModifiedFloat value(10.0f);
    EXPECT_FLOAT_EQ(value.Value(), 10.0f);  // the neutral modifier has already stopped

    value.MultiplyModifier(2.0f, 1.0f, Time::time());
    EXPECT_FLOAT_EQ(value.Value(), 20.0f);
    EXPECT_FLOAT_EQ(value.DefaultValue(), 10.0f);
    World::StepFrames(3);
    EXPECT_FLOAT_EQ(value.Value(), 20.0f);
    World::Step();  // exactly the stop time: no longer in force
    EXPECT_FLOAT_EQ(value.Value(), 10.0f);

    // A new modifier replaces the old one.
    value.MultiplyModifier(2.0f, 5.0f, Time::time());
    value.IncrementModifier(5.0f, 1.0f, Time::time());
    EXPECT_FLOAT_EQ(value.Value(), 15.0f);
}

TEST_F(ObservableModifiedFloatTest, ACurvedMultiplierFadesInAlongItsCurve) {
    ObservableModifiedFloat value(10.0f);
    value.CurvedMultiplyModifier(3.0f, 2.0f, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(value.Value(), 10.0f);  // no time elapsed: the curve gives 0
    World::StepFrames(4);
    EXPECT_FLOAT_EQ(value.Value(), 20.0f);  // halfway: half of the extra 20
}

TEST_F(ObservableModifiedFloatTest, WritingADifferentDefaultValueAnnouncesIt) {
    ObservableModifiedFloat value;
    std::vector<float> announced;
    value.OnUpdatedEvent.Add(Handler<float>::Closure(1, [&announced](float v) { announced.push_back(v); }, "updated"));
    value.SetDefaultValue(0.0f);
    value.SetDefaultValue(4.0f);
    value.SetDefaultValue(4.0f);
    EXPECT_EQ(announced, std::vector<float>{4.0f});
}
