// The multiplier bar alone on a canvas: a fan whose needle a test turns by
// hand, or swings with clips authored as curves; a UI controller that shows
// a tip popup.

#include "battle/screens/BattleScreenTypes.h"
#include "battle/screens/finish/MultiplierBarUI.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/util/RectExtensions.h"
#include "screens/stubs/TipsUI.h"

#include "tests/support/UIControllerFake.h"
#include "tests/ui/framework/buttons/WidgetFixture.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>

#include <cmath>
#include <string>
#include <vector>

namespace Vantu::Testing {
namespace {

using UI::MultiplierBarUI;

/// Shows the one tip popup it holds.
class TipsController : public TestSupport::UIControllerFake {
public:
    Ref<UI::TipsUI> tips;
    int shows = 0;

protected:
    UI::PopupUI* ShowPopupByKind(PanelKind kind, std::function<void()> onClosed) override {
        // Any other kind, or a missing tip, returns null and isn't counted, so shows holds only
        // the tips really shown.
        if (kind != PanelKind::Tips || tips.Get() == nullptr) return nullptr;
        ++shows;
        tips.Get()->Show(std::move(onClosed), false);
        return tips.Get();
    }
};

class MultiplierBarUITest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        UI::RegisterBattleScreenTypes();
        // The controller is in place before the bar is created, so it is there whenever the bar
        // asks for a tip.
        Services::Provide<IUIController>(&ui);
        // Both loops swing from 40 to -40 degrees and back; the slowed one has its keys at twice
        // the times, 4 s instead of 2 s. They move the child "Arrow" from the bar's Animation.
        // ArrowClaim is played by the needle's own Animation and scales it to 1.2 and back within
        // 0.2 s.
        WriteResource("Animation/UI/TestArrow", R"({"$class": "AnimatorController", "clips": [
            {"name": "ArrowLoop", "length": 2, "loop": true, "curves": [{"path": "Arrow",
              "property": "localEulerAngles", "keys": [[0, 0, 0, 40], [1, 0, 0, -40], [2, 0, 0, 40]]}]},
            {"name": "ArrowLoopSlowed", "length": 4, "loop": true, "curves": [{"path": "Arrow",
              "property": "localEulerAngles", "keys": [[0, 0, 0, 40], [2, 0, 0, -40], [4, 0, 0, 40]]}]},
            {"name": "ArrowClaim", "length": 0.2, "curves": [{"path": "",
              "property": "localScale", "keys": [[0, 1, 1, 1], [0.1, 1.2, 1.2, 1], [0.2, 1, 1, 1]]}]}],
            "defaultState": "ArrowLoop", "states": [{"name": "ArrowLoop", "clip": "ArrowLoop"}]})");
        WriteResource("UI/TestTips", R"({"name": "Tips", "components": [{"type": "RectTransform"}, {"type": "TipsUI"}]})");
        WriteResource("UI/TestBar", BarTemplate());
        GameObject* tip = Instantiate(Resources::Load<GameObject>("UI/TestTips"), canvas->transform());
        // The tip starts hidden, so finding it shown later proves that the bar asked for it.
        tip->SetActive(false);
        ui.tips = tip->GetComponent<UI::TipsUI>();
        ui.tips.Get()->Init();
        GameObject* object = Instantiate(Resources::Load<GameObject>("UI/TestBar"), canvas->transform());
        object->SetName("Bar");
        bar = object->GetComponent<MultiplierBarUI>();
        GameEvents::OnFinishMultiplierChangeDirection = GameEvents::OnFinishMultiplierChangeDirection +
            Handler<>::Closure(1, [this] { ++reversals; }, "Reversals");
        // One frame passes before the test body, so the bar has been through a first update.
        World::Step();
    }

    /// x2 over -50..-20, x3 over -20..0, x5 over 0..20, x4 over 10..50
    /// (under x5 where they overlap), and a second x3 equal to the first.
    /// Range4's highlight starts half lit, so a touch of it shows.
    static std::string BarTemplate() {
        // Containers and child objects are built in the same loop so that their names agree:
        // container k refers to "Range" k and to the label, highlight and glows below it. Renaming
        // a child means changing its references too.
        std::string containers;
        std::string children;
        for (int k = 0; k < 5; ++k) {
            const std::string range = "Range" + std::to_string(k);
            // Here the comma goes before every entry but the first, as the list ends with the last
            // container. The children each end with a comma instead, because Holder and Arrow
            // follow them.
            containers += std::string(k > 0 ? ", " : "") + R"({"Pivot": {"ref": ")" + range +
                          R"(", "type": "RectTransform"}, "Label": {"ref": ")" + range +
                          R"(/Label", "type": "RectTransform"}, "SourceHighlight": {"ref": ")" + range +
                          R"(/Highlight", "type": "Image"}, "SourceRangeGlow": {"ref": ")" + range +
                          R"(/Glow", "type": "GameObject"}, "SourceLabelGlow": {"ref": ")" + range +
                          R"(/LabelGlow", "type": "GameObject"}, "PivotScale": [0.9, 1],
                          "ColorDeactive": [1, 1, 1, 0]})";
            // The x scale of 0.9 differs from the y scale, so a test can tell whether easing
            // changes the height alone.
            children += R"({"name": ")" + range + R"(", "scale": [0.9, 1, 1], "components": [{"type": "RectTransform"}],
                "children": [{"name": "Label", "components": [{"type": "RectTransform"}]},
                  {"name": "Highlight", "components": [{"type": "RectTransform"},
                    {"type": "Image", "color": [1, 1, 1, )" + (k == 4 ? "0.5" : "0") + R"(]}]},
                  {"name": "Glow", "active": false, "components": [{"type": "RectTransform"}]},
                  {"name": "LabelGlow", "active": false, "components": [{"type": "RectTransform"}]}]},)";
        }
        // Range k and container k are matched by position in their lists, so the two must keep the
        // same order and length.
        return std::string(R"({"name": "Bar", "components": [
              {"type": "RectTransform", "anchoredPosition": [100, -200], "sizeDelta": [800, 400]},
              {"type": "Animation", "playAutomatically": false},
              {"type": "MultiplierBarUI", "_ranges": [
                {"OutputMultiplier": 2, "Color": [1, 0, 0, 1], "_minRange": -50, "_maxRange": -20},
                {"OutputMultiplier": 3, "Color": [0, 1, 0, 1], "_minRange": -20, "_maxRange": 0},
                {"OutputMultiplier": 5, "Color": [0, 0, 1, 1], "_minRange": 0, "_maxRange": 20},
                {"OutputMultiplier": 4, "Color": [1, 1, 0, 1], "_minRange": 10, "_maxRange": 50},
                {"OutputMultiplier": 3, "Color": [0, 1, 0, 1], "_minRange": -20, "_maxRange": 0}],
               "_containers": [)") + containers + R"(],
               "_animBar": {"ref": "", "type": "Animation"}, "_animArrow": {"ref": "Arrow", "type": "Animation"},
               "_holderPoints": {"ref": "Holder", "type": "RectTransform"}, "_clips": "Animation/UI/TestArrow"}],
            "children": [)" + children + R"({"name": "Holder", "components": [
                {"type": "RectTransform", "anchoredPosition": [0, 150]}]},
              {"name": "Arrow", "components": [{"type": "RectTransform", "pivot": [0.5, 0]},
                {"type": "Animation", "playAutomatically": false, "clip": "ArrowClaim"}]}]})";
    }

    void PointNeedle(float angle) { Needle()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, angle)); }
    Transform* Needle() { return bar->transform()->Find("Arrow"); }
    float NeedleRotation() {
        // Euler angles may be read back as 0 to 360, so values above 180 are folded to negative
        // ones: 350 becomes -10.
        const float z = Needle()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    // Reads the object's own flag, not whether its parents are active too.
    bool Shown(const std::string& path) { return bar->transform()->Find(path)->gameObject()->activeSelf(); }
    ::Animation* Swing() { return bar->GetComponent<::Animation>(); }
    ::Image* Highlight(int k) {
        return bar->transform()->Find("Range" + std::to_string(k) + "/Highlight")->gameObject()->GetComponent<::Image>();
    }
    Vector3 Scale(const std::string& path) { return bar->transform()->Find(path)->localScale(); }
    void StepSeconds(float seconds) {
        // Counts frames of 1/60 s and rounds to the nearest: 0.05 s is 3 frames and 0.25 s is 15.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60.0f)); ++frame) World::Step();
    }

    TipsController ui;
    MultiplierBarUI* bar = nullptr;
    int reversals = 0;
};

