#pragma once
// A screen-space canvas (1080 x 1920, scale 1, world = screen pixels) and
// elements placed by their rectangle from the parent's lower-left corner.
#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/serialization/JsonRecord.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/events/EventSystem.h>
#include <engine/ui/events/GraphicRaycaster.h>

#include <gtest/gtest.h>

#include <string>

namespace Vantu::Testing {

class LayoutFixture : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Application::SetIsPlaying(true);
        GameObject* root = GameObject::Create<RectTransform>("Canvas");
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<GraphicRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    static RectTransform* Rect(GameObject* object) { return static_cast<RectTransform*>(object->transform()); }

    /// An element anchored and pivoted at its parent's lower-left corner;
    /// inactive when asked, to add and configure components before they wake.
    GameObject* MakeElement(const std::string& name, ::Rect rect, Transform* parent = nullptr, bool active = true) {
        GameObject* go = GameObject::Create<RectTransform>(name, parent != nullptr ? parent : canvas->transform());
        if (!active) go->SetActive(false);
        RectTransform* rt = Rect(go);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(rect.size());
        rt->SetAnchoredPosition(rect.position());
        return go;
    }

    /// Sets a component's serialized fields as a template would (others keep their values).
    static void ReadFields(Component& component, const std::string& json) {
        std::string error;
        EXPECT_TRUE(ReadRecordJson(json, [&component](FieldVisitor& v) { component.VisitFields(v); }, &error)) << error;
    }

    Canvas* canvas = nullptr;
};

}  // namespace Vantu::Testing
