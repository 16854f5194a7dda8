#pragma once
#include <engine/math/Rect.h>

/// Values for Screen::SetSleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

/// The screen the game draws to. Headless it is a portrait phone screen of
/// 1080 x 1920 pixels; the window (or a test) sets the real size. Changes are
/// recorded and logged, nothing else happens headless.
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);

    static float dpi();
    static void SetDpi(float dpi);

    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    /// The part of the screen not covered by notches and rounded corners, in
    /// pixels; the whole screen unless set.
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);
};
