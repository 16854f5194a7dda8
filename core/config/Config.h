#pragma once
#include <engine/resources/ScriptableObject.h>

namespace Vantu::Configs {

/// The base of every config class: a data asset found by its class's own
/// name (data/resources/<ClassName>.json) and handed out by `Configs::Get`.
/// It has no fields of its own.
class Config : public ScriptableObject {
public:
    ~Config() override = default;
};

/// The element type of the remote config list; nothing reads it.
class RemotableConfig : public Config {
public:
    ~RemotableConfig() override = default;
};

}  // namespace Vantu::Configs
