#pragma once
// Objects written as template text in a test, loaded as the game loads its
// templates and copied into the world.
#include <engine/core/GameObject.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>

#include <gtest/gtest.h>

#include <string>


namespace TestSupport {

/// The component T of a copy of the object tree written as template text;
/// null (and a test failure) when the text does not load.
template <class T>
T* FromTemplateText(const std::string& text, const std::string& name) {
    const auto json = JsonValue::Parse(text);
    EXPECT_TRUE(json.has_value()) << text;
    if (!json.has_value()) return nullptr;
    std::string error;
    GameObject* original = TemplateLoader::Load(*json, "Test/" + name, name + ".json", name, error);
    EXPECT_NE(original, nullptr) << error;
    return original != nullptr ? Instantiate(original)->GetComponent<T>() : nullptr;
}

}  // namespace TestSupport