TEST_F(MultiplierBarUITest, TheNeedleAngleFindsTheFirstRangeHoldingItStrictly) {
    struct Case {
        float needle;
        int range;  // -1: none
        float value;
    };
    // 0 is the limit x3 and x5 share; at 15 both x5 and x4 hold the needle.
    for (const Case& c : {Case{-35.0f, 0, 2.0f}, Case{-10.0f, 1, 3.0f}, Case{0.0f, -1, 0.0f}, Case{5.0f, 2, 5.0f},
                          Case{15.0f, 2, 5.0f}, Case{30.0f, 3, 4.0f}, Case{60.0f, -1, 0.0f}}) {
        SCOPED_TRACE(c.needle);
        // Every case ends with a claim, which stops the swing and may leave glows on; starting
        // again clears that for the next one.
        bar->Play(MultiplierBarUI::ArrowPlayMode::Default);
        // No frame is stepped after this, so the swing clip has no chance to move the needle away
        // from the angle under test.
        PointNeedle(c.needle);
        EXPECT_NEAR(bar->ArrowAngle(), c.needle, 1e-3f);
        // Starting from -1 shows that GetValue really writes its result, even when the result is
        // 0.
        float value = -1.0f;
        ::Color color;
        bar->GetValue(value, color);
        EXPECT_FLOAT_EQ(value, c.value);
        MultiplierBarUI::RangeContainer* container = bar->GetContrainer();
        if (c.range < 0) {
            // Outside every range the colour is fully transparent black, beside a value of 0 and a
            // null container.
            EXPECT_EQ(color, ::Color(0.0f, 0.0f, 0.0f, 0.0f));
            EXPECT_EQ(container, nullptr);
        } else {
            ASSERT_NE(container, nullptr);
            EXPECT_EQ(container->Pivot.Get()->name(), "Range" + std::to_string(c.range));
        }

        // Outside every range the claim pays the first range's multiplier and lights nothing.
        float multiplier = 0.0f;
        bar->Claim(multiplier);
        EXPECT_FLOAT_EQ(multiplier, c.range < 0 ? 2.0f : c.value);
        // All five are checked, so a claim at -10 must light Range1 and leave Range4 dark although
        // both cover that angle. At 15 only Range2 lights, as it comes before Range3 in the list.
        for (int k = 0; k < 5; ++k) {
            const std::string range = "Range" + std::to_string(k);
            EXPECT_EQ(Shown(range + "/Glow"), k == c.range) << range;
            EXPECT_EQ(Shown(range + "/LabelGlow"), k == c.range) << range;
        }
        EXPECT_EQ(bar->GetComponent<::Animation>()->enabled(), false);
    }
}

