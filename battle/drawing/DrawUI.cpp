/*
 * Turns a held press on the battlefield into a spaced row of paid units, and reports them as a
 * wave. A press resets the spacing point and sets the stroking flag; each Update then casts a ray
 * through the finger and places a unit, tries to mount one on a host, or shows that energy is
 * short. A release, a lost input and a disable in mid-stroke all lead to EndStroke, which drops
 * the trails and raises the wave. Trails are held through slots that recheck their use, because a
 * trail can return to its pool during a stroke. Update also drives the spell methods, which live
 * in DrawUISpells.cpp.
 */
#include "battle/drawing/DrawUI.h"

#include "battle/drawing/DrawTrail.h"
#include "battle/drawing/HandCardsUI.h"
#include "battle/drawing/SpellCard.h"
#include "battle/drawing/SpellsUI.h"
#include "core/app/FrontLine.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/managers/DrawEnergyManager.h"
#include "core/services/input/IInputService.h"
#include "core/services/pools/IPoolService.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/util/GameObjectLayers.h"
#include "entities/bars/UnitLevelBadge.h"
#include "entities/framework/CharacterManager.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/combat/spells/SpellEntity.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/mortal/MountPoint.h"
#include "entities/units/MortalEntityExtensions.h"
#include "entities/units/StatsManager.h"
#include "ui/widgets/cards/UnitCard.h"
#include "ui/widgets/fills/UIFillBase.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/LayerMask.h>
#include <engine/math/Ray.h>
#include <engine/physics/Collider.h>
#include <engine/physics/Physics.h>
#include <engine/physics/RaycastHit.h>
#include <engine/render/Camera.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/text/Format.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <cmath>
#include <exception>
#include <typeindex>

