#pragma once
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Remote {

/// The base of the records the remote configuration may send as JSON texts;
/// each has a default held in a config asset. Polymorphic so that the remote
/// reader can keep and read them by class.
class RemoteJson : public PolymorphicRecord {
public:
    ~RemoteJson() override = default;
};

}  // namespace Vantu::Remote
