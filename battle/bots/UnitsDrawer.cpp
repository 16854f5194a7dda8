/*
 * Turns a requested wave into units that appear over several frames. TryDrawWave settles count,
 * places and price in one call, then hands the lines to DrawWaveCoroutine, which makes the units
 * through Create and moves the trail along with them. Init has to come first, since without a
 * position strategy each draw is refused. _inSpawnSequence keeps a second wave out while one is
 * running, and _sequence ties that flag to the drawing that set it.
 */
#include "battle/bots/UnitsDrawer.h"

#include "battle/drawing/DrawTrail.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/managers/DrawEnergyManager.h"
#include "core/managers/LevelsManager.h"
#include "core/services/pools/IPoolService.h"
#include "core/util/Debug.h"
#include "entities/bars/UnitLevelBadge.h"
#include "entities/framework/CharacterManager.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Waits.h>
#include <engine/math/Random.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <exception>

namespace Vantu {

// Only the front-line table comes from the scene data; the side, the strategy and the drawing
// state are set at run time.
VANTU_DEFINE_FIELDS(UnitsDrawer, Behaviour, _settings)

void UnitsDrawer::Init(ArmyType armyType, std::shared_ptr<DrawPositions> drawPositions) {
    _armyType = armyType;
    _drawPositions = std::move(drawPositions);
    // A null strategy leaves the drawer with a side only: energy questions still work, but
    // TryDrawWave refuses.
    if (_drawPositions == nullptr) return;
    // Without points the drawer draws around itself.
    _drawPositions->Center = transform()->position();
    _drawPositions->Init(GetComponentsInChildren<UnitsDrawerPointBase>(), armyType);
    _drawPositions->SetFrontSettings(Settings());
}

void UnitsDrawer::Break() {
    // The flag is cleared here without relying on when the stopped routine's frame is destroyed.
    // If that happens after a new wave has started, EndSequence sees an older number and leaves
    // the flag alone.
    StopRoutine(_drawWaveCoroutine);
    _inSpawnSequence = false;
    DropTrail();
}

float UnitsDrawer::EnergyCost(MortalEntityType unitType) const {
    // The price comes from the same kind of creation data, for the same side, that Create builds
    // the unit from.
    return Managers::CharacterManager::MortalEntityCreateData(_armyType, unitType).Stats.EnergyCost;
}

bool UnitsDrawer::HasEnergy(MortalEntityType unitType, int unitsCount) const {
    // A count of zero or less is priced as one unit, so a true answer means at least one can be
    // paid for.
    return Managers::DrawEnergyManager::GetCurrentEnergy(_armyType) >=
           EnergyCost(unitType) * static_cast<float>(std::max(unitsCount, 1));
}

int UnitsDrawer::GetUnitsCountByEnergy(MortalEntityType unitType) const {
    // Tries rising counts until one is too dear. With 10 energy and a cost of 3, n = 4 needs 12
    // and fails, so the answer is 3. A unit that costs nothing never fails and ends at 100.
    for (int n = 1; n <= MAX_COUNTED_UNITS; ++n) {
        if (!HasEnergy(unitType, n)) return n - 1;
    }
    return MAX_COUNTED_UNITS + 1;
}

int UnitsDrawer::GetPointsCount(const std::vector<DrawerPointsData>& lines) {
    int count = 0;
    for (const DrawerPointsData& line : lines) count += static_cast<int>(line.Positions.size());
    return count;
}

SpawnCallback UnitsDrawer::TryDrawWave(const WaveSettings& wave, bool useEnergy) {
    // This is the answer of each early return below: nothing spawned, the whole wave left over,
    // and NotEnoughEnergy even when the drawer was busy or found no room.
    SpawnCallback callback;
    callback.BreakReason = SpawnBreakReason::NotEnoughEnergy;
    callback.NotSpawnedUnitsCount = wave.UnitsCount;
    // The busy check also protects _drawWaveCoroutine: a second start would overwrite the handle,
    // and Break could no longer stop the first drawing.
    if (_inSpawnSequence || _drawPositions == nullptr || wave.UnitsCount <= 0) return callback;
    // The drawing runs on this object: an inactive drawer could not finish what it was paid for.
    if (!gameObject()->activeInHierarchy()) return callback;

    // A drawer that does not pay (a spawn building, a brain drawing for free)
    // is not held back by its side's purse.
    const int affordable = useEnergy ? GetUnitsCountByEnergy(wave.UnitType) : wave.UnitsCount;
    if (affordable == 0) return callback;
    std::vector<DrawerPointsData> lines;
    // Places are sought only for units that can be paid for, so a poor side asks for a smaller
    // wave.
    const WaveSettings asked(wave.UnitType, std::min(affordable, wave.UnitsCount));
    if (!_drawPositions->TryGetUnitsPositions(asked, lines)) return callback;

    int maxSpawn = GetPointsCount(lines);
    callback.BreakReason = SpawnBreakReason::None;
    if (maxSpawn < wave.UnitsCount) callback.BreakReason = SpawnBreakReason::NoSpace;
    // Wave of 5, energy for 3, 3 places found: NoSpace is set first, then replaced by
    // NotEnoughEnergy; 3 are paid for and 2 reported as not spawned. With energy for 8 and 4
    // places, NoSpace stays, 4 are paid for and 1 is left over.
    if (useEnergy) {
        // Short energy is reported over short space: it is what the caller can wait for.
        if (affordable < wave.UnitsCount) callback.BreakReason = SpawnBreakReason::NotEnoughEnergy;
        maxSpawn = std::min(affordable, maxSpawn);
        Managers::DrawEnergyManager::RemoveEnergy(_armyType, EnergyCost(wave.UnitType) * static_cast<float>(maxSpawn));
    }
    maxSpawn = std::min(maxSpawn, wave.UnitsCount);
    callback.NotSpawnedUnitsCount = wave.UnitsCount - maxSpawn;

    // The lines are moved into the routine and are empty from here on, so their points have to be
    // counted before this. The handle is kept for Break.
    _drawWaveCoroutine =
        StartRoutine(DrawWaveCoroutine(wave.UnitType, std::move(lines), useEnergy, maxSpawn, ++_sequence));

    if (maxSpawn < wave.UnitsCount) {
        callback.CallbackType = SpawnCallbackType::SomeUnitsSpawned;
    } else {
        callback.CallbackType = SpawnCallbackType::AllUnitsSpawned;
        callback.BreakReason = SpawnBreakReason::None;
    }
    return callback;
}

void UnitsDrawer::EndSequence(int sequence) {
    // An older drawing that ends late carries a smaller number and changes nothing.
    if (sequence == _sequence) _inSpawnSequence = false;
}

Routine UnitsDrawer::DrawWaveCoroutine(MortalEntityType unitType, std::vector<DrawerPointsData> lines,
                                       bool useEnergy, int maxSpawn, int sequence) {
    // However the drawing ends (done, stopped, or a unit that failed to
    // come), the drawer is free again; a newer drawing keeps its own flag.
    struct SequenceEnd {
        UnitsDrawer* drawer;
        int sequence;
        ~SequenceEnd() { drawer->EndSequence(sequence); }
    };
    const SequenceEnd end{this, sequence};
    _inSpawnSequence = true;
    int spawned = 0;
    Ref<Entities::MortalEntity> last;
    for (const DrawerPointsData& line : lines) {
        for (const Vector3& position : line.Positions) {
            // Checked before each unit, so this exit is taken only when there are more positions
            // than units. With two lines of 3 and maxSpawn 4, the fifth position ends the drawing;
            // with exactly as many positions as units, the loops run out and the flag stays set
            // through the last pauses.
            if (spawned >= maxSpawn) {
                _inSpawnSequence = false;
                TryShowUnitLevelBadge(last.Get());
                DropTrail();
                co_return;
            }
            Entities::MortalEntity* unit = CreateEntity(unitType, position + PositionOffset());
            last = unit;
            // A unit that came back null counts too, so maxSpawn limits the attempts and a failed
            // one is not retried at the next position.
            ++spawned;
            // The trail gets the plain position, without the journey stray, and is shown only for
            // draws that are paid for.
            if (useEnergy) ShowTrailAt(position);
            if (UnitsDrawerPointBase* link = line.PositionLink.Get(); link != nullptr && unit != nullptr) {
                link->LinkEntity(unit);
            }
            const float delay = RandomDelay(false);
            co_await WaitForSeconds{delay};
        }
        // The badge goes to the last unit of the line, and the trail is dropped before the pause,
        // so the next line takes a fresh one.
        TryShowUnitLevelBadge(last.Get());
        DropTrail();
        const float lineDelay = RandomDelay(true);
        co_await WaitForSeconds{lineDelay};
    }
    _inSpawnSequence = false;
}

float UnitsDrawer::RandomDelay(bool afterLine) {
    // A missing config falls back to the delays a default-built GameConfig holds.
    static const GameConfig DEFAULTS;
    const GameConfig* config = Configs::Get<GameConfig>();
    if (config == nullptr) config = &DEFAULTS;
    const Vector2 range = afterLine ? config->NextLineSpawnBotDelayMinMax : config->SpawnBotsDelayMinMax;
    return Random::Range(range.x, range.y);
}

Vector3 UnitsDrawer::PositionOffset() {
    if (!Managers::LevelsManager::IsJourneyLevel()) return Vector3{};
    // Only x and z are used, so the unit keeps its height: a stray of (0.5, 0.8, -0.3) moves it by
    // (0.1, 0, -0.06).
    const Vector3 stray = Random::insideUnitSphere();
    return Vector3{stray.x * JOURNEY_POSITION_SPREAD, 0.0f, stray.z * JOURNEY_POSITION_SPREAD};
}

Entities::MortalEntity* UnitsDrawer::CreateEntity(MortalEntityType unitType, const Vector3& position) {
    return Create(unitType, position, false);
}

Entities::MortalEntity* UnitsDrawer::CreateStandaloneEntity(MortalEntityType unitType, const Vector3& position) {
    return Create(unitType, position, true);
}

Entities::MortalEntity* UnitsDrawer::Create(MortalEntityType unitType, const Vector3& position, bool standalone) {
    const Managers::CharacterManager::MortalEntityCreateData data(_armyType, unitType);
    // Placed (and marked) before activation, so the unit wakes as what it is, where it stands.
    Entities::MortalEntity* unit = Managers::CharacterManager::CreateMortalEntity(
        data, [position, standalone](Entities::MortalEntity* made) {
            made->transform()->SetPosition(position);
            if (standalone) made->ForceSetIsStandalone();
        });
    // Listeners of OnMortalEntityCreated are never handed null, and they hear of a unit only once
    // it is placed and marked.
    if (unit == nullptr) return nullptr;
    PlaySpawnParticles(unit);
    OnMortalEntityCreated.Invoke(unit);
    return unit;
}

void UnitsDrawer::PlaySpawnParticles(Entities::MortalEntity* entity) {
    if (entity != nullptr) entity->PlaySpawnParticles();
}

void UnitsDrawer::TryShowUnitLevelBadge(Entities::MortalEntity* entity) {
    Entities::Bars::UnitLevelBadge::ShowFor(entity);
}

// --- Trail --------------------------------------------------------------------

DrawTrail* UnitsDrawer::CurrentTrail() const {
    DrawTrail* trail = _drawTrail.Get();
    // A pooled trail outlives its use here, so a live pointer is not enough: a different use count
    // means it has been handed out again, and an inactive object means it has finished.
    if (trail == nullptr || trail->UseCount() != _drawTrailUse || !trail->gameObject()->activeSelf()) return nullptr;
    return trail;
}

void UnitsDrawer::ShowTrailAt(const Vector3& position) {
    // The first unit of a line takes a trail from the pool; later ones find it current and only
    // move it.
    if (CurrentTrail() == nullptr) {
        IPoolService* pools = Services::Pools();
        if (pools == nullptr) return;
        DrawTrail* trail = nullptr;
        try {
            trail = pools->TakeElement<DrawTrail>(
                [position](DrawTrail* taken) { taken->transform()->SetPosition(position); });
        } catch (const std::exception& e) {
            // The trail only shows the drawing; the units come without it.
            if (!_trailMissingTold) Debug::LogWarning(std::string("Units drawer without a draw trail: ") + e.what());
            _trailMissingTold = true;
        }
        if (trail == nullptr) return;
        // Coloured once taken: taking it resets its look to the template's.
        if (const Entities::ArmyController* army = Entities::ArmyExtensions::GetArmyController(_armyType)) {
            trail->ApplyColor(army->GetArmyDrawSettings());
        }
        // Pointer and use count are stored together because CurrentTrail compares them; a stale
        // count would make the new trail look like someone else's.
        _drawTrail = trail;
        _drawTrailUse = trail->UseCount();
    }
    if (DrawTrail* trail = CurrentTrail()) trail->SetPosition(position);
}

void UnitsDrawer::DropTrail() {
    // Stopped only while it is still this drawer's, otherwise another user's trail would be cut
    // off. The reference is cleared either way.
    if (DrawTrail* trail = CurrentTrail()) trail->Stop();
    _drawTrail.Reset();
}

}  // namespace Vantu
