#pragma once
#include "core/config/remote/RemoteConfigVersion.h"
#include "core/services/pools/Pool.h"

#include <string>
#include <typeindex>
#include <vector>

namespace Vantu::Remote {

/// The registry of pooled object templates that replace the plain ones in a
/// remote config version. The pool service asks it for each pool's class.
class RemotePoolConfig : public RemoteConfigVersion {
public:
    struct PoolVersion : RemoteVersion {
        /// Template resource paths ("Poolable/Knight"), loaded when asked for.
        std::vector<std::string> Poolables;
        VANTU_RECORD(Version, Poolables)
    };

    std::vector<PoolVersion> PoolVersions;

    /// The first template of the active version whose poolable is exactly of
    /// class `type` (a derived class does not count). `poolable` is the
    /// template root's Pool::Poolable; null with false when there is none.
    bool TryGetRemotePoolable(std::type_index type, Pool::Poolable*& poolable);

    VANTU_FIELDS(RemoteConfigVersion, PoolVersions)

protected:
    void ForceUpdate() override {}
};

}  // namespace Vantu::Remote
