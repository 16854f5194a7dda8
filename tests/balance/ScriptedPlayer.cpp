/*
 * Turns the state of the battle into the touches of one finger, as a state machine that Tick moves
 * on by at most one step. From idle it looks first for a fireball target, then for a stroke to
 * draw; either choice stores world points and normally taps a card, and later Ticks lift the
 * finger, press on the field and lift again. The world has to be stepped between Ticks, since the
 * game hears of a touch only as its frames run. Casts and strokes share finger 0 and the same
 * step, so one finishes before the other begins.
 */
#include "tests/balance/ScriptedPlayer.h"

#include "battle/drawing/HandCardsUI.h"
#include "battle/drawing/SpellCard.h"
#include "battle/drawing/SpellsManager.h"
#include "battle/drawing/SpellsUI.h"
#include "battle/frontline/FrontLine.h"
#include "core/managers/DrawEnergyManager.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/units/Character.h"
#include "entities/units/StatsManager.h"
#include "ui/widgets/cards/UnitCard.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/platform/Screen.h>
#include <engine/render/Camera.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vantu::Balance {

namespace {

/// Energy one stroke spends at most: a third of a full bar's worth of play.
constexpr float STROKE_ENERGY = 40.0f;
/// World units between two units of a stroke (the draw part's spacing).
constexpr float UNIT_SPACING = 2.0f;
/// How far behind the edge of its ground the player draws.
constexpr float BEHIND_EDGE = 2.0f;
/// A row counts as held when the player holds this share of its open points.
constexpr float HELD_SHARE = 0.6f;
/// The bottom of the screen holds the hand and the spell bar: a touch there lands on them.
constexpr float UI_BAND_SHARE = 0.25f;
/// Game seconds before a cast that did not happen is tried again.
constexpr float CAST_RETRY_SECONDS = 5.0f;

// Prepends each parent's name in turn, so a card "B" under a root "A" gives "A/B". TapDown looks
// the element up by this path.
std::string PathOf(Transform* transform) {
    std::string path = transform->gameObject()->name();
    for (Transform* up = transform->parent(); up != nullptr; up = up->parent())
        path = up->gameObject()->name() + "/" + path;
    return path;
}

float EnergyCost(MortalEntityType type) {
    return Managers::StatsManager::GetStats(type, ArmyType::Player).EnergyCost;
}

// Empty when the enemy has no army, which FindEnemyCluster then reports as no cluster.
std::vector<Vector3> EnemyPositions() {
    std::vector<Vector3> positions;
    const auto& armies = Managers::ArmyManager::Armies();
    const auto enemy = armies.find(ArmyType::Enemy);
    if (enemy == armies.end() || enemy->second == nullptr) return positions;
    for (const Ref<Entities::Character>& character : enemy->second->AllCharacters()) {
        if (const Entities::Character* alive = character.Get()) positions.push_back(alive->transform()->position());
    }
    return positions;
}

}  // namespace

// With a wait of 1 set by a release in Tick N, Tick N+1 only counts it down and Tick N+2 takes the
// next step.
void ScriptedPlayer::Tick() {
    // A lifted touch is told to the game a frame after it lifts: the next
    // press waits for that.
    if (_waitFrames > 0) {
        --_waitFrames;
        return;
    }
    switch (_step) {
        case Step::Idle:
            Decide();
            break;
        case Step::CardDown:
        case Step::SpellDown:
            _input.Release(0);
            _step = _step == Step::CardDown ? Step::CardUp : Step::SpellUp;
            _waitFrames = 1;
            break;
        case Step::CardUp:
            _input.Press(0, OnScreen(_strokeFrom));
            _strokeFrame = 0;
            _step = Step::StrokeMove;
            break;
        case Step::StrokeMove:
            MoveAlongStroke();
            break;
        case Step::StrokeUp:
            _step = Step::Idle;
            break;
        case Step::AimUp:
            // A cast restarts the spell's reload; one that did not happen is not tried again at once.
            if (Managers::SpellsManager::IsSpellReady(ArmyType::Player, MortalEntityType::FireballSpell)) {
                _nextCastTime = Time::time() + CAST_RETRY_SECONDS;
            } else {
                ++_casts;
            }
            _step = Step::Idle;
            break;
        case Step::SpellUp:
            // The aim is the one TryStartCast found; enemies that have walked on since the tap are
            // not followed.
            _input.Press(0, OnScreen(_aim));
            _step = Step::AimDown;
            break;
        case Step::AimDown:
            _input.Release(0);
            // AimUp judges the cast by the spell's readiness, so it must not look before the game
            // has heard of this release.
            _step = Step::AimUp;
            _waitFrames = 1;
            break;
    }
}

