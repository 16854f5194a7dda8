/*
 * Builds one template tree inside a template build scope and answers its root only if no fault was
 * collected.
 */
#include <engine/serialization/TemplateLoader.h>

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/serialization/ObjectBuilder.h>
#include <engine/serialization/TypeRegistry.h>

GameObject* TemplateLoader::Load(const JsonValue& root, const std::string& resourcePath, const std::string& fileLabel,
                                 const std::string& defaultName, std::string& error) {
    RegisterEngineTypes();
    ObjectBuilder builder(fileLabel, ObjectBuilder::Scope::Template);
    GameObject* made = nullptr;
    {
        World::BuildScope build(World::TemplateBuild);
        made = builder.Build(root, nullptr, defaultName);
        if (made != nullptr) builder.AddRoot(made);
        // The result can be ignored because errors() is checked below. It has to run after
        // AddRoot, since template paths are searched from that root.
        builder.Finish();
    }
    if (builder.errors().empty() && made != nullptr) return made;
    // Dormant objects: destroying them runs no hook.
    if (made != nullptr) Object::DestroyImmediate(made);
    // The fallback text ensures that a null result comes with a message.
    error = builder.errors().empty() ? fileLabel + ": the template could not be made" : builder.ErrorText();
    return nullptr;
}
