#pragma once
#include "core/util/SceneComponentTypes.h"

#include "tests/support/TempDataRoot.h"
#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

/// A fresh world with the scene components registered and a data folder of
/// the test's own, so a test can write a small template (fields and
/// references as the scenes give them) and spawn a copy of it.
class SceneComponentsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterEngineTypes();
        RegisterSceneComponentTypes();
        _data = std::make_unique<TestSupport::TempDataRoot>("vantu-scene-components");
    }
    void TearDown() override {
        WorldTest::TearDown();
        _data.reset();
    }

    /// Writes the template under "Test/<name>" and instantiates it (active
    /// unless the template says otherwise); fails the test when it does not load.
    GameObject* Spawn(const std::string& name, const std::string& json) {
        _data->WriteResource("Test/" + name, json);
        GameObject* source = Resources::Load<GameObject>("Test/" + name);
        EXPECT_NE(source, nullptr) << "template " << name << " did not load";
        return source != nullptr ? Instantiate(source) : nullptr;
    }

    TestSupport::TempDataRoot& data() { return *_data; }

private:
    std::unique_ptr<TestSupport::TempDataRoot> _data;
};
