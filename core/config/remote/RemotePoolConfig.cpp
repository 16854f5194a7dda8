/*
 * Finds a pool template for the active version by loading its listed paths in order until one has
 * the requested class.
 */
#include "core/config/remote/RemotePoolConfig.h"

#include "core/config/remote/RemoteConfigsUtil.h"

#include <engine/core/GameObject.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/TypeRegistry.h>

#include <typeinfo>

namespace Vantu::Remote {

bool RemotePoolConfig::TryGetRemotePoolable(std::type_index type, Pool::Poolable*& poolable) {
    poolable = nullptr;
    const PoolVersion* entry = TryGetRemoteVersion(PoolVersions);
    if (entry == nullptr) return false;
    for (const std::string& path : entry->Poolables) {
        Pool::Poolable* candidate = Resources::Load<Pool::Poolable>(path);
        // The null test must come first, because typeid on a dereferenced null pointer throws. On
        // an object it gives the run-time class, which is what makes the match exact.
        if (candidate == nullptr || std::type_index(typeid(*candidate)) != type) continue;
        poolable = candidate;
        RemoteConfigsUtil::RemoteLog("Poolable " + TypeRegistry::NameOf(type) + "(" + candidate->gameObject()->name() +
                                     ") loaded!");
        return true;
    }
    return false;
}

}  // namespace Vantu::Remote