TEST_F(MultiplierBarUITest, TheHighlightEasesTheCurrentRangeUpAndTheOthersBack) {
    bar->Play(MultiplierBarUI::ArrowPlayMode::Default);
    Swing()->SetEnabled(false);  // the needle stays where the test turns it
    PointNeedle(-10.0f);
    World::Step();
    // One frame of 1/60 s: the scales a fraction 25/60 of the way, the colour 50/60.
    EXPECT_NEAR(Scale("Range1").y, 1.0f + 0.05f * 25.0f / 60.0f, 1e-4f);
    // The label grows from 1 towards 1.4, so after one frame it stands at about 1.167. The pivot
    // heads for 1.05 and has reached about 1.021, while the highlight's alpha is already at about
    // 0.833.
    EXPECT_NEAR(Scale("Range1/Label").x, 1.0f + 0.4f * 25.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(Highlight(1)->color().a, 50.0f / 60.0f, 1e-4f);
    // After a second the remaining distance is far below the tolerance, so the end values can be
    // compared directly.
    StepSeconds(1.0f);
    EXPECT_NEAR(Scale("Range1").x, 0.9f, 1e-4f);  // the authored width stays
    EXPECT_NEAR(Scale("Range1").y, 1.05f, 1e-4f);
    EXPECT_NEAR(Scale("Range1/Label").y, 1.4f, 1e-4f);
    EXPECT_NEAR(Highlight(1)->color().a, 1.0f, 1e-4f);
    EXPECT_NEAR(Highlight(2)->color().a, 0.0f, 1e-4f);
    // Range4 equals range 1: it has no container of its own to light or dim.
    EXPECT_FLOAT_EQ(Highlight(4)->color().a, 0.5f);

    PointNeedle(5.0f);
    // Leaving a range brings its height and label back to 1 and its highlight to transparent,
    // while the new range rises in the same frames.
    StepSeconds(1.0f);
    EXPECT_NEAR(Scale("Range1").y, 1.0f, 1e-4f);
    EXPECT_NEAR(Scale("Range1/Label").y, 1.0f, 1e-4f);
    EXPECT_NEAR(Highlight(1)->color().a, 0.0f, 1e-4f);
    EXPECT_NEAR(Scale("Range2").y, 1.05f, 1e-4f);

    // On a limit nothing moves.
    PointNeedle(0.0f);
    // One frame is enough to tell: had Range2 begun to ease back, its alpha would have lost 50/60
    // at once.
    World::Step();
    EXPECT_NEAR(Scale("Range2").y, 1.05f, 1e-4f);
    EXPECT_NEAR(Highlight(2)->color().a, 1.0f, 1e-4f);
}

TEST_F(MultiplierBarUITest, EachReversalOfTheNeedleIsAnnouncedOnce) {
    struct Case {
        const char* name;
        std::vector<float> needle;  // counter-clockwise degrees, read one after another after a start
        std::vector<int> reversals;  // the count after each read
    };
    // The counts fit a start from 0 degrees turning towards larger angles. In the first case -10
    // is a reversal already, -20 goes on, -15 turns back for the second, the repeated -5 adds
    // nothing and -8 turns for the third. In the second case 10 and 20 follow the starting
    // direction, 15 turns, 10 goes on and 30 turns again.
    for (const Case& c : {Case{"first moving right", {-10, -20, -15, -5, -5, -8}, {1, 1, 2, 2, 2, 3}},
                          Case{"first moving left", {10, 20, 15, 10, 30}, {0, 0, 1, 1, 2}}}) {
        SCOPED_TRACE(c.name);
        bar->Play(MultiplierBarUI::ArrowPlayMode::Default);
        // Cleared after Play, so that only the reads below are counted.
        reversals = 0;
        for (std::size_t i = 0; i < c.needle.size(); ++i) {
            PointNeedle(c.needle[i]);
            // Reading the angle is itself what detects and announces a reversal: no frame is
            // stepped in this test. Code that reads the angle therefore takes part in the
            // counting.
            bar->ArrowAngle();
            bar->ArrowAngle();  // a second read of the same angle changes nothing
            EXPECT_EQ(reversals, c.reversals[i]) << i;
        }
    }
}

TEST_F(MultiplierBarUITest, TheSwingClipsMoveTheNeedleAndAClaimFreezesIt) {
    bar->Play(MultiplierBarUI::ArrowPlayMode::Default);
    reversals = 0;
    // Half a second is a quarter of the 2 s loop, halfway from 40 to -40. The needle turns about
    // 1.3 degrees a frame, so a tolerance of 2 allows for one frame.
    StepSeconds(0.5f);
    EXPECT_NEAR(NeedleRotation(), 0.0f, 2.0f);
    // Moving right from the start, then back at 1 s and again at 2 s.
    StepSeconds(2.0f);
    // The start at 40 moving right counts as the first reversal; the turns at -40 and 40 are the
    // other two. At 2.5 s the needle is halfway down again.
    EXPECT_EQ(reversals, 3);
    EXPECT_NEAR(NeedleRotation(), 0.0f, 2.0f);

    // The slowed clip takes twice as long for the same half swing.
    bar->Play(MultiplierBarUI::ArrowPlayMode::SlowDown);
    // One second is halfway through the slowed clip's 2 s swing to -40, where the normal clip
    // would already be at its far end.
    StepSeconds(1.0f);
    EXPECT_NEAR(NeedleRotation(), 0.0f, 2.0f);
    EXPECT_TRUE(Swing()->IsPlaying("ArrowLoopSlowed"));
    EXPECT_FALSE(Swing()->IsPlaying("ArrowLoop"));

    // In total 1.25 s of the 2 s half swing: 40 - 80 x 0.625 = -10, inside the x3 range.
    StepSeconds(0.25f);  // at -10: x3
    float multiplier = 0.0f;
    bar->Claim(multiplier);
    const float stopped = NeedleRotation();
    EXPECT_FLOAT_EQ(multiplier, 3.0f);
    StepSeconds(0.05f);
    // After 3 frames the claim clip is on its way up to 1.2 at 0.1 s, so the scale is well above
    // 1.05.
    EXPECT_GT(Needle()->localScale().x, 1.05f);  // the claimed needle pulses
    StepSeconds(1.0f);
    // The swing would have moved on by 40 degrees in a second; equality shows that it stays
    // stopped while the needle's own clip plays out.
    EXPECT_FLOAT_EQ(NeedleRotation(), stopped);
    EXPECT_FLOAT_EQ(Needle()->localScale().x, 1.0f);  // the pulse ends at rest
    EXPECT_TRUE(Shown("Range1/Glow"));

    // The glows stay until the next start.
    bar->Play(MultiplierBarUI::ArrowPlayMode::Default);
    // The glows are cleared inside Play itself, before any frame is stepped.
    EXPECT_FALSE(Shown("Range1/Glow"));
    EXPECT_FALSE(Shown("Range1/LabelGlow"));
}

TEST_F(MultiplierBarUITest, TheSlowedSwingWithTipShowsItBelowTheHolderUntilTheClaim) {
    bar->Play(MultiplierBarUI::ArrowPlayMode::SlowDownAndShowTip);
    // The tip is requested during Play, so it can be checked without stepping a frame. The
    // assertion stops the test here if none was shown.
    ASSERT_EQ(ui.shows, 1);
    UI::TipsUI* tip = ui.tips.Get();
    EXPECT_TRUE(tip->IsShowed());
    EXPECT_EQ(tip->ShownText, "The arrow is slowed down");
    const Vector3 holder = RectExtensions::GetAnchoredScreenPosition3D(bar->transform()->Find("Holder"));
    EXPECT_NEAR(tip->ShownPosition.x, holder.x, 1e-3f);
    // The tip is placed from the holder's screen position, at the same x and 70 lower in y.
    EXPECT_NEAR(tip->ShownPosition.y, holder.y - 70.0f, 1e-3f);
    EXPECT_TRUE(Swing()->IsPlaying("ArrowLoopSlowed"));

    float multiplier = 0.0f;
    bar->Claim(multiplier);
    // The claim closes the tip immediately, with no frame in between.
    EXPECT_FALSE(tip->IsShowed());

    // The plain slowed swing shows no tip.
    bar->Play(MultiplierBarUI::ArrowPlayMode::SlowDown);
    // The counter still stands at 1, which rules out a second tip that was shown and closed again.
    EXPECT_EQ(ui.shows, 1);
    EXPECT_TRUE(Swing()->IsPlaying("ArrowLoopSlowed"));
}

}  // namespace
}  // namespace Vantu::Testing
