// The front line's life in its scene: creation and the five subscriptions,
// the one-frame-delayed initialisation, the registrations of front units
// and towers, and the per-frame hooks.
#include "battle/frontline/FrontLine.h"

#include "battle/config/FrontLineConfig.h"
#include "battle/frontline/FrontGroupUnit.h"
#include "battle/frontline/FrontLineDrawArea.h"
#include "battle/frontline/FrontLinePolygon.h"
#include "battle/frontline/FrontUnit.h"
#include "core/app/BattleSequence.h"
#include "core/app/IBattleSequence.h"
#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/LevelsManager.h"
#include "core/util/Debug.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/mortal/Tower.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/render/Camera.h>
#include <engine/render/Material.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Frontline {

namespace {

// Compares resolved pointers, so an entry whose object is gone never matches a live unit.
bool Listed(const std::vector<Ref<FrontUnit>>& list, const FrontUnit* unit) {
    return std::any_of(list.begin(), list.end(), [unit](const Ref<FrontUnit>& listed) { return listed.Get() == unit; });
}

// Passes null through, so callers may hand in an entity they have not checked; a null result means
// either no entity or no FrontUnit on it.
FrontUnit* FrontUnitOf(Entities::MortalEntity* entity) {
    return entity != nullptr ? entity->gameObject()->GetComponent<FrontUnit>() : nullptr;
}

bool IsTower(const Entities::MortalEntity& entity) { return entity.GetMortalEntityType() == MortalEntityType::Tower; }

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// FrontLineDrawArea and FrontGroupUnit, and destroying the unique_ptr members needs the complete
// types.
FrontLine::FrontLine() = default;
FrontLine::~FrontLine() = default;

void FrontLine::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    // The strings are the keys the scenes store, so a member can be renamed but its string has to
    // stay.
    Visit(v, "FirstControlPoint", FirstControlPoint);
    Visit(v, "SecondControlPoint", SecondControlPoint);
    Visit(v, "_pointsPerUnit", _pointsPerUnit);
    Visit(v, "_overrideDeadZone", _overrideDeadZone);
    // The scenes spell these with a Cyrillic "с" after the underscore.
    Visit(v, "_\u0441ameraDeadZoneTop", _cameraDeadZoneTop);
    Visit(v, "_\u0441ameraDeadZoneBottom", _cameraDeadZoneBottom);
    Visit(v, "_defaultFrontTowers", _defaultFrontTowers);
    Visit(v, "_cameraTargetPosition", _cameraTargetPosition);
}

void FrontLine::Awake() {
    // FrontLineAreaInit::Start looks this instance up and gives up without one, so it has to be
    // published before the Start calls run.
    Vantu::FrontLine::SetInstance(this);
    UpdateRect();
    // Each handler added here needs its counterpart in OnDestroy; one left behind would call into
    // a destroyed object.
    GameEvents::OnMortalEntityArmyRegistered =
        GameEvents::OnMortalEntityArmyRegistered + HANDLER(this, FrontLine::OnMortalEntityArmyRegistered);
    GameEvents::OnMortalEntityDied = GameEvents::OnMortalEntityDied + HANDLER(this, FrontLine::OnMortalEntityDied);
    ServicesEvents::OnInit = ServicesEvents::OnInit + HANDLER(this, FrontLine::OnServicesInit);
    ServicesEvents::OnVictory = ServicesEvents::OnVictory + HANDLER(this, FrontLine::OnVictory);
    ServicesEvents::OnDefeat = ServicesEvents::OnDefeat + HANDLER(this, FrontLine::OnDefeat);
}

