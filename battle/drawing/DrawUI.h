#pragma once
#include "battle/drawing/WaveDrawCallback.h"
#include "core/services/tweens/Tween.h"
#include "core/types/EntityTypes.h"
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <memory>

class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
struct RaycastHit;

namespace Vantu {
class DrawTrail;
}  // namespace Vantu

namespace Vantu::Entities {
class MortalEntity;
class SpellEntity;
}  // namespace Vantu::Entities

namespace Vantu::UI {

class SpellCard;
class UIFillBase;
class UnitCard;

/// The battle screen's drawing part: it turns the finger on the battlefield
/// into the selected hand card's units, one every `SpawnOffset` world units
/// along the stroke while the player's energy lasts, with a trail through
/// the spawn points, and reports each stroke as one wave. Short of energy it
/// shows a grey trail, pulses the energy bar and shows the no-energy label
/// at the finger. With a spell card selected it aims the spell under the
/// finger and casts it on release. Every frame it shows the player's energy.
///
/// It follows the input service (pressed and released); a touch that began
/// over the UI is never followed, so it never draws. A stroke cut short (the
/// part hidden, or the input switched off while pressed) ends as a release
/// does: its wave is sent, its trails dropped, nothing more is charged.
class DrawUI : public ScreenPartUI {
public:
    /// Where the last unit of a stroke stood before the stroke's first one.
    static constexpr Vector3 NO_SPAWN_POSITION{0.0f, 9999.0f, 0.0f};

    void Subscribe() override;
    void Unsubscribe() override;
    /// Resets the energy bar: its range, the pulse's scale and flashes, and
    /// shows the energy once.
    void OnShowed() override;

    virtual void OnPressed(Vector2 point);
    virtual void OnReleased(Vector2 point);

    void ResetPrevSpawnPoint() { _prevSpawnPosition = NO_SPAWN_POSITION; }
    /// Creates the selected card's unit for the player at `position` and,
    /// once it exists, charges its energy cost; null (nothing charged) when
    /// no unit could be made.
    Entities::MortalEntity* DrawEntity(Vector3 position);
    /// Whether a unit of the selected card may stand at `position`: a sphere
    /// cast straight down from high above meets the ground before any
    /// obstacle of the unit's kind.
    bool TryDrawEntity(Vector3 position);
    /// A ray from the main camera through the finger.
    bool RaycastFromCamera(RaycastHit& hit, int mask) const;
    static int GetDrawGroundMask();
    /// The ground mask plus the obstacles of the unit's kind (air or ground).
    static int GetDrawEntityMask(MortalEntityType unitType);
    /// Raises the stroke's wave, if it has one, and forgets it.
    void SendDrawCallback();

    // Read by tests and the tutorial.
    DrawTrail* CurrentTrail() const;
    DrawTrail* CurrentGrayTrail() const;
    Vector3 PrevSpawnPosition() const { return _prevSpawnPosition; }
    Entities::SpellEntity* CurrentSpell() const;
    bool IsPulsePlaying() const { return _pulseTween && _pulseTween->IsPlaying(); }
    const Tween* PulseTween() const { return _pulseTween.get(); }
    const Tween* NoEnergyLabelTween() const { return _textTween.get(); }
    bool IsNoEnergyLabelPlaying() const { return _textTween && _textTween->IsPlaying(); }
    Image* GetEnergyImage() const;

    /// World units between units spawned along a stroke.
    float SpawnOffset = 2.0f;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "DrawUI"; }

protected:
    void Update() override;
    void OnDisable() override;

    Ref<UIFillBase> EnergyFill;
    Ref<::RectTransform> FillParent;
    Ref<::RectTransform> NoEnergyContainer;
    Ref<GameObject> OverflowContainer;
    Ref<::Text> OverflowText;
    Ref<::CanvasGroup> NoEnergyCanvasGroup;
    Ref<::CanvasGroup> RedFill;
    Ref<::Image> EnergyImage;

private:
    /// A trail taken for this part. A trail goes back to its pool on its own
    /// once it is left without points (a finger held still), and may then
    /// serve someone else: the use it was taken for tells.
    struct TrailSlot {
        Ref<DrawTrail> trail;
        int use = 0;
        DrawTrail* Get() const;
    };

    /// Follows the input service's presses and releases, once it exists.
    void Listen();
    void UpdateEnergy();
    void UpdateUnitsDraw(UnitCard* card);
    void DrawAlongStroke(UnitCard* card, Vector3 hitPoint, Vector3 drawPosition);
    void ShowNoEnergy(UnitCard* card, Vector3 hitPoint);
    void PlaceAt(MortalEntityType unitType, Vector3 candidate);
    void TryMount(MortalEntityType unitType, const RaycastHit& hit);
    void UpdateSpellsDraw(SpellCard* card);
    Entities::SpellEntity* CreateSpell(MortalEntityType spellType);
    void CastSpell();
    void PlayPulse(UnitCard* card);
    void PlayNoEnergyLabel();
    /// The end of a stroke, by release or cut short.
    void EndStroke();
    void BreakTrail(TrailSlot& slot);
    static TrailSlot TakeTrail(Vector3 position);
    void TryShowUnitLevelBadge(Entities::MortalEntity* entity);
    static float CurrentPlayerEnergy();
    static float EnergyCostOf(MortalEntityType unitType);

    Ref<Entities::SpellEntity> _currentSpell;
    TrailSlot _drawTrail;
    TrailSlot _grayDrawTrail;
    Vector3 _prevSpawnPosition = NO_SPAWN_POSITION;
    TweenPtr _pulseTween;
    TweenPtr _textTween;
    std::unique_ptr<WaveDrawCallback> _waveDrawCallback;
    Ref<Entities::MortalEntity> _lastDrawEntity;
    /// A press is being followed: set by the press, cleared when the stroke ends.
    bool _stroking = false;
    bool _listening = false;
};

}  // namespace Vantu::UI
