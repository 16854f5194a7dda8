#pragma once
#include "core/entity/Entity.h"
#include "core/services/haptics/HapticData.h"
#include "meta/castle/BuildHub.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/AnimationCurve.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

class Animation;
class FieldVisitor;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Transform;

namespace Vantu {
struct LocationSettings;
}
namespace Vantu::Entities {
class BuildParticles;
}

namespace Vantu::BuildingMeta {

/// The menu scene's castle. Each time it is enabled it lets pending popups
/// finish, places the current and the next castle, and then builds the
/// castle with the bricks in the wallet, idles, or, with fewer than zero
/// bricks, takes the castle down by that many. A finished castle unlocks a
/// unit, shows the league and avatar popups, starts the next castle and
/// moves the menu on to the next location.
class BuildingSequence : public Entity {
public:
    /// The least target of a build, so that even a tiny first spend shows.
    static constexpr float MIN_NEXT_PROGRESSION = 0.005f;

    /// The sequence of the loaded menu; null when there is none.
    static BuildingSequence* Instance();
    /// Bricks are flowing in a build run; cleared at the start and at each
    /// end of the sequence.
    static bool IsInBuildingProcess();
    static void SetIsInBuildingProcess(bool inProcess);
    /// The finger's last screen point while bricks flow.
    static Vector3 BuildingProcessHoldPosition();
    static void SetBuildingProcessHoldPosition(Vector3 position);

    /// A tick of the build's haptic for build time `value01`, at most one per
    /// the haptic's tick delay of real time.
    void PlayBuildHaptic(float value01);
    /// The finish effect, moved to `position`, played from its start.
    void PlayCompleteParticles(Vector3 position);

    /// Part fill over build time, both 0..1.
    AnimationCurve BuildFillCurve;
    /// Scale of the part's meshes over build time.
    AnimationCurve BuildScaleCurve;
    HapticData BuildHapticData;
    /// Follows the finger while bricks flow.
    Ref<::ParticleSystem> HoldParticles;
    /// Launches the flying bricks.
    Ref<Entities::BuildParticles> BuildParticles;

    /// The whole menu sequence; started each time the object is enabled.
    Routine ApplySkin();
    /// Lowers the shown progress to the target, then applies the loss to
    /// the castle. A `fixedCount` of 0 stands for the bricks in the wallet.
    Routine DecreaseSequence(float delay, int fixedCount);
    /// After a raid has taken its bricks out of the castle: lowers the
    /// shown progress to the castle's saved progress, lights the fire on the
    /// part under construction and runs the interstitial check. Raids of one
    /// batch share the shown progress; each of their runs ends on its own.
    Routine InvasionDecreaseSequence();
    /// Sets the shown and the target progress. A `fixedCount` of 0 stands
    /// for the bricks in the wallet.
    void InitProgression(int fixedCount);
    /// Shows the current progress on the current hub, if there is one.
    void UpdateProgression();
    /// Places copies of the current and the next location's castles.
    void SetupHubs();
    /// A new copy of the location's castle showing castle number
    /// `castleNum`; null when the location has no castle template.
    BuildHub* CreateBuildHub(const LocationSettings& data, int castleNum);
    /// Starts the next castle's save.
    void CurrentCastleCompleted();
    /// Activates or deactivates the background sphere and both castle
    /// parents, each only when it is set.
    void SetObjectsActive(bool active);

    /// The hub the menu looks at: the current one, or the next one after a
    /// location change.
    BuildHub* GetActiveCastle() const { return _activeCastle.Get(); }
    BuildHub* CurrentHub() const { return _currentHub.Get(); }
    BuildHub* NextHub() const { return _nextHub.Get(); }
    float CurrentProgression() const { return _currentProgression; }
    float NextProgression() const { return _nextProgression; }

    /// Debug override: every visit shows and builds from `StartDebugProgress`
    /// to `EndDebugProgress` instead of the saved progress.
    bool DebugFullBuild = true;
    float StartDebugProgress = 0.0f;
    float EndDebugProgress = 1.0f;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "BuildingSequence"; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine Build();
    Routine UnlockUnit(int castleIndex);
    Routine ShowLeaguePopups();
    Routine ShowNewAvatarPopup();
    Routine ChangeLocation();
    void DestroyHubs();
    void PlaceHub(BuildHub* hub, Transform* parent);
    void ShowBackground(const BuildHub* hub);
    void ShowDecrease(float& particleTimer);
    /// Lowers the shown progress to the target at the decrease speed.
    Routine LowerToTarget();

    std::vector<Ref<::Animation>> _completeAnimations;
    float _backOutDelay = 3.0f;
    float _uiCompleteDelay = 1.0f;
    Ref<::Animation> _idleAnimation;
    Ref<::MeshRenderer> _backSphere;
    Ref<Transform> _currentCastleParent;
    Ref<Transform> _nextCastleParent;
    Ref<::ParticleSystem> _buildFinishParticles;
    float _lastHapticTickTime = 0.0f;

    float _currentProgression = 0.0f;
    float _nextProgression = 0.0f;
    Ref<BuildHub> _currentHub;
    Ref<BuildHub> _nextHub;
    Ref<BuildHub> _activeCastle;
    // Where the parents stand in the scene; a location change swaps them.
    Vector3 _currentParentHome;
    Vector3 _nextParentHome;
};

}  // namespace Vantu::BuildingMeta