void FrontLine::OnDestroy() {
    // HANDLER is given the same object and method as in Awake, which is what identifies the
    // subscription to take out.
    GameEvents::OnMortalEntityArmyRegistered =
        GameEvents::OnMortalEntityArmyRegistered - HANDLER(this, FrontLine::OnMortalEntityArmyRegistered);
    GameEvents::OnMortalEntityDied = GameEvents::OnMortalEntityDied - HANDLER(this, FrontLine::OnMortalEntityDied);
    ServicesEvents::OnInit = ServicesEvents::OnInit - HANDLER(this, FrontLine::OnServicesInit);
    ServicesEvents::OnVictory = ServicesEvents::OnVictory - HANDLER(this, FrontLine::OnVictory);
    ServicesEvents::OnDefeat = ServicesEvents::OnDefeat - HANDLER(this, FrontLine::OnDefeat);
    Vantu::FrontLine::ClearInstance(this);
}

void FrontLine::Start() {
    // Defence levels keep the territory as it was placed: the grid is still
    // built at initialisation (the routine runs on a disabled host), but no
    // frame step runs.
    if (Managers::LevelsManager::IsDefenseLevel()) SetEnabled(false);
}

void FrontLine::Update() {
    // Stays false until a grid with at least one point exists, and DeInit clears it again, which
    // stops both the step and the drawing.
    if (!_inited) return;
    // The draw areas append geometry for each cell they are handed, so last frame's has to go
    // before TerritoryLogic hands over the cells again; otherwise the lists would grow every
    // frame.
    for (const auto& area : _drawAreas) area->Clear();
    TerritoryLogic(Time::deltaTime());
    UpdateCameraTarget(Time::deltaTime());
}

void FrontLine::LateUpdate() {
    if (!_inited) return;
    // Draws what Update gathered this frame. The offset is zero because the vertices are built
    // from the grid points' own positions, and the camera is the one the first UpdateCameraTarget
    // call looked up.
    for (const auto& area : _drawAreas) area->Render(_mainCamera.Get(), Vector3::zero());
}

void FrontLine::OnServicesInit() { StartRoutine(InitRoutine()); }

Routine FrontLine::InitRoutine() {
    // Obstacles and start areas register as their objects start; a frame later they all have.
    co_await NextFrame{};
    ILocationsService* locations = Services::Locations();
    // Stands in when there is no locations service, so the materials below can be read without a
    // further check; static, so the reference stays valid for the routine.
    static const LocationSettings noSettings;
    const LocationSettings& settings = locations != nullptr ? locations->GetCurrentLocationSettings() : noSettings;
    std::vector<Ref<FrontUnit>> towers;
    // Bonus levels take their towers from the serialized list instead of the battle sequence. They
    // get a player area only, and its null fill material leaves just the contour line drawn.
    if (Managers::LevelsManager::IsBonusLevel()) {
        for (const Ref<FrontUnit>& tower : _defaultFrontTowers) {
            if (tower.Get() != nullptr) towers.push_back(tower);
        }
        _drawAreas.push_back(
            std::make_unique<FrontLineDrawArea>(ArmyType::Player, nullptr, Config().BonusLineMaterial.Get()));
    } else {
        CollectSequenceTowers(towers);
        _drawAreas.push_back(std::make_unique<FrontLineDrawArea>(ArmyType::Player, settings.UserFrontMaterial.Get(),
                                                                 settings.UserLineMaterial.Get()));
        _drawAreas.push_back(std::make_unique<FrontLineDrawArea>(ArmyType::Enemy, settings.EnemyFrontMaterial.Get(),
                                                                 settings.EnemyLineMaterial.Get()));
    }
    Setup(towers);
    // An empty grid leaves the front line uninitialised: the frame hooks do nothing and later
    // tower registrations are ignored.
    _inited = !_frontLineGrid.empty();
}

void FrontLine::CollectSequenceTowers(std::vector<Ref<FrontUnit>>& towers) const {
    IBattleSequence* sequence = Vantu::BattleSequence::Instance();
    if (sequence == nullptr) return;
    for (const ArmyType side : {ArmyType::Player, ArmyType::Enemy}) {
        for (Entities::Tower* tower : sequence->GetTowersByArmy(side)) {
            FrontUnit* unit = FrontUnitOf(tower);
            // FrontUnitOf gives null both for a null tower and for one without the component; only
            // the second is worth a warning, the first is skipped silently.
            if (unit != nullptr) {
                towers.emplace_back(unit);
            } else if (tower != nullptr) {
                Debug::LogWarning("FrontLine: the tower \"" + tower->gameObject()->name() +
                                  "\" has no FrontUnit and holds no territory");
            }
        }
    }
}

