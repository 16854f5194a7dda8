/*
 * Answers remote number requests from fixed start values, without contacting any service. Integers
 * come from a table and floats from a switch; the caller's fallback is used only for a key that
 * neither of them knows.
 */
#include "core/config/remote/DefaultRemoteVariables.h"

#include <array>
#include <utility>

namespace Vantu::Remote {

namespace {
constexpr std::array INITIAL_INTS{
    std::pair{RemoteVariables::RemoteIntValue::InterstitialPlace, 0},
    std::pair{RemoteVariables::RemoteIntValue::ConfigVersion, 0},
    std::pair{RemoteVariables::RemoteIntValue::NoAdsOfferLevel, 9},
    std::pair{RemoteVariables::RemoteIntValue::FirstInterLevel, 8},
    std::pair{RemoteVariables::RemoteIntValue::RateUsLevel, 10},
    std::pair{RemoteVariables::RemoteIntValue::DefaultLevelDuration, 0},
    std::pair{RemoteVariables::RemoteIntValue::SmartSelection, 0},
    std::pair{RemoteVariables::RemoteIntValue::UpdateNeeded, 0},
};
}  // namespace

int DefaultRemoteVariables::GetIntValue(RemoteIntValue type, int defaultValue) {
    for (const auto& [key, value] : INITIAL_INTS) {
        // A listed key ignores the fallback, even when its value is 0: NoAdsOfferLevel answers 9
        // whatever the caller passes, and ConfigVersion answers 0.
        if (key == type) return value;
    }
    return defaultValue;
}

float DefaultRemoteVariables::GetFloatValue(RemoteFloatValue type, float defaultValue) {
    // All three multipliers start at 1; an unknown key answers the caller's fallback.
    switch (type) {
        case RemoteFloatValue::AllPricesMultiplier:
        case RemoteFloatValue::CardsInCardPacksMultiplier:
        case RemoteFloatValue::BricksByCastleMultiplier:
            return 1.0f;
    }
    // Stands after the switch because there is no default case.
    return defaultValue;
}

}  // namespace Vantu::Remote
