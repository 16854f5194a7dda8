#pragma once
#include "core/config/Config.h"

#include <engine/resources/AssetRef.h>

#include <vector>

namespace Vantu::Remote {

/// A list of remotable configs kept as an asset type; nothing reads it.
class RemoteConfig : public Configs::Config {
public:
    std::vector<AssetRef<Configs::RemotableConfig>> RemoteConfigs;
    VANTU_FIELDS(Configs::Config, RemoteConfigs)
};

/// A remotable config without fields, kept as an asset type; nothing reads it.
class MiscRemoteConfig : public Configs::RemotableConfig {};

}  // namespace Vantu::Remote