// The cast goes first, so a stroke is tried only in a frame where no cast was chosen.
void ScriptedPlayer::Decide() {
    if (TryStartCast()) return;
    TryStartStroke();
}

// Each false return leaves the step idle, so the same Tick can still start a stroke. The cluster
// search comes last, after the cheaper checks.
bool ScriptedPlayer::TryStartCast() {
    UI::SpellsUI* bar = UI::SpellsUI::Instance();
    UI::SpellCard* fireball = bar != nullptr ? bar->GetMeteorCard() : nullptr;
    if (fireball == nullptr || !fireball->gameObject()->activeInHierarchy()) return false;
    if (Time::time() < _nextCastTime) return false;
    if (!Managers::SpellsManager::IsSpellReady(ArmyType::Player, MortalEntityType::FireballSpell)) return false;
    const float radius = Managers::StatsManager::GetStats(MortalEntityType::FireballSpell, ArmyType::Player).AttackRadius;
    if (!FindEnemyCluster(radius, _aim)) return false;
    TapDown(PathOf(fireball->transform()), Step::SpellDown);
    return true;
}

bool ScriptedPlayer::TryStartStroke() {
    UI::HandCardsUI* hand = UI::HandCardsUI::Instance();
    if (hand == nullptr) return false;
    std::vector<UI::UnitCard*> cards = hand->GetCards();
    std::erase_if(cards, [](UI::UnitCard* card) { return card->GetEntityType() == MortalEntityType::None; });
    if (cards.empty()) return false;
    // The turn counter only grows and is wrapped here: with 3 playable cards a count of 4 picks
    // index 1.
    UI::UnitCard* card = cards[static_cast<size_t>(_nextCard) % cards.size()];
    const float cost = EnergyCost(card->GetEntityType());
    // A card without a cost gives no group size to divide out, so its turn is passed on.
    if (cost <= 0.0f) {
        ++_nextCard;
        return false;
    }
    // A cost of 12 gives 40 / 12 = 3 units; a cost of 5 would give 8 and is held to 4; a cost of
    // 50 gives 0 and is raised to 1.
    _groupSize = std::clamp(static_cast<int>(STROKE_ENERGY / cost), 1, GROUP_SIZE);
    // The turn is not passed on here: the same card is waited for until its whole group can be
    // paid.
    if (Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Player) < cost * static_cast<float>(_groupSize))
        return false;
    float z = 0.0f, xMin = 0.0f, xMax = 0.0f;
    if (!FindStrokeRow(z, xMin, xMax)) return false;

    // The strokes go left, middle, right in turn, within the held row.
    const float length = UNIT_SPACING * static_cast<float>(_groupSize - 1) + 0.5f;
    // Four units need a length of 6.5. In a row from -8 to 8 that leaves a span of 9.5, so the
    // strokes start at -8, -3.25 and 1.5, the last ending at 8. A row shorter than the stroke
    // gives a span of 0, and each stroke starts at xMin.
    const float span = std::max(xMax - xMin - length, 0.0f);
    const float start = xMin + span * 0.5f * static_cast<float>(_strokes % 3);
    _strokeFrom = Vector3(start, 0.0f, z);
    _strokeTo = Vector3(start + length, 0.0f, z);
    _card = card->GetEntityType();
    ++_nextCard;
    ++_strokes;
    // A card already selected needs no tap, so the finger goes straight to the field.
    if (hand->GetSelectedCard() == card) {
        _input.Press(0, OnScreen(_strokeFrom));
        _strokeFrame = 0;
        _step = Step::StrokeMove;
    } else {
        TapDown(PathOf(card->transform()), Step::CardDown);
    }
    return true;
}

