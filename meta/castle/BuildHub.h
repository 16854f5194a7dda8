#pragma once
#include "core/entity/Entity.h"
#include "meta/castle/BuildPart.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <functional>
#include <string>
#include <vector>

class Animation;
class Material;
class SpriteRenderer;
class Text;
class Transform;

namespace Vantu {
struct LocationSettings;
}
namespace Vantu::Entities {
class InvasionPresentationsContainer;
class ShieldPresentationsContainer;
}

namespace Vantu::BuildingMeta {


/// The root of a location's castle template: the castle's build parts in
/// build order with their weights, its name and build percentage, the
/// background that fades in and out, and the fill of every part that a
/// castle progress implies.
class BuildHub : public Entity {
public:
    static constexpr const char* ANIMATION_BACK_IN = "bg_main_menu_in";
    static constexpr const char* ANIMATION_BACK_OUT = "bg_main_menu_out";

    struct BuildPartWeight {
        Ref<BuildingMeta::BuildPart> BuildPart;
        float Weight = 0.0f;

        /// The part's bricks in the current castle.
        int Cost() const;
        /// `Weight` over the current castle's weight sum.
        float GetNormalizedWeight() const;

        VANTU_RECORD(BuildPart, Weight)
    };

    using Resolver = std::function<const BuildHub*(const LocationSettings&)>;
    using PartCallback = std::function<void(BuildingMeta::BuildPart&)>;

    /// The background of this location, put on the menu's background sphere.
    AssetRef<Material> BackgroundMaterial;
    /// The parts in build order.
    std::vector<BuildPartWeight> BuildParts;

    /// The hub of a location's castle template (its `Castle` object's root
    /// component); null when it has none.
    static const BuildHub* OfLocation(const LocationSettings& settings);
    /// Replaces how a location's template is found; an empty resolver
    /// restores the default (the location's `Castle` template).
    static void SetResolver(Resolver resolver);

    /// The location name reads "{castle number}. {castle name}".
    void Init(int castleNumber);
    /// Shows castle progress `progression` (0..1) on the parts, the
    /// percentage and, with `showTargetBar`, the building panel's bubble.
    /// `onDestroyPart` (may be empty) hears of each part switched off.
    void UpdateProgressionInMenu(float progression, bool showTargetBar, const PartCallback& onDestroyPart = {});
    void UpdateProgressText(float value01);
    void ClearProgressText();
    /// The last part `progression` has started, or the first part when none
    /// has; null without parts.
    const BuildPartWeight* GetLastActiveBuildPartWeight(float progression) const;
    /// Shows or hides the background and the location texts; callers run it.
    Routine SetBackgroundActive(bool active, bool animated);
    void PlayBackAnimation(bool playIn);
    void SetActive(bool active);
    /// Fire on the part under construction while the castle is damaged.
    void UpdatePartsInvasionParticles();
    /// Seconds an animated background fade takes.
    static constexpr float BACKGROUND_FADE_TIME = 0.4f;

    /// Builds the castle from `current` to `next` progress (both 0..1),
    /// ending with `next` shown. Each finished part's bricks go into the
    /// castle before its stars are paid, so a quit after them neither pays
    /// the stars again nor loses the bricks; the caller spends the rest.
    Routine StartBuild(float current, float next);
    /// Bricks the last build run put into the castle as its parts finished.
    int BricksSpentInBuild() const { return _bricksSpentInBuild; }
    /// Builds part `currentPartId` from fill `startProgressUnclamped` to
    /// `endProgressUnclamped` (the part's own scale, either may lie outside 0..1)
    /// with the bricks flying from the player's finger.
    Routine StartBuildPart(int currentPartId, float startProgressUnclamped, float endProgressUnclamped);

    /// The raiders and the shields among the hub's children (inactive ones
    /// included), looked up once and kept; null when the template has none.
    Entities::InvasionPresentationsContainer* GetInvasionPresentationsContainer();
    Entities::ShieldPresentationsContainer* GetShieldPresentationsContainer();

    Transform* CastleParent() const { return _castleParent.Get(); }
    const std::string& GetCastleNameId() const { return _castleNameId; }
    const std::string& DefaultName() const { return _defaultName; }
    /// The percentage text as shown ("" when cleared).
    const std::string& ProgressText() const;
    /// The location name as shown.
    const std::string& LocationName() const;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "BuildHub"; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetBackgroundAlpha(float spriteAlpha, float textsShare);
    /// Puts the building panel's bubble on `part` with the bricks it still needs.
    static void ShowTargetBubble(const BuildPartWeight& part, float value);

    Ref<::SpriteRenderer> _backGroundSprite;
    std::vector<Ref<::Text>> _locationTexts;
    Ref<::Text> _locationName;
    Ref<::Animation> _backAnimation;
    Ref<::Text> _progressText;
    Ref<Transform> _castleParent;
    Ref<Transform> _backgroundParent;
    std::string _castleNameId;

    Ref<Entities::InvasionPresentationsContainer> _invasionsContainer;
    Ref<Entities::ShieldPresentationsContainer> _shieldsContainer;
    bool _containersFound = false;

    std::vector<float> _defaultLocationTextsAlpha;
    std::string _defaultName;
    float _previousProgress = 0.0f;
    float _nextProgress = 0.0f;
    int _currentBricksCount = 0;
    int _bricksSpentInBuild = 0;
};

}  // namespace Vantu::BuildingMeta
