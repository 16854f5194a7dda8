#pragma once
#include "core/config/Config.h"
#include "core/config/remote/RemoteConfigVersion.h"

#include <engine/core/TypeSlot.h>

#include <cstddef>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

/// The one way code reaches a config asset. Each class's asset lives in the
/// resources under the class's registered (simple) name and is loaded once;
/// before handing out an ordinary config, the remote-version registry is
/// asked whether the active remote config version replaces it.
///
/// A replacement chosen after start-up shows at the next Get<T>(), so code
/// that needs the version in force asks where it needs the value.
namespace Vantu::Configs {

namespace Detail {
/// Whether a config is of class T or derives from it.
using IsInstanceFn = bool (*)(const Config*);
template <class T> bool IsInstanceOf(const Config* config) { return dynamic_cast<const T*>(config) != nullptr; }

/// The plain asset of `type`, loaded once and cached (misses included).
Config* GetPlain(std::type_index type);
/// The active version's replacement for `type`, or null. Throws when the
/// RemoteVersionConfigs asset is missing.
Config* GetRemote(std::type_index type, IsInstanceFn isInstance);
/// Puts `config` into the cache under `type`.
void SetPlain(std::type_index type, Config* config);

/// Forgets every class's remembered answer of Get<T>(): a config was set,
/// the chosen remote version changed or the version's configs were read.
void AnswersChanged();
/// The family of the remembered answers' slots (one per config class).
struct AnswerSlots;
/// Gives the answer remembered in `slot` when it still holds: nothing it came
/// from changed since (a not-ready service is warned about as the full look-up does).
bool TryRemembered(std::size_t slot, void*& answer);
/// Remembers the answer of a full look-up, with what it depended on: the
/// remote registry's state for `type` when `consultedRemote`.
void Remember(std::size_t slot, void* answer, std::type_index type, bool consultedRemote);
}  // namespace Detail

/// The plain asset of class `type` given as a T (null when there is none or
/// it is not a T). The first call per class loads it; later calls are a look-up.
template <class T> T* Get(std::type_index type) {
    return dynamic_cast<T*>(Detail::GetPlain(type));
}

/// The config of class T in force now: the active remote version's asset
/// when it lists one that is a T, else the plain asset. The remote-version
/// registries themselves are never replaced.
/// Asked many times a frame by battle code, so the answer is remembered per
/// class until something it came from changes.
template <class T> T* Get() {
    static_assert(std::is_base_of_v<Config, T>, "Configs::Get<T> takes a config class");
    const std::size_t slot = TypeSlot<Detail::AnswerSlots, T>();
    void* remembered = nullptr;
    if (Detail::TryRemembered(slot, remembered)) return static_cast<T*>(remembered);
    const std::type_index type(typeid(T));
    constexpr bool consultsRemote = !std::is_base_of_v<Remote::RemoteConfigVersion, T>;
    T* answer = nullptr;
    if constexpr (consultsRemote) {
        if (Config* remote = Detail::GetRemote(type, &Detail::IsInstanceOf<T>)) answer = static_cast<T*>(remote);
    }
    if (answer == nullptr) answer = Get<T>(type);
    Detail::Remember(slot, answer, type, consultsRemote);
    return answer;
}

/// Replaces the cached plain asset of class T (the caller keeps ownership;
/// the object must outlive its use). Get<T>() still prefers a remote replacement.
template <class T> void Set(T* newConfig) {
    Detail::SetPlain(std::type_index(typeid(T)), newConfig);
}

}  // namespace Vantu::Configs
