#include "battle/flow/RemoteLevelValues.h"

#include "core/app/Services.h"
#include "core/config/remote/IRemoteService.h"
#include "core/config/remote/LevelOverrides.h"
#include "core/config/remote/NuboRemoteVariables.h"
#include "core/config/remote/RemoteVariables.h"
#include "core/types/BotSettings.h"
#include "core/util/Debug.h"

#include <exception>
#include <string>

namespace Vantu {

namespace {

/// Runs `read` on the reader in force; a reader made for the call when
/// neither the remote service nor a test has one (what it reads must not
/// outlive the call then).
template <class Read> void WithRemoteVariables(const Read& read) {
    if (IRemoteService* remote = Services::Remote()) {
        if (Remote::RemoteVariables* variables = remote->RemoteVariables()) {
            read(*variables);
            return;
        }
    }
    if (Remote::RemoteVariables* provided = Services::RemoteVariables()) {
        read(*provided);
        return;
    }
    Remote::NuboRemoteVariables sdkValues;
    read(sdkValues);
}

}  // namespace

int RemoteLevelValues::DefaultLevelDuration(int fallback) {
    int duration = fallback;
    WithRemoteVariables([&duration, fallback](Remote::RemoteVariables& variables) {
        duration = variables.GetIntValue(Remote::RemoteVariables::RemoteIntValue::DefaultLevelDuration, fallback);
    });
    return duration;
}

void RemoteLevelValues::ApplyLevelOverride(int level, BotSettings& settings) {
    WithRemoteVariables([level, &settings](Remote::RemoteVariables& variables) {
        const Remote::LevelOverrides* overrides = nullptr;
        try {
            overrides = variables.GetJsonValue<Remote::LevelOverrides>();
        } catch (const std::exception& error) {
            Debug::LogError(std::string("LevelOverrides: ") + error.what());
            return;
        }
        if (overrides == nullptr) return;
        for (const auto& data : overrides->LevelOverrideDatas) {
            if (data.Level != level) continue;
            settings.BotLogicType = data.BotSettings.BotLogicType;
            settings.ActivationTimer = data.BotSettings.ActivationTimer;
            return;
        }
    });
}

}  // namespace Vantu
