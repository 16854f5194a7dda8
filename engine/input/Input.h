#pragma once
#include <engine/input/KeyCode.h>
#include <engine/input/Touch.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>

#include <string>
#include <vector>

class ITouchSource;

/// The frame's view of the player's input, read by game code. The source is
/// sampled once per frame, first thing in the Input phase (before the UI
/// event system), so every reader of a frame sees the same state.
///
/// Touches keep the order in which they began. A touch whose finger lifted is
/// still listed, phase Ended (Canceled when the device took it away), in the
/// frame the lift is first seen, with its last position, and is gone in the
/// next one.
///
/// The mouse: on a touch device (the source reports no mouse) it reads the
/// first touch: its position, and button 0 held while any finger is down.
/// The desktop window reports its real mouse and also feeds the left button
/// as touch finger 0, so touch-driven code works unchanged there; finger 0 is
/// therefore "the mouse" on the desktop. The event system's mouse pointer
/// (wheel scrolling, IsPointerOverGameObject(-1)) has pointer id -1.
///
/// Without a source every reading is empty. The source pointer is not owned
/// and is dropped by a world reset.
class Input {
public:
    /// Installs the source (null removes it) and makes sure the sampling
    /// system runs in this world.
    static void SetSource(ITouchSource* source);
    static ITouchSource* source();
    /// The Input-phase order of the sampling system; the event system runs after it.
    static constexpr int SAMPLE_ORDER = -1000;
    /// Makes sure the sampling system is registered (the event system calls it).
    static void EnsureSampling();

    static int touchCount();
    /// The touch at `index`; an index out of range is logged and answers a
    /// default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static Vector2 mousePosition();
    static bool mousePresent();
    /// 0 left, 1 right, 2 middle; held now.
    static bool GetMouseButton(int button);
    /// Went down in this frame.
    static bool GetMouseButtonDown(int button);
    /// Went up in this frame.
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Characters typed since the previous frame ("\b" back, "\n" submit).
    static const std::string& inputString();

    static Vector3 gyroRotationRate();

    /// Takes this frame's sample now (the sampling system calls it; tests
    /// driving Input without a world may too).
    static void Sample();
};
