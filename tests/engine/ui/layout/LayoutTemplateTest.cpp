/*
 * Runs a layout from a JSON template to placed rectangles, joining resource loading, instantiation
 * and the layout phase. The fixture writes the template into a temporary data root; the test loads
 * it, checks the enum values it parsed, instantiates it under a canvas and steps the world once.
 * The places are then those of a column that holds a header and a grid and fits its own height to
 * both.
 */
#include "LayoutTestSupport.h"

#include <engine/loop/World.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/UITypes.h>
#include <engine/ui/layout/GridLayoutGroup.h>

#include <filesystem>
#include <fstream>

namespace {

class LayoutTemplates : public LayoutTest {
protected:
    void SetUp() override {
        // The base is set up first. Types are registered before any template is loaded, since the
        // JSON refers to components by name.
        LayoutTest::SetUp();
        RegisterEngineUITypes();
        _root = std::filesystem::path(testing::TempDir()) / "layout-templates";
        std::filesystem::create_directories(_root / "resources" / "UI");
        Resources::SetDataRoot(_root.string());
    }
    // The path is relative to the resources folder, and its directory must exist; SetUp makes UI.
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // Load reads it.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(_root / "resources" / file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _root;
};

// Gives null when the path finds nothing or the transform found is not a RectTransform. The
// callers use the result unchecked, so they pass paths that the template defines.
RectTransform* Child(const GameObject* go, const std::string& path) {
    return dynamic_cast<RectTransform*>(go->transform()->Find(path));
}

}  // namespace

TEST_F(LayoutTemplates, ATemplatedListLaysOutWhenInstantiated) {
    Write("UI/List.json", R"({
      "name": "List",
      "components": [
        {"type": "RectTransform", "sizeDelta": [600, 100], "pivot": [0.5, 1]},
        {"type": "VerticalLayoutGroup", "padding": {"left": 10, "right": 10, "top": 20, "bottom": 20},
         "spacing": 5, "childAlignment": "UpperCenter", "childForceExpandHeight": false},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}
      ],
      "children": [
        {"name": "Header", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "preferredHeight": 60}]},
        {"name": "Cards", "components": [
          {"type": "RectTransform"},
          {"type": "GridLayoutGroup", "cellSize": [100, 150], "spacing": [10, 10], "startCorner": 1,
           "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "UpperCenter"}],
         "children": [
          {"name": "A", "components": [{"type": "RectTransform"}]},
          {"name": "B", "components": [{"type": "RectTransform"}]},
          {"name": "C", "components": [{"type": "RectTransform"}]},
          {"name": "D", "components": [{"type": "RectTransform"}]}
         ]}
      ]
    })");
    GameObject* listTemplate = Resources::Load<GameObject>("UI/List");
    ASSERT_NE(listTemplate, nullptr);
    auto* grid = Child(listTemplate, "Cards")->gameObject()->GetComponent<GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    // The template gives this corner as the number 1 and the constraint as a name; both spellings
    // must arrive as enum values.
    EXPECT_EQ(grid->startCorner(), GridLayoutGroup::Corner::UpperRight);
    EXPECT_EQ(grid->constraint(), GridLayoutGroup::Constraint::FixedColumnCount);

    GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* list = Instantiate(listTemplate, canvas->transform());
    World::Step();

    // 20 + header 60 + 5 + two rows of cards (150 + 10 + 150) + 20.
    EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(list->transform())->rect().height, 415);
    EXPECT_EQ(PlacedInParent(Child(list, "Header")), (Placed{10, 20, 580, 60}));
    // Across, 600 less 10 of padding on either side leaves 580; down, 20 + 60 + 5 = 85.
    EXPECT_EQ(PlacedInParent(Child(list, "Cards")), (Placed{10, 85, 580, 310}));
    // A block of 320 centred in 580, filled from the upper-right corner.
    EXPECT_EQ(PlacedInParent(Child(list, "Cards/A")), (Placed{350, 0, 100, 150}));
    // The block starts at (580 - 320) / 2 = 130, so the columns are at 130, 240 and 350, and the
    // third card from the right takes the first of them. D opens the second row at the right
    // again, 150 + 10 down.
    EXPECT_EQ(PlacedInParent(Child(list, "Cards/C")), (Placed{130, 0, 100, 150}));
    EXPECT_EQ(PlacedInParent(Child(list, "Cards/D")), (Placed{350, 160, 100, 150}));
}
