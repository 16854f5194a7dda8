#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class Transform;

/// Moves its object under another transform when the object is created,
/// keeping its place in the world: for templates whose parts must live
/// elsewhere in the hierarchy at run time.
class ParentChanger : public Behaviour {
public:
    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "ParentChanger"; }

protected:
    void Awake() override;

private:
    Ref<Transform> _parent;
};
