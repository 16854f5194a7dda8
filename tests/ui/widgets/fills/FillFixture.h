#pragma once
// The widget world with the shared widgets registered, and a way to build a
// fill tree from a template written into the test's data folder.

#include "ui/framework/layout/LayoutComponentTypes.h"
#include "ui/widgets/WidgetTypes.h"

#include "tests/ui/framework/buttons/WidgetFixture.h"

#include <engine/core/GameObject.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>

#include <string>

namespace Vantu::Testing {

class FillFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        UI::RegisterLayoutComponentTypes();
        UI::RegisterWidgetTypes();
    }

    /// A live copy, under the canvas, of the template `json`.
    GameObject* Make(const std::string& json) {
        const std::string path = "Fills/Test" + std::to_string(++_made);
        WriteResource(path, json);
        GameObject* original = Resources::Load<GameObject>(path);
        EXPECT_NE(original, nullptr) << json;
        return original != nullptr ? Instantiate(original, canvas->transform()) : nullptr;
    }

    template <class T>
    static T* Find(GameObject* root, const std::string& path) {
        Transform* found = root->transform()->Find(path);
        return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
    }

private:
    int _made = 0;
};

}  // namespace Vantu::Testing