void FrontLine::Setup(const std::vector<Ref<FrontUnit>>& frontTowers) {
    // The grid comes first because towers and start areas are both placed onto its points.
    BuildGrid();
    for (const Ref<FrontUnit>& tower : frontTowers) {
        FrontUnit* unit = tower.Get();
        if (unit == nullptr) continue;
        PlaceTower(*unit, true);
        // A tower given twice is still listed once, so its death removes it with a single entry.
        if (!Listed(_frontTowers, unit)) _frontTowers.push_back(tower);
    }
    for (const auto& [side, polygons] : _areaInitPolygons) {
        for (const Ref<FrontLinePolygon>& polygon : polygons) {
            if (polygon.Get() != nullptr) PlaceArea(side, *polygon);
        }
    }
}

void FrontLine::SetupForTests(const std::vector<FrontUnit*>& towers, const std::vector<ArmyType>& drawAreaSides) {
    for (const ArmyType side : drawAreaSides) {
        // With null materials the areas accept cells but build no geometry.
        _drawAreas.push_back(std::make_unique<FrontLineDrawArea>(side, nullptr, nullptr));
    }
    std::vector<Ref<FrontUnit>> refs(towers.begin(), towers.end());
    Setup(refs);
    _inited = !_frontLineGrid.empty();
}

void FrontLine::OnMortalEntityArmyRegistered(Entities::MortalEntity* entity) {
    if (entity == nullptr) return;
    // On journey levels only the player's entities join the front; one that cannot tell its army
    // is turned away as well.
    if (Managers::LevelsManager::IsJourneyLevel()) {
        ArmyType side = ArmyType::Neutral;
        if (!entity->TryGetArmyType(side) || side != ArmyType::Player) return;
    }
    FrontUnit* unit = FrontUnitOf(entity);
    if (unit == nullptr) return;
    if (IsTower(*entity)) {
        // A captured tower registers again under its new army: it keeps the points it was given.
        if (!_inited || Listed(_frontTowers, unit)) return;
        PlaceTower(*unit, true);
        _frontTowers.emplace_back(unit);
        return;
    }
    // Mobile units need no grid to be listed, so they are accepted before initialisation too. A
    // repeated registration changes nothing.
    if (!Listed(_frontUnits, unit)) _frontUnits.emplace_back(unit);
}

void FrontLine::OnMortalEntityDied(Entities::MortalEntity* entity) {
    FrontUnit* unit = FrontUnitOf(entity);
    // This also covers a null entity, which makes the dereference below valid.
    if (unit == nullptr) return;
    const auto same = [unit](const Ref<FrontUnit>& listed) { return listed.Get() == unit; };
    if (!IsTower(*entity)) {
        std::erase_if(_frontUnits, same);
        return;
    }
    // A tower that was never listed had no points placed through this list, so there is nothing to
    // take back.
    if (!_inited || !Listed(_frontTowers, unit)) return;
    ClearTowerMarking(*unit);
    // Once the entry is gone, the same unit would be placed afresh if it registered again.
    std::erase_if(_frontTowers, same);
}

void FrontLine::OnVictory() { WarmArea(ArmyType::Player); }

// A defeat is the enemy's win, so it is the enemy's territory that warms up.
void FrontLine::OnDefeat() { WarmArea(ArmyType::Enemy); }

// The pointers are non-owning: the front line keeps the areas, and callers must not delete them.
std::vector<FrontLineDrawArea*> FrontLine::DrawAreas() const {
    std::vector<FrontLineDrawArea*> areas;
    for (const auto& area : _drawAreas) areas.push_back(area.get());
    return areas;
}

Transform* FrontLine::GameCameraTarget() { return _cameraTargetPosition.Get(); }

}  // namespace Vantu::Frontline
