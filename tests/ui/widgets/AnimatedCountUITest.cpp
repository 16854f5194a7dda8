/*
 * Steps a counter through its animated updates and reads both of its texts after each stretch of
 * time. An animated increase first appears as a "+" label, waits 3 seconds, then moves into the
 * main number over half a second, after which the label hides. The tests interrupt this course at
 * different moments: in the wait, in the transfer and while the object is inactive.
 */
#include "ui/widgets/AnimatedCountUI.h"

#include "tests/ui/widgets/fills/FillFixture.h"

#include <engine/loop/World.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <string>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

class AnimatedCountUITest : public FillFixture {
protected:
    void SetUp() override {
        FillFixture::SetUp();
        GameObject* root = Make(R"({"name": "Power", "components": [{"type": "RectTransform"},
            {"type": "AnimatedCountUI", "_baseCountText": {"ref": "Base", "type": "Text"},
             "_additionalCountText": {"ref": "Extra", "type": "Text"}}],
          "children": [{"name": "Base", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                       {"name": "Extra", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
        count = root->GetComponent<UI::AnimatedCountUI>();
        base = Find<Text>(root, "Base");
        extra = Find<Text>(root, "Extra");
        // Every test starts from a settled 100 with the label hidden.
        count->UpdateCountText(100, false);
    }

    /// The number, then the label or "hidden".
    std::string Shown() const {
        return base->text() + " " + (extra->gameObject()->activeSelf() ? extra->text() : std::string("hidden"));
    }

    UI::AnimatedCountUI* count = nullptr;
    Text* base = nullptr;
    Text* extra = nullptr;
};

TEST_F(AnimatedCountUITest, IncreasesAddUpOnTheLabelAndAreCountedIn3sAfterTheLastOne) {
    EXPECT_EQ(Shown(), "100 hidden");
    count->UpdateCountText(140, true);
    EXPECT_EQ(Shown(), "100 +40");
    World::StepSeconds(2.0f);

    count->UpdateCountText(170, true);
    EXPECT_EQ(Shown(), "100 +70");
    // Now 4.9 s after the first update but 2.9 s after the second, so a wait counted from the
    // first would have ended.
    World::StepSeconds(2.9f);
    EXPECT_EQ(Shown(), "100 +70");  // the wait began again with the second update

    // At 3.25 s the transfer is about halfway, so neither text may show its start or end value.
    World::StepSeconds(0.35f);  // the half-second transfer is under way
    EXPECT_NE(base->text(), "100");
    EXPECT_NE(base->text(), "170");
    EXPECT_NE(extra->text(), "+70");
    World::StepSeconds(0.5f);
    EXPECT_EQ(Shown(), "170 hidden");
}

TEST_F(AnimatedCountUITest, ALargeIncreaseReadsShortened) {
    // The label shows the difference, 12000 - 100 = 11900, shortened to 11.9K.
    count->UpdateCountText(12000, true);
    EXPECT_EQ(Shown(), "100 +11.9K");
    World::StepSeconds(3.7f);
    EXPECT_EQ(Shown(), "12K hidden");
}

TEST_F(AnimatedCountUITest, AnUpdateWithoutAnimationDuringTheWaitShowsAtOnceAndTheTransferChangesNothing) {
    count->UpdateCountText(150, true);
    World::StepSeconds(1.0f);

    count->UpdateCountText(120, false);
    EXPECT_EQ(Shown(), "120 hidden");
    // This reaches 4 s after the animated update, past the 3.5 s at which its transfer would have
    // ended.
    World::StepSeconds(3.0f);
    EXPECT_EQ(Shown(), "120 hidden");
}

TEST_F(AnimatedCountUITest, ATargetArrivingDuringTheTransferIsWhereTheTransferEnds) {
    count->UpdateCountText(150, true);
    World::StepSeconds(3.2f);
    const std::string midway = Shown();

    count->UpdateCountText(180, true);
    EXPECT_EQ(Shown(), midway);
    // 3.2 + 0.5 = 3.7 s after the first update: the new target starts no second wait.
    World::StepSeconds(0.5f);
    EXPECT_EQ(Shown(), "180 hidden");
}

TEST_F(AnimatedCountUITest, HiddenItShowsTheTargetAtOnceAndTakesTheNextUpdateWhenShownAgain) {
    count->UpdateCountText(150, true);
    World::StepSeconds(3.2f);
    count->gameObject()->SetActive(false);  // mid-transfer
    EXPECT_EQ(Shown(), "150 hidden");
    count->UpdateCountText(140, true);  // no tween can run while hidden
    EXPECT_EQ(Shown(), "140 hidden");
    count->UpdateCountText(150, false);
    count->gameObject()->SetActive(true);

    // The label counts from 150, the value set while hidden, hence +10.
    count->UpdateCountText(160, true);
    EXPECT_EQ(Shown(), "150 +10");
    World::StepSeconds(3.7f);
    EXPECT_EQ(Shown(), "160 hidden");
}

}  // namespace