namespace Vantu::UI {

using Entities::MortalEntity;

namespace {

// Spawn points are found by a sphere cast straight down from this height.
constexpr float RAYCAST_DOWN_HEIGHT = 100.0f;
constexpr float RAYCAST_DOWN_RADIUS = 0.3f;
// Q farther than this from the origin is the reset value: the stroke's first unit.
constexpr float FIRST_SPAWN_DISTANCE = 999.0f;
// The grey trail fades twice as fast as a coloured one.
constexpr float GRAY_TRAIL_TIME_MULTIPLIER = 2.0f;
// The energy bar's pulse: a quick rise, a slower fall, in real seconds.
constexpr float PULSE_RISE_TIME = 0.04f;
constexpr float PULSE_FALL_TIME = 0.15f;
// Scales at the peak of the pulse; both start from 1 and come back to it.
constexpr float PULSE_FRAME_SCALE = 1.03f;
constexpr float PULSE_CARD_ENERGY_SCALE = 1.25f;
// The no-energy label: above the finger, quickly in, slowly out.
constexpr float NO_ENERGY_LABEL_OFFSET = 30.0f;
constexpr float NO_ENERGY_FADE_IN_TIME = 0.1f;
constexpr float NO_ENERGY_FADE_OUT_TIME = 1.5f;

// Gives -1 for a hit that carries no collider instead of reading through null.
int LayerOf(const RaycastHit& hit) {
    return hit.collider != nullptr ? hit.collider->gameObject()->layer() : -1;
}

bool IsAirUnit(MortalEntityType type) {
    // A kind without a class (none selected) places as a ground unit.
    return MortalEntityExtensions::GetMortalEntitySubTypeOrNone(type) == MortalEntityType::AirUnit;
}

}  // namespace

VANTU_DEFINE_FIELDS(DrawUI, ScreenPartUI, SpawnOffset, EnergyFill, FillParent, NoEnergyContainer, OverflowContainer,
                    OverflowText, NoEnergyCanvasGroup, RedFill, EnergyImage)

// --- Subscriptions and showing ------------------------------------------------

void DrawUI::Subscribe() {
    ScreenPartUI::Subscribe();
    Listen();
}

void DrawUI::Unsubscribe() {
    ScreenPartUI::Unsubscribe();
    if (IInputService* input = Services::Input()) {
        input->RemoveOnPressed(HANDLER(this, DrawUI::OnPressed));
        input->RemoveOnReleased(HANDLER(this, DrawUI::OnReleased));
    }
    // Cleared even when the input service is gone, so that a later Listen can add the handlers
    // again.
    _listening = false;
}

void DrawUI::Listen() {
    IInputService* input = Services::Input();
    // Subscribe and OnShowed both come here; without the flag the handlers would be added twice
    // and each press handled twice.
    if (_listening || input == nullptr) return;
    input->AddOnPressed(HANDLER(this, DrawUI::OnPressed));
    input->AddOnReleased(HANDLER(this, DrawUI::OnReleased));
    _listening = true;
}

void DrawUI::OnShowed() {
    ScreenPartUI::OnShowed();
    // A part made before the input service came up listens once it is shown.
    Listen();
    if (UIFillBase* fill = EnergyFill.Get()) {
        fill->SetMinMaxValue(0.0f, Managers::DrawEnergyManager::GetMaxEnergy(ArmyType::Player));
    }
    if (::RectTransform* frame = FillParent.Get()) frame->SetLocalScale(Vector3::one());
    if (::CanvasGroup* red = RedFill.Get()) red->SetAlpha(0.0f);
    if (::CanvasGroup* label = NoEnergyCanvasGroup.Get()) label->SetAlpha(0.0f);
    // Keeps a unit from an earlier showing from getting the level badge when the next stroke ends.
    _lastDrawEntity = nullptr;
    UpdateEnergy();
}

void DrawUI::OnDisable() {
    // Hidden mid-stroke (a screen change): the stroke ends here, so nothing
    // more is drawn or charged for it.
    if (_stroking) EndStroke();
    // A spell still being aimed is handed back uncast: the spell timer and the inventory are
    // touched only in CastSpell.
    if (Entities::SpellEntity* spell = _currentSpell.Get()) spell->Return();
    _currentSpell = nullptr;
    // Their routines end with this part; forgetting them lets the next
    // pulse and label start afresh.
    for (TweenPtr* tween : {&_pulseTween, &_textTween}) {
        if (*tween) (*tween)->Stop();
        tween->reset();
    }
    ScreenPartUI::OnDisable();
}

// --- Frame --------------------------------------------------------------------

void DrawUI::Update() {
    UpdateEnergy();
    // Settled before the card steps below, because they read the stroking flag: a stroke ended
    // here places no unit this frame, while a spell under aim is cast.
    IInputService* input = Services::Input();
    // The input was switched off while pressed: no release comes for it.
    if (_stroking && (input == nullptr || !input->IsPressed())) EndStroke();
    // An empty slot names no kind: there is nothing to draw or cast with it.
    if (HandCardsUI* hand = HandCardsUI::Instance()) {
        UnitCard* card = hand->GetSelectedCard();
        if (card != nullptr && card->GetEntityType() != MortalEntityType::None) UpdateUnitsDraw(card);
    }
    if (SpellsUI* bar = SpellsUI::Instance()) {
        SpellCard* card = bar->GetSelectedCard();
        if (card != nullptr && card->SpellType() != MortalEntityType::None) UpdateSpellsDraw(card);
    }
}

void DrawUI::UpdateEnergy() {
    // Rounded down before the comparison, so a fraction never counts as overflow. With a maximum
    // of 10, an energy of 10.9 shows as 10 with no overflow, and 12.6 shows as 12 with an overflow
    // of 2.
    const float shown = std::floor(CurrentPlayerEnergy());
    const float maximum = Managers::DrawEnergyManager::GetMaxEnergy(ArmyType::Player);
    if (UIFillBase* fill = EnergyFill.Get()) fill->UpdateFill(shown);
    const bool overflow = shown > maximum;
    if (GameObject* container = OverflowContainer.Get()) {
        // Runs every frame, so the container is switched only when its state really changes.
        if (container->activeSelf() != overflow) container->SetActive(overflow);
    }
    if (!overflow) return;
    if (::Text* text = OverflowText.Get()) text->SetText(Format("+{0}", shown - maximum));
}

// --- Press and release --------------------------------------------------------

void DrawUI::OnPressed(Vector2) {
    // Without the reset the first unit of this stroke would be spaced from the last spot of the
    // previous one instead of standing under the finger.
    ResetPrevSpawnPoint();
    _stroking = true;
}

void DrawUI::OnReleased(Vector2) { EndStroke(); }

// Can run twice for one press, for example when the input is lost and a release still follows. The
// second run finds both slots empty and no wave record, so no wave is raised twice.
void DrawUI::EndStroke() {
    _stroking = false;
    BreakTrail(_drawTrail);
    BreakTrail(_grayDrawTrail);
    SendDrawCallback();
    // Null when the stroke placed no unit through PlaceAt.
    TryShowUnitLevelBadge(_lastDrawEntity.Get());
    _lastDrawEntity = nullptr;
}

void DrawUI::SendDrawCallback() {
    // The record exists only once PlaceAt has made a unit, so a stroke without one raises nothing.
    if (!_waveDrawCallback) return;
    // Taken out first: a listener that draws again starts a new record.
    std::unique_ptr<WaveDrawCallback> wave = std::move(_waveDrawCallback);
    // The record is destroyed when this method returns; a listener has to copy whatever it wants
    // to keep.
    Raise(GameEvents::OnPlayerDrawnWave, wave.get());
}

void DrawUI::TryShowUnitLevelBadge(MortalEntity* entity) { Entities::Bars::UnitLevelBadge::ShowFor(entity); }

// --- Trails -------------------------------------------------------------------

DrawTrail* DrawUI::TrailSlot::Get() const {
    DrawTrail* live = trail.Get();
    // A trail taken at use 3 that went back and was taken by someone else now counts 4, so this
    // slot lets go of it. The active check covers a trail that went back and has not been taken
    // again.
    if (live == nullptr || live->UseCount() != use || !live->gameObject()->activeSelf()) return nullptr;
    return live;
}

DrawUI::TrailSlot DrawUI::TakeTrail(Vector3 position) {
    IPoolService* pools = Services::Pools();
    if (pools == nullptr) return {};
    DrawTrail* trail =
        pools->TakeElement<DrawTrail>([position](DrawTrail* taken) { taken->transform()->SetPosition(position); });
    if (trail == nullptr) return {};
    // The callback above sets only the bare position; this call adds the height offset and
    // restarts the countdown.
    trail->SetPosition(position);
    // The count is read after the take, which raised it, so the slot remembers this use and not
    // the one before.
    return {Ref<DrawTrail>(trail), trail->UseCount()};
}

// The slot is emptied at once while the trail shrinks on its own, so a new trail can be taken
// before the old one has gone.
void DrawUI::BreakTrail(TrailSlot& slot) {
    if (DrawTrail* trail = slot.Get()) trail->Stop();
    slot = {};
}

DrawTrail* DrawUI::CurrentTrail() const { return _drawTrail.Get(); }

DrawTrail* DrawUI::CurrentGrayTrail() const { return _grayDrawTrail.Get(); }

Entities::SpellEntity* DrawUI::CurrentSpell() const { return _currentSpell.Get(); }

Image* DrawUI::GetEnergyImage() const { return EnergyImage.Get(); }

// --- Units ----------------------------------------------------------------------

void DrawUI::UpdateUnitsDraw(UnitCard* card) {
    IInputService* input = Services::Input();
    // The flag is needed beside IsPressed: after a stroke is cut short by a disable, the finger
    // may still be down, and it must not go on drawing without a new press.
    if (!_stroking || input == nullptr || !input->IsPressed()) return;
    RaycastHit hit;
    if (!RaycastFromCamera(hit, GetDrawGroundMask())) return;
    Vector3 drawPosition;
    IFrontLine* frontLine = FrontLine::Instance();
    const bool onGround = LayerOf(hit) == LayerMask::NameToLayer(GameObjectLayers::Ground);
    if (onGround && frontLine != nullptr &&
        frontLine->TryGetUnitDrawPosition(hit.point, ArmyType::Player, drawPosition)) {
        DrawAlongStroke(card, hit.point, drawPosition);
        return;
    }
    // Reached for a hit off the ground, for ground the front line refuses and when there is no
    // front line; TryMount tells by the layer whether a host can be there.
    TryMount(card->GetEntityType(), hit);
}

void DrawUI::DrawAlongStroke(UnitCard* card, Vector3 hitPoint, Vector3 drawPosition) {
    const MortalEntityType unitType = card->GetEntityType();
    // Checked before the spacing, so a finger held still without energy also gets the grey trail
    // and the label.
    if (CurrentPlayerEnergy() < EnergyCostOf(unitType)) {
        ShowNoEnergy(card, hitPoint);
        return;
    }
    const Vector3 previous = _prevSpawnPosition;
    if (Vector3::Distance(drawPosition, previous) <= SpawnOffset) return;
    // The reset value lies 9999 from the origin, so it passes the distance check and the first
    // unit stands right at the draw position. Later units step a fixed length towards it: from
    // (0,0,0) with an offset of 2 and a finger at (5,0,0), one frame places (2,0,0), the next
    // (4,0,0), and the remaining 1 waits. This relies on real spawn points staying within 999 of
    // the origin.
    const Vector3 candidate = previous.magnitude() > FIRST_SPAWN_DISTANCE
                                  ? drawPosition
                                  : previous + (drawPosition - previous).normalized() * SpawnOffset;
    PlaceAt(unitType, candidate);
}

void DrawUI::PlaceAt(MortalEntityType unitType, Vector3 candidate) {
    if (TryDrawEntity(candidate)) {
        if (MortalEntity* unit = DrawEntity(candidate)) {
            unit->transform()->SetPosition(candidate);
            // The wave takes its kind and position from its first unit; later ones only raise the
            // count.
            if (!_waveDrawCallback) {
                _waveDrawCallback = std::make_unique<WaveDrawCallback>();
                _waveDrawCallback->MortalEntityType = unitType;
                _waveDrawCallback->Position = candidate;
            }
            ++_waveDrawCallback->Count;
            _lastDrawEntity = unit;
        }
    }
    // A refused spot still advances the spacing: the stroke carries on
    // past an obstacle at the same rhythm.
    _prevSpawnPosition = candidate;
    // The coloured trail may be missing because the stroke just began, because it lapsed under a
    // resting finger or because the grey one replaced it. The grey trail is broken first so that
    // only one of the two follows the finger.
    if (_drawTrail.Get() == nullptr) {
        BreakTrail(_grayDrawTrail);
        _drawTrail = TakeTrail(candidate);
        DrawTrail* trail = _drawTrail.Get();
        if (auto* player = Entities::ArmyExtensions::GetArmyController(ArmyType::Player); player && trail) {
            trail->ApplyColor(player->GetArmyDrawSettings());
        }
    }
    if (DrawTrail* trail = _drawTrail.Get()) trail->SetPosition(candidate);
}

// Runs on every frame the finger is held without enough energy. The trail slot and the two playing
// checks keep the visuals from restarting, but the event at the end is raised each time.
void DrawUI::ShowNoEnergy(UnitCard* card, Vector3 hitPoint) {
    if (_grayDrawTrail.Get() == nullptr) {
        BreakTrail(_drawTrail);
        _grayDrawTrail = TakeTrail(hitPoint);
        if (DrawTrail* gray = _grayDrawTrail.Get()) gray->ApplyDefaultColor();
    }
    // Follows the raw hit point, not the spaced spawn points. The countdown runs at double speed,
    // so a trail time of 1 lasts half a second after the last point.
    if (DrawTrail* gray = _grayDrawTrail.Get()) gray->SetPosition(hitPoint, GRAY_TRAIL_TIME_MULTIPLIER);
    PlayPulse(card);
    PlayNoEnergyLabel();
    // Closes the wave here: units placed after energy returns, even in the same stroke, start a
    // new record.
    SendDrawCallback();
    Raise(GameEvents::OnPlayerTryDrawButHaveNoEnergy);
}

void DrawUI::PlayPulse(UnitCard* card) {
    // Holding a finger without energy must not start new tweens every frame.
    if (IsPulsePlaying()) return;
    // The references are captured by value and looked up at every step, so a target that is
    // missing is skipped while the others go on.
    Ref<::RectTransform> frame = FillParent;
    Ref<::CanvasGroup> red = RedFill;
    Ref<GameObject> cardEnergy(card != nullptr ? card->GetEnergyContainer() : nullptr);
    // One function serves both halves, as t climbs to 1 and falls back to 0. At t = 0.5 the frame
    // is at 1.015 and the card's energy at 1.125.
    auto apply = [frame, red, cardEnergy](float t) {
        if (::CanvasGroup* flash = red.Get()) flash->SetAlpha(t);
        if (::RectTransform* bar = frame.Get()) bar->SetLocalScale(Vector3::one() * Mathf::Lerp(1.0f, PULSE_FRAME_SCALE, t));
        if (GameObject* energy = cardEnergy.Get()) {
            energy->transform()->SetLocalScale(Vector3::one() * Mathf::Lerp(1.0f, PULSE_CARD_ENERGY_SCALE, t));
        }
    };
    _pulseTween = TweenExtensions::TweenSequence(this, {TweenExtensions::TweenTo01(this, PULSE_RISE_TIME, apply),
                                                        TweenExtensions::TweenTo10(this, PULSE_FALL_TIME, apply)});
    // Unscaled time keeps the pulse at its normal speed when game time is slowed or stopped.
    _pulseTween->SetUpdate(UpdateType::Unscaled);
}

void DrawUI::PlayNoEnergyLabel() {
    if (IsNoEnergyLabelPlaying()) return;
    const IInputService* input = Services::Input();
    // Placed once per showing: the label stays where it appeared for its 1.6 seconds, even if the
    // finger moves on.
    if (::RectTransform* label = NoEnergyContainer.Get(); label != nullptr && input != nullptr) {
        const Vector2 finger = input->Point();
        label->SetPosition(Vector3(finger.x, finger.y + NO_ENERGY_LABEL_OFFSET, 0.0f));
    }
    Ref<::CanvasGroup> group = NoEnergyCanvasGroup;
    auto alpha = [group](float t) {
        if (::CanvasGroup* fade = group.Get()) fade->SetAlpha(t);
    };
    _textTween = TweenExtensions::TweenSequence(this, {TweenExtensions::TweenTo01(this, NO_ENERGY_FADE_IN_TIME, alpha),
                                                       TweenExtensions::TweenTo10(this, NO_ENERGY_FADE_OUT_TIME, alpha)});
    _textTween->SetUpdate(UpdateType::Unscaled);
}

void DrawUI::TryMount(MortalEntityType unitType, const RaycastHit& hit) {
    // Returns without the no-energy display, which belongs to drawing along the ground.
    if (CurrentPlayerEnergy() < EnergyCostOf(unitType)) return;
    const int layer = LayerOf(hit);
    if (layer != LayerMask::NameToLayer(GameObjectLayers::AirUnit) &&
        layer != LayerMask::NameToLayer(GameObjectLayers::GroundUnit) &&
        layer != LayerMask::NameToLayer(GameObjectLayers::Tower)) {
        return;
    }
    MortalEntity* host = MortalEntity::EntityOfCollider(hit.collider);
    ArmyType side = ArmyType::Neutral;
    // Only a host of the player's own army can take a rider; an entity that reports no army is
    // turned down too.
    if (host == nullptr || !host->TryGetArmyType(side) || side != ArmyType::Player) return;
    Entities::MountPoint* point = nullptr;
    if (!host->CanBeMountedBy(unitType, point) || point == nullptr) return;
    // DrawEntity charges for the rider as for any other unit. The spacing point, the trail and the
    // wave record stay untouched, so CanBeMountedBy is asked again on each frame the finger rests
    // on the host.
    if (MortalEntity* rider = DrawEntity(point->transform()->position())) host->TryMountBy(rider);
}

// Reads the selected card afresh and does not look at the energy; the callers here compare it with
// the cost first.
MortalEntity* DrawUI::DrawEntity(Vector3 position) {
    HandCardsUI* hand = HandCardsUI::Instance();
    UnitCard* card = hand != nullptr ? hand->GetSelectedCard() : nullptr;
    if (card == nullptr) return nullptr;
    MortalEntity* unit = Managers::CharacterManager::CreateMortalEntity(
        ArmyType::Player, card->GetEntityType(),
        [position](MortalEntity* made) { made->transform()->SetPosition(position); });
    // The energy goes only to a unit that exists: a refused creation costs nothing.
    if (unit == nullptr) return nullptr;
    unit->transform()->SetPosition(position);
    unit->PlaySpawnParticles();
    // Listeners run before the charge, so they still see the energy as it was.
    Raise(GameEvents::OnMortalEntityDrawnByPlayer, unit);
    Managers::DrawEnergyManager::RemoveEnergy(ArmyType::Player, unit->EntityData.CurrentStats.EnergyCost);
    return unit;
}

bool DrawUI::TryDrawEntity(Vector3 position) {
    HandCardsUI* hand = HandCardsUI::Instance();
    UnitCard* card = hand != nullptr ? hand->GetSelectedCard() : nullptr;
    if (card == nullptr) return false;
    RaycastHit hit;
    // Only x and z of the position matter; its height is replaced by that of the cast.
    const Vector3 origin(position.x, RAYCAST_DOWN_HEIGHT, position.z);
    if (!Physics::SphereCast(origin, RAYCAST_DOWN_RADIUS, Vector3::down(), hit, Mathf::Infinity,
                             GetDrawEntityMask(card->GetEntityType()))) {
        return false;
    }
    // The first thing hit decides. Default and Tower are in the mask as well, so an object on
    // those layers above the spot refuses it just as an obstacle does.
    return LayerOf(hit) == LayerMask::NameToLayer(GameObjectLayers::Ground);
}

bool DrawUI::RaycastFromCamera(RaycastHit& hit, int mask) const {
    const Camera* camera = Camera::main();
    const IInputService* input = Services::Input();
    if (camera == nullptr || input == nullptr) return false;
    const Vector2 point = input->Point();
    const Ray ray = camera->ScreenPointToRay(Vector3(point.x, point.y, 0.0f));
    return Physics::Raycast(ray.origin, ray.direction, hit, Mathf::Infinity, mask);
}

// Default and Tower are included so that an object on them stops the ray instead of letting it
// through to the ground behind.
int DrawUI::GetDrawGroundMask() {
    return LayerMask::GetMask({GameObjectLayers::Ground, GameObjectLayers::Default, GameObjectLayers::Tower});
}

int DrawUI::GetDrawEntityMask(MortalEntityType unitType) {
    // Only the obstacles of the unit's own kind are added: the cast for an air unit passes through
    // a ground unit obstacle and can still reach the ground.
    const bool air = IsAirUnit(unitType);
    return GetDrawGroundMask() |
           LayerMask::GetMask({air ? GameObjectLayers::AirUnitObstacle : GameObjectLayers::GroundUnitObstacle});
}

float DrawUI::CurrentPlayerEnergy() { return Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Player); }

// Needs no existing unit, so the cost can be checked before creation; the charge itself reads the
// made unit's current stats.
float DrawUI::EnergyCostOf(MortalEntityType unitType) {
    return Managers::StatsManager::GetStats(unitType, ArmyType::Player).EnergyCost;
}

}  // namespace Vantu::UI
