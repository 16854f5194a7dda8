#pragma once
#include "battle/bots/DrawPositions.h"
#include "battle/bots/SpawnSettings.h"
#include "battle/bots/UnitsDrawerSettings.h"
#include "core/types/EntityTypes.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Delegate.h>
#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldMacros.h>

#include <memory>
#include <vector>

namespace Vantu::Entities {
class MortalEntity;
}  // namespace Vantu::Entities

namespace Vantu {

class DrawTrail;

enum class SpawnCallbackType { UnitsNotSpawned = 0, SomeUnitsSpawned = 1, AllUnitsSpawned = 2 };
enum class SpawnBreakReason { None = 0, NotEnoughEnergy = 1, NoSpace = 2 };

/// What one draw of a wave came to.
struct SpawnCallback {
    SpawnCallbackType CallbackType = SpawnCallbackType::UnitsNotSpawned;
    SpawnBreakReason BreakReason = SpawnBreakReason::None;
    int NotSpawnedUnitsCount = 0;
};

/// A side's hand, on a scene object whose children are its draw points.
/// Given a wave it finds places through its draw positions, pays the energy
/// for what it will draw at once, then makes the units appear one after
/// another along the lines of positions, over frames, with a trail in the
/// side's colour moving from unit to unit as if a player drew them. Bot
/// brains and spawn buildings own one each and wait for `InSpawnSequence`
/// to turn false before drawing again.
class UnitsDrawer : public Behaviour {
public:
    /// The distance from the centre at which a drawer without points places its units.
    static constexpr float DRAW_RADIUS = DrawPositions::CENTER_RADIUS;
    /// Past this many affordable units the count is not looked at further.
    static constexpr int MAX_COUNTED_UNITS = 99;
    /// How far, in x and z, a unit of a journey level strays from its position.
    static constexpr float JOURNEY_POSITION_SPREAD = 0.2f;

    /// Keeps the side and the strategy, hands the strategy the draw points
    /// under the drawer's object (in their scene order), then the drawer's
    /// settings. Without points the strategy draws around the drawer.
    void Init(ArmyType armyType, std::shared_ptr<DrawPositions> drawPositions);
    /// Draws what the points have room for and, with `useEnergy`, what the
    /// side can pay for; it then pays for exactly the units it will draw,
    /// before any appears, and starts drawing them. Nothing drawn:
    /// UnitsNotSpawned with NotEnoughEnergy. A drawer still drawing, or not
    /// active, draws nothing.
    virtual SpawnCallback TryDrawWave(const WaveSettings& wave, bool useEnergy);
    /// True while a wave is being drawn.
    bool InSpawnSequence() const { return _inSpawnSequence; }
    /// Stops the drawing; the units made and the energy paid stay.
    void Break();

    /// Whether the side's energy pays for max(unitsCount, 1) units of the type.
    bool HasEnergy(MortalEntityType unitType, int unitsCount) const;
    /// How many units of the type the side can pay for; 100 from 99 on.
    int GetUnitsCountByEnergy(MortalEntityType unitType) const;
    /// The number of positions over all lines.
    static int GetPointsCount(const std::vector<DrawerPointsData>& lines);

    /// The front-line table of the scene; null when it names none.
    const UnitsDrawerSettings* Settings() const { return _settings.Get(); }
    DrawPositions* Positions() const { return _drawPositions.get(); }
    ArmyType GetArmyType() const { return _armyType; }
    /// The trail of the line being drawn, or null.
    DrawTrail* CurrentTrail() const;

    /// Told of every unit the drawer creates.
    Delegate<Entities::MortalEntity*> OnMortalEntityCreated;

    VANTU_DECLARE_FIELDS()

protected:
    /// A unit of the side at `position`, its spawn effect, then OnMortalEntityCreated.
    Entities::MortalEntity* CreateEntity(MortalEntityType unitType, const Vector3& position);
    /// The same, marked standalone before it wakes.
    Entities::MortalEntity* CreateStandaloneEntity(MortalEntityType unitType, const Vector3& position);
    void PlaySpawnParticles(Entities::MortalEntity* entity);
    void TryShowUnitLevelBadge(Entities::MortalEntity* entity);

    std::shared_ptr<DrawPositions> _drawPositions;
    ArmyType _armyType = ArmyType::Neutral;

private:
    Routine DrawWaveCoroutine(MortalEntityType unitType, std::vector<DrawerPointsData> lines, bool useEnergy,
                              int maxSpawn, int sequence);
    Entities::MortalEntity* Create(MortalEntityType unitType, const Vector3& position, bool standalone);
    float EnergyCost(MortalEntityType unitType) const;
    /// A random stray on journey levels, none elsewhere.
    static Vector3 PositionOffset();
    /// A random wait between two units, or after a line; none without a game config.
    static float RandomDelay(bool afterLine);
    void ShowTrailAt(const Vector3& position);
    void DropTrail();
    void EndSequence(int sequence);

    AssetRef<UnitsDrawerSettings> _settings;
    RoutineHandle _drawWaveCoroutine;
    bool _inSpawnSequence = false;
    /// Counts the drawings started, so an ended drawing never clears a newer one's flag.
    int _sequence = 0;
    Ref<DrawTrail> _drawTrail;
    /// The trail's use when taken: a trail that went back may serve someone else.
    int _drawTrailUse = 0;
    bool _trailMissingTold = false;
};

}  // namespace Vantu
