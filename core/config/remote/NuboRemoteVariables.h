#pragma once
#include "core/config/remote/RemoteVariables.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class IPublisherSdk;

namespace Vantu::Remote {

/// The remote values as the publisher SDK's game-configuration record holds
/// them. Numbers are read anew at each call; a JSON record is read once, at
/// its first request, and kept for the run (also when the SDK had not sent
/// it yet: the config asset's record then serves the whole run).
class NuboRemoteVariables : public RemoteVariables {
public:
    NuboRemoteVariables();
    ~NuboRemoteVariables() override;

    int GetIntValue(RemoteIntValue type, int defaultValue) override;
    float GetFloatValue(RemoteFloatValue type, float defaultValue) override;
    using RemoteVariables::GetJsonValue;
    /// Throws the JSON reader's error when the SDK's text does not read as
    /// the record; nothing is kept then, so the next request tries again.
    RemoteJson* GetJsonValue(std::type_index type) override;

private:
    /// Keyed by record class; a null value is a request that found nothing.
    std::map<std::type_index, RemoteJson*> _cachedJsons;
    /// The records read from the SDK's texts.
    std::vector<std::unique_ptr<RemoteJson>> _parsed;
};

}  // namespace Vantu::Remote
