/*
 * Writes small JSON and PNG files into a temporary data root, loads them by asset path and checks
 * the objects, rectangles and meshes that come out. Every load depends on the fixture having
 * registered the UI types and pointed Resources at that root first. A test writes its files, then
 * loads them by path without the extension, so "UI/Panel.json" is asked for as "UI/Panel".
 * Templates are instantiated under a root canvas, because stretched anchors need a parent
 * rectangle of known size.
 */
#include <engine/ui/UITypes.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <engine/core/LogCapture.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Image.h>
#include <engine/ui/RawImage.h>
#include <engine/ui/Text.h>

#include "tests/engine/ui/UIVisualsSupport.h"
#include "tests/support/WorldTest.h"

using namespace UIVisuals;

namespace {

class UITemplates : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterEngineUITypes();
        // The folder has a fixed name and is not emptied between tests, so files stay until a
        // write with the same name replaces them.
        root = std::filesystem::path(testing::TempDir()) / "ui-templates";
        std::filesystem::create_directories(root / "resources" / "UI");
        Resources::SetDataRoot(root.string());
    }
    void Write(const std::string& file, const std::string& text) {
        // Binary mode keeps PNG bytes such as 0x0A unchanged on every platform. The temporary
        // stream closes at the end of the statement, so the file is complete before a load. Only
        // the UI subfolder is created in SetUp.
        std::ofstream(root / "resources" / file, std::ios::binary) << text;
    }
    std::filesystem::path root;
};

}  // namespace

TEST_F(UITemplates, ATemplateWithRectTransformsAndAnImageLoadsAndLaysOut) {
    Write("UI/Frame.json", R"({"$class": "Sprite", "rect": {"width": 64, "height": 32}, "border": [8, 8, 8, 8]})");
    // The bar's anchors and pivot are its parent's top-left corner, the cap's are the top-right.
    // With the bar ending at (330, 1890), the 20 x 20 cap therefore covers x 310 to 330 and y 1870
    // to 1890.
    Write("UI/Panel.json", R"({
      "name": "Panel",
      "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]}],
      "children": [
        {"name": "Bar", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
           "anchoredPosition": [10, -10], "sizeDelta": [300, 40]},
          {"type": "Image", "sprite": "UI/Frame", "imageType": "Filled", "fillMethod": "Horizontal",
           "fillAmount": 0.5, "color": "#FF000080"}
        ], "children": [
          {"name": "Cap", "components": [
            {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [20, 20]}
          ]}
        ]},
        {"name": "Label", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 50]},
          {"type": "Text", "text": "<b>Hi</b>", "fontSize": 30, "alignment": "MiddleCenter"}
        ]},
        {"name": "Picture", "components": [
          {"type": "RectTransform"},
          {"type": "RawImage", "texture": "UI/Frame", "uvRect": {"x": 0.5, "width": 0.5}}
        ]}
      ]
    })");
    GameObject* panelTemplate = Resources::Load<GameObject>("UI/Panel");
    ASSERT_NE(panelTemplate, nullptr);

    Canvas* canvas = MakeRootCanvas();
    GameObject* panel = Instantiate(panelTemplate, canvas->transform());
    auto* bar = panel->transform()->Find("Bar")->gameObject()->GetComponent<Image>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->sprite(), nullptr);
    EXPECT_EQ(bar->sprite()->border(), Vector4(8, 8, 8, 8));
    EXPECT_EQ(bar->type(), Image::Type::Filled);
    // The last byte of "#FF000080" is alpha: 0x80 is 128, giving 128 / 255.
    EXPECT_FLOAT_EQ(bar->color().a, 128.0f / 255.0f);

    // The panel fills the 1080 x 1920 canvas less 20 on each side; the bar
    // hangs from its top-left corner, the label stretches along its bottom.
    ExpectRectNear(RectOf(panel)->worldRect(), Rect::MinMaxRect(20, 20, 1060, 1900));
    // The panel's top-left corner is (20, 1900). Moving by (10, -10) gives (30, 1890), and the 300
    // x 40 size runs right and down from there.
    ExpectRectNear(bar->rectTransform()->worldRect(), Rect::MinMaxRect(30, 1850, 330, 1890));
    // A fill of 0.5 cuts the 300 wide bar to 150, so the mesh is smaller than the rectangle, which
    // keeps its full size.
    EXPECT_NEAR(bar->mesh().TriangleArea(), 150.0f * 40.0f, 1e-2f);
    // Without an anchored position an element sits on its anchors, whatever
    // its parent's pivot.
    ExpectRectNear(RectOf(panel->transform()->Find("Bar/Cap")->gameObject())->worldRect(),
                   Rect::MinMaxRect(310, 1870, 330, 1890));
    auto* label = panel->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    // The default pivot centres the 50 high label on the panel's bottom edge at y = 20, hence -5
    // to 45.
    ExpectRectNear(label->rectTransform()->worldRect(), Rect::MinMaxRect(20, -5, 1060, 45));
    EXPECT_EQ(label->strippedText(), "Hi");
    EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);

    // A raw image named by a sprite's path draws that sprite's image.
    auto* picture = panel->transform()->Find("Picture")->gameObject()->GetComponent<RawImage>();
    ASSERT_NE(picture->texture(), nullptr);
    EXPECT_EQ(picture->texture()->width(), 64);
    // The template gives only x and width; y and height keep their defaults of 0 and 1.
    ExpectRectNear(picture->uvRect(), Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(picture->mesh().GetVertex(0).uv0, Vector2(0.5f, 0));
}

TEST_F(UITemplates, BareImagesLoadAsSpritesOfTheirSize) {
    // A PNG signature and IHDR chunk for a 48 x 20 image is all the loader reads.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0,    0,   0,   48,  0,    0,    0,    20,   8, 2, 0, 0,  0};
    // The length is passed explicitly because the data holds zero bytes; a plain C string would
    // end after the 8 signature bytes.
    Write("UI/Coin.png", std::string(reinterpret_cast<const char*>(png), sizeof(png)));
    Write("UI/Broken.png", "not an image");

    Sprite* coin = Resources::Load<Sprite>("UI/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->size(), Vector2(48, 20));
    EXPECT_EQ(coin->texture()->width(), 48);

    LogCapture logs;
    Sprite* broken = Resources::Load<Sprite>("UI/Broken");
    // An unreadable image still yields a sprite, with a fallback size of 100 x 100 and a log
    // message, so callers do not get null.
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->size(), Vector2(100, 100));
    EXPECT_TRUE(logs.Contains("cannot read the image size"));
}
