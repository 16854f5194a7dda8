#pragma once
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Remote {

/// One entry of a remote-version registry: the remote config version that
/// selects it. Shipped entries have a Version of at least 1, so the SDK's
/// "no value" (0) selects none.
struct RemoteVersion {
    int Version = 0;
};

}  // namespace Vantu::Remote
