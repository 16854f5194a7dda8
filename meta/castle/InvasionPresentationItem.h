#pragma once
#include "core/entity/Entity.h"
#include "core/storage/InvasionsStorage.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <string>

class Animation;
class ParticleSystem;
class SpriteRenderer;

namespace Vantu::Entities {

/// One raider standing by the menu castle: the raid it shows and the
/// raider's avatar. Our clips keep time only, so the raider poses itself
/// from its default clip: it grows in from nothing with a small overshoot.
class InvasionPresentationItem : public Entity {
public:
    /// Stores the raid, shows the raider's avatar and, when `animated`,
    /// plays the object's default clip (else it stands at once).
    void Init(const Managers::InvasionData& invasionData, bool animated);
    /// The raider leaves: its object is deactivated.
    void Revenged();
    const Managers::InvasionData& GetInvasionData() const { return _invasionData; }
    /// The explosion, when the template has one; a clip event may call it.
    void PlayEffect();

    /// The avatar sprite shown ("" without a sprite renderer).
    const std::string& AvatarSpritePath() const;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "InvasionPresentationItem"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Pose();

    Ref<::SpriteRenderer> _avatarSprite;
    Ref<::ParticleSystem> _explosionEffect;
    Managers::InvasionData _invasionData;
    Ref<::Animation> _animation;
    float _baseScale = 1.0f;
};

}  // namespace Vantu::Entities