// The step changes only once the finger is down; when the element is not found it stays as it was.
void ScriptedPlayer::TapDown(const std::string& path, Step next) {
    Vector2 centre;
    if (!ScriptedInput::ElementCentre(path, centre)) return;
    _input.Press(0, centre);
    _step = next;
}

// Calls 1 to 8 move the finger by eighths, the eighth reaching the stroke's end; the ninth lifts
// it there.
void ScriptedPlayer::MoveAlongStroke() {
    ++_strokeFrame;
    if (_strokeFrame > STROKE_FRAMES) {
        _input.Release(0);
        _step = Step::StrokeUp;
        _waitFrames = 1;
        return;
    }
    const float t = static_cast<float>(_strokeFrame) / static_cast<float>(STROKE_FRAMES);
    _input.Move(0, OnScreen(_strokeFrom + (_strokeTo - _strokeFrom) * t));
}

// The outputs are set only when a row qualifies. The first such row from the far side decides,
// even if it proves too narrow.
bool ScriptedPlayer::FindStrokeRow(float& z, float& xMin, float& xMax) const {
    auto* front = dynamic_cast<Frontline::FrontLine*>(FrontLine::Instance());
    if (front == nullptr || !front->IsInit()) return false;
    // The furthest row held across most of its open ground.
    for (int y = front->Height() - 1; y >= 0; --y) {
        int open = 0, held = 0;
        float left = 0.0f, right = 0.0f;
        for (int x = 0; x < front->Width(); ++x) {
            const FrontLineGridPoint& point = front->GridPoint(x, y);
            if (!point.Active) continue;
            ++open;
            if (point.Type != ArmyType::Player) continue;
            if (held == 0) left = point.Position.x;
            right = point.Position.x;
            ++held;
        }
        // With 10 open points, 6 must be the player's. Rows without open points are passed over.
        if (open == 0 || static_cast<float>(held) < HELD_SHARE * static_cast<float>(open)) continue;
        z = front->GridPoint(0, y).Position.z - BEHIND_EDGE;
        // The margin of one unit at each end means the held points must lie more than 2 units
        // apart.
        xMin = left + 1.0f;
        xMax = right - 1.0f;
        return xMax > xMin;
    }
    return false;
}

// Tries each enemy as the middle of a circle and aims at the mean of those inside it. The centre
// may be written even when the result is false, so it counts only on true.
bool ScriptedPlayer::FindEnemyCluster(float radius, Vector3& center) const {
    const std::vector<Vector3> enemies = EnemyPositions();
    const float reach = radius * radius;
    int best = 0;
    for (const Vector3& candidate : enemies) {
        Vector3 sum;
        int near = 0;
        for (const Vector3& other : enemies) {
            if ((other - candidate).sqrMagnitude() > reach) continue;
            sum = sum + other;
            ++near;
        }
        // Each candidate is within reach of itself, so near is at least 1 here.
        const Vector3 mean = sum * (1.0f / static_cast<float>(near));
        // On equal counts the earlier candidate stays. A group whose mean is off the open screen
        // is dropped, however large, since the finger could not press there.
        if (near > best && OnOpenScreen(mean)) {
            best = near;
            center = mean;
        }
    }
    return best >= CLUSTER_SIZE;
}

// Screen y grows upwards from the bottom: on a screen 1000 high, a point needs a y from 250 to
// 1000.
bool ScriptedPlayer::OnOpenScreen(const Vector3& world) {
    const Vector2 point = OnScreen(world);
    return point.x >= 0.0f && point.x <= static_cast<float>(Screen::width()) &&
           point.y >= UI_BAND_SHARE * static_cast<float>(Screen::height()) &&
           point.y <= static_cast<float>(Screen::height());
}

// Projected afresh for each touch, so a stored world point stays right if the camera moves between
// frames. A main camera must exist.
Vector2 ScriptedPlayer::OnScreen(const Vector3& world) {
    const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
}

}  // namespace Vantu::Balance
