#pragma once
#include "entities/framework/MortalEntityPart.h"

#include <engine/core/Ref.h>
#include <engine/render/MaterialPropertyBlock.h>
#include <engine/serialization/FieldMacros.h>

#include <memory>

class Renderer;

namespace Vantu::Entities {

class EntityTimer;

/// The life time of a summoned entity: a countdown restarted at every new
/// use; when it runs out the nearest living tower of another side strikes
/// the entity down (and is credited with it). A life that has no such tower
/// at its end goes on. The renderer on the part's object shows the time
/// left: its "_Progress" runs from 1 down to 0, tinted in the side's hit
/// colour.
class EntityLifeTimer : public MortalEntityPart {
public:
    /// The damage of the closing blow: enough for anything.
    static constexpr float END_DAMAGE = 100000000.0f;
    /// The material properties the countdown sprite reads.
    static constexpr const char* PROGRESS_PROPERTY = "_Progress";
    static constexpr const char* COLOR_PROPERTY = "_Color";

    /// Seconds of one life, set on the template.
    float LifeTime = 0.0f;

    /// Makes the countdown on the host, stopped, and notes the sprite's alpha.
    void Init(MortalEntity* mortalEntity) override;
    /// A full life for the new use, the sprite in the side's colour.
    void OnReset() override;
    void OnEntityDied() override;
    /// A life of LifeTime × `multiplier`, from its start.
    void MultiplyLifetimer(float multiplier);
    /// Time left over the life's time: 1 at the start, 0 at the end.
    float GetTimerProgress() const;
    EntityTimer* Timer() const { return _lifeTimer.get(); }

    VANTU_DECLARE_FIELDS()

protected:
    void Update() override;

private:
    void OnLifeTimeEnded();
    void TintSprite();

    std::shared_ptr<EntityTimer> _lifeTimer;
    Ref<::Renderer> _renderer;
    MaterialPropertyBlock _mpBlock;
    float _startSpriteAlpha = 1.0f;
};

}  // namespace Vantu::Entities
