#include "app/DebugMode.h"

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/util/Debug.h"

#include <exception>
#include <typeindex>
#include <typeinfo>

namespace Vantu::App {

void UseGameConfigDebugMode(bool forced) {
    if (forced) {
        if (auto* plain = Configs::Get<::GameConfig>(std::type_index(typeid(::GameConfig)))) plain->IsDebug = true;
    }
    Debug::SetDebugModeSource([forced] {
        if (forced) return true;
        // A data folder without the remote registries cannot hand out configs;
        // a log call must not throw for it.
        try {
            const auto* config = Configs::Get<::GameConfig>();
            return config != nullptr && config->IsDebug;
        } catch (const std::exception&) {
            return false;
        }
    });
}

}  // namespace Vantu::App
