#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

class GameObject;

namespace Vantu::Entities {

/// Breaks a model apart when its entity dies and puts it back for the
/// entity's next use: the intact pieces and the debris take turns being shown.
///
/// Only the pieces' visibility changes: the debris is not flung yet.
// STAND-IN: breakable objects
class ObjectDestruction : public Behaviour {
public:
    /// Hides the intact model, shows the debris.
    void Destroy();
    /// Shows the intact model, hides the debris.
    void ResetObject();
    bool IsDestroyed() const { return _isDestroyed; }

    VANTU_DECLARE_FIELDS()

private:
    void Show(bool destroyed);

    std::vector<Ref<GameObject>> _original;
    std::vector<Ref<GameObject>> _destroyed;
    bool _isDestroyed = false;
};

}  // namespace Vantu::Entities
