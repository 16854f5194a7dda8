#pragma once
// A part of an entity's look drawn in its side's colour: the colour of the
// side's unit material (blue, red or grey, authored once in the army
// materials) times a shade, so a shield or a bow can be a darker or lighter
// tone of the body and still tell the side.

#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/serialization/FieldVisitor.h>

class Renderer;

namespace Vantu::Entities {

class MortalEntity;

/// Sets the `_Color` of its object's renderer through the renderer's
/// property block whenever the entity above it joins a side, and when it
/// is enabled (a pooled copy may have been given its side while inactive).
/// Nothing runs per frame.
class ArmyColoredRenderer : public Behaviour {
public:
    // No per-frame hook: a battle holds hundreds of these.
    ArmyColoredRenderer() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }
    static constexpr const char* COLOR_PROPERTY = "_Color";

    /// Takes the new shade at once when the entity already has a side.
    void SetShade(const Color& shade);

    VANTU_FIELDS(Behaviour, _shade)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnArmyRegistered(MortalEntity* entity);
    void Apply();
    MortalEntity* Entity();

    /// Multiplies the side's colour, alpha included (below 1 the part is see-through).
    Color _shade = Color::white();
    Ref<MortalEntity> _entity;
    // The colour last set, so a repeated registration on the same side sets nothing.
    Color _applied = Color::white();
    bool _hasApplied = false;
};

}  // namespace Vantu::Entities
