#pragma once
#include "core/config/remote/RemoteVariables.h"

namespace Vantu::Remote {

/// The values the publisher SDK's game-configuration record holds until the
/// SDK fills it.
class DefaultRemoteVariables : public RemoteVariables {
public:
    int GetIntValue(RemoteIntValue type, int defaultValue) override;
    float GetFloatValue(RemoteFloatValue type, float defaultValue) override;
};

}  // namespace Vantu::Remote
