#pragma once
#include <engine/core/Behaviour.h>

/// Alpha and interaction for a whole subtree.
///
/// Effective values combine every enabled group from an object up to the
/// first group with ignoreParentGroups (that one included): alphas multiply,
/// interactable and blocksRaycasts hold only when every such group allows it.
/// Groups on inactive objects or disabled groups take no part.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return _alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    /// The product of the alphas above (and on) `object`; 1 without groups.
    static float EffectiveAlpha(const GameObject* object);
    static bool EffectiveInteractable(const GameObject* object);
    static bool EffectiveBlocksRaycasts(const GameObject* object);

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "CanvasGroup"; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};
