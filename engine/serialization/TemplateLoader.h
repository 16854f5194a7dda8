#pragma once
#include <string>

#include <engine/serialization/JsonValue.h>

class GameObject;

/// Makes object templates: a resource file whose root is an OBJECT becomes a
/// dormant tree outside every scene, with typed components on which no hook
/// runs. Reference paths in the file are relative to its root ("" is the
/// root itself). Resources calls it and caches the result.
class TemplateLoader {
public:
    /// The dormant root, or null with every fault (file and object path) in `error`;
    /// nothing of a faulty template is kept.
    static GameObject* Load(const JsonValue& root, const std::string& resourcePath, const std::string& fileLabel,
                            const std::string& defaultName, std::string& error);
};
