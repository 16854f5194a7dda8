/*
 * Checks that haptic calls reach the device in force and that the built-in recording device keeps
 * them with their frame. Calls go through the shared instance, which is the recorder until another
 * device is installed. Stepping the world moves the frame number, and resetting it brings back the
 * recorder, empty and with logging off.
 */
#include <engine/core/LogCapture.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/Haptics.h>

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts all three calls in one number, enough to show whether a call landed here or in the
// recorder.
class CountingDevice : public IHapticsDevice {
public:
    int count = 0;
    void Constant(float, float, float) override { ++count; }
    void Emphasis(float, float) override { ++count; }
    void Stop() override { ++count; }
};

using HapticsTest = WorldTest;

TEST_F(HapticsTest, TheRecordingDeviceKeepsEveryCallWithItsFrame) {
    // Two steps from the start give the first call frame 2; the step between the calls gives the
    // second frame 3.
    World::StepFrames(2);
    IHapticsDevice& device = Haptics::Instance();
    ASSERT_EQ(&device, &Haptics::Recording());
    device.Constant(0.5f, 0.25f, 0.2f);
    World::Step();
    device.Emphasis(1.0f, 0.75f);
    device.Stop();

    const auto& calls = Haptics::Recording().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, RecordingHaptics::Kind::Constant);
    EXPECT_FLOAT_EQ(calls[0].amplitude, 0.5f);
    EXPECT_FLOAT_EQ(calls[0].frequency, 0.25f);
    EXPECT_FLOAT_EQ(calls[0].duration, 0.2f);
    EXPECT_EQ(calls[0].frame, 2);
    EXPECT_EQ(calls[1].kind, RecordingHaptics::Kind::Emphasis);
    EXPECT_FLOAT_EQ(calls[1].amplitude, 1.0f);
    EXPECT_EQ(calls[1].frame, 3);
    EXPECT_EQ(calls[2].kind, RecordingHaptics::Kind::Stop);
}

TEST_F(HapticsTest, LogsEachCallOnlyWhileLoggingIsOn) {
    LogCapture log;
    RecordingHaptics& device = Haptics::Recording();
    // Logging is off by default, so this call must leave no line; the list compared below starts
    // with the calls after the switch.
    device.Constant(0.5f, 0.5f, 1.0f);
    EXPECT_TRUE(log.entries().empty());

    device.SetLogging(true);
    device.Constant(0.5f, 0.25f, 0.2f);
    device.Emphasis(1.0f, 0.75f);
    device.Stop();
    std::vector<std::string> lines;
    for (const LogEntry& entry : log.entries()) {
        EXPECT_EQ(entry.type, LogType::Log);
        lines.push_back(entry.message);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Haptics: constant amplitude=0.500 frequency=0.250 duration=0.200",
                         "Haptics: emphasis amplitude=1.000 frequency=0.750",
                         "Haptics: stop",
                     }));
}

TEST_F(HapticsTest, AnInstalledDeviceWinsUntilRemovedOrTheWorldResets) {
    // The device lives on the stack and is installed by address, so it must not stay installed
    // after the test. The world reset further down removes it.
    CountingDevice foreign;
    Haptics::SetInstance(&foreign);
    Haptics::Instance().Emphasis(1.0f, 1.0f);
    EXPECT_EQ(foreign.count, 1);
    EXPECT_TRUE(Haptics::Recording().calls().empty());

    Haptics::SetInstance(nullptr);
    EXPECT_EQ(&Haptics::Instance(), &Haptics::Recording());

    Haptics::SetInstance(&foreign);
    Haptics::Recording().SetLogging(true);
    // Puts a call on the record directly, past the installed device. Without it the check for an
    // empty record after the reset would prove nothing.
    Haptics::Recording().Stop();
    World::Reset();
    EXPECT_EQ(&Haptics::Instance(), &Haptics::Recording());
    EXPECT_TRUE(Haptics::Recording().calls().empty());
    EXPECT_FALSE(Haptics::Recording().logging());
}

}  // namespace
