/*
 * Reads level settings from the remote variables through callbacks given to WithRemoteVariables,
 * leaving the caller's values in place when nothing usable is found.
 */
#include "battle/flow/RemoteLevelValues.h"

#include "core/app/Services.h"
#include "core/config/remote/IRemoteService.h"
#include "core/config/remote/LevelOverrides.h"
#include "core/config/remote/NuboRemoteVariables.h"
#include "core/config/remote/RemoteVariables.h"
#include "core/config/remote/WithRemoteVariables.h"
#include "core/types/BotSettings.h"
#include "core/util/Debug.h"

#include <exception>
#include <string>

namespace Vantu {

using Remote::WithRemoteVariables;

int RemoteLevelValues::DefaultLevelDuration(int fallback) {
    // Starts as the fallback, so the result is defined even if the callback is not run. The
    // callback writes this local by reference and so must finish before the method returns.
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
            // A failed read ends here, so the exception does not reach the level set-up and the
            // settings stay unchanged.
            Debug::LogError(std::string("LevelOverrides: ") + error.what());
            return;
        }
        if (overrides == nullptr) return;
        for (const auto& data : overrides->LevelOverrideDatas) {
            if (data.Level != level) continue;
            // Only these two fields are taken over. With entries for levels 5, 7 and 7, level 7
            // uses the second entry and the return skips the third.
            settings.BotLogicType = data.BotSettings.BotLogicType;
            settings.ActivationTimer = data.BotSettings.ActivationTimer;
            return;
        }
    });
}

}  // namespace Vantu
