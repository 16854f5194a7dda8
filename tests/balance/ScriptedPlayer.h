#pragma once
// A simple sensible player for headless battles, played through the same
// input a finger gives (the engine's scripted touches, projected through the
// main camera), so every unit it draws and every spell it casts goes through
// the battle screen's own draw path and pays its own energy.
//
// Each time its energy pays for a group of the next card of its hand (the
// cards taken in turn), it taps that card and draws the group in one stroke
// across its own front; whenever its fireball is ready and the enemy stands
// in a cluster on the field, it taps the spell and casts it on the cluster.
// It is told of each frame (Tick) before the frame runs and never steps the
// world itself.

#include "core/types/EntityTypes.h"

#include <engine/input/ScriptedInput.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>

#include <string>

namespace Vantu::Balance {

class ScriptedPlayer {
public:
    /// Units a stroke draws at most; fewer when a card costs more than a third of the energy bar.
    static constexpr int GROUP_SIZE = 4;
    /// Enemy characters within the spell's radius that make a cluster worth a fireball.
    static constexpr int CLUSTER_SIZE = 4;
    /// Frames the finger takes along a stroke.
    static constexpr int STROKE_FRAMES = 8;

    /// Acts for the frame about to run: a press, a move or a release, or nothing.
    void Tick();

    int Strokes() const { return _strokes; }
    /// Fireballs cast (the spell's reload restarted by the release).
    int Casts() const { return _casts; }

private:
    enum class Step { Idle, CardDown, CardUp, StrokeMove, StrokeUp, SpellDown, SpellUp, AimDown, AimUp };

    void Decide();
    bool TryStartCast();
    bool TryStartStroke();
    void TapDown(const std::string& path, Step next);
    void MoveAlongStroke();

    /// Where the group goes: a row the player holds across most of the field, a little behind its edge.
    bool FindStrokeRow(float& z, float& xMin, float& xMax) const;
    bool FindEnemyCluster(float radius, Vector3& center) const;
    static Vector2 OnScreen(const Vector3& world);
    /// On the screen and above the band of the hand and the spell bar.
    static bool OnOpenScreen(const Vector3& world);

    ScriptedInput _input;
    Step _step = Step::Idle;
    MortalEntityType _card = MortalEntityType::None;
    int _nextCard = 0;
    int _groupSize = 0;
    Vector3 _strokeFrom;
    Vector3 _strokeTo;
    Vector3 _aim;
    int _strokeFrame = 0;
    int _waitFrames = 0;
    int _strokes = 0;
    int _casts = 0;
    float _nextCastTime = 0.0f;
};

}  // namespace Vantu::Balance
