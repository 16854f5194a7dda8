// How a castle progress shows on the hub: the parts' fills and cuts, the
// building panel's bubble, the percentage and the parts lost on the way down.
#include "tests/meta/castle/BuildHubWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Vantu::Testing {
namespace {

using BuildHubProgress = BuildHubWorld;

TEST_F(BuildHubProgress, EachPartFillsItsShareAndTheFirstUnfinishedOneCarriesTheBubble) {
    struct Case {
        std::vector<float> weights;
        int bricksCost;
        float progress;
        std::vector<float> fills;
        // The part under the bubble and the bricks it still needs; none when the castle is whole.
        std::optional<int> bubblePart;
        int bubbleBricks;
        const char* percent;
    };
    const Case cases[] = {
        {{1, 1, 1}, 300, 0.0f, {0, 0, 0}, 0, 100, "0%"},
        {{1, 1, 1}, 300, 0.5f, {1, 0.5f, 0}, 1, 50, "50%"},
        // Exactly at the end of the first part: it is complete, the next one carries the bubble whole.
        {{1, 3}, 400, 0.25f, {1, 0}, 1, 300, "25%"},
        {{1, 1, 1}, 300, 1.0f, {1, 1, 1}, std::nullopt, 0, "100%"},
        // 2.5 bricks left of a 5-brick part: the half goes to the even 2.
        {{1, 1}, 10, 0.25f, {0.5f, 0}, 0, 2, "25%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weights.size() << " parts at " << c.progress);
        ASSERT_NE(MakeHub(c.weights, c.bricksCost), nullptr);
        panel->SetTargetValue(-1, true);
        const int showsBefore = controller.shows;
        live->UpdateProgressionInMenu(c.progress, true);

        EXPECT_EQ(controller.shows, showsBefore + 1);
        // A whole castle has no part to point at, so its bubble goes.
        EXPECT_EQ(Child("Bubble")->activeSelf(), c.bubblePart.has_value());
        EXPECT_FALSE(Child("Bar")->activeSelf());
        EXPECT_FALSE(Roadmap()->ActiveSelf());
        EXPECT_EQ(live->ProgressText(), c.percent);
        for (std::size_t i = 0; i < c.fills.size(); ++i) {
            const BuildingMeta::BuildPart& part = Part(static_cast<int>(i));
            EXPECT_FLOAT_EQ(part.Value(), c.fills[i]) << "part " << i;
            EXPECT_EQ(part.IsActive(), c.fills[i] > 0.0f) << "part " << i;
            EXPECT_EQ(MeshOf(part)->enabled(), c.fills[i] > 0.0f) << "part " << i;
            // Only the part under the bubble is cut; the others draw whole.
            const bool cut = c.bubblePart == static_cast<int>(i);
            const auto& renderer = part.Renderers().front();
            EXPECT_NEAR(HighOf(part), cut ? renderer.YMin() + c.fills[i] * (renderer.YMax() - renderer.YMin()) : WHOLE, 1e-5f)
                << "part " << i;
        }
        if (c.bubblePart) {
            EXPECT_EQ(TextAt("Bubble/Preview/Count"), std::to_string(c.bubbleBricks));
            EXPECT_TRUE(Child("Bubble/Preview")->activeSelf());
            EXPECT_FALSE(Child("Bubble/Build")->activeSelf());
            const BuildingMeta::BuildPart& part = Part(*c.bubblePart);
            EXPECT_EQ(BubbleAnchor(), ViewportOf(part.Get01BuildPosition(part.Value())));
        } else {
            EXPECT_EQ(TextAt("Bubble/Preview/Count"), "-1") << "a whole castle has no bubble";
        }
        Object::DestroyImmediate(live->gameObject());
    }
}

TEST_F(BuildHubProgress, WithoutTheTargetBarThePanelIsLeftAsItIs) {
    MakeHub({1, 1}, 100);
    panel->SetTargetBubbleActive(false);
    live->UpdateProgressionInMenu(0.3f, false);
    EXPECT_EQ(controller.shows, 0);
    EXPECT_FALSE(Child("Bubble")->activeSelf());
    EXPECT_FLOAT_EQ(Part(0).Value(), 0.6f);
}

TEST_F(BuildHubProgress, OnlyPartsSwitchedOffOnTheWayDownAreReportedLost) {
    MakeHub({1, 1, 1}, 300);
    std::vector<const BuildingMeta::BuildPart*> lost;
    auto onLost = [&lost](BuildingMeta::BuildPart& part) { lost.push_back(&part); };
    live->UpdateProgressionInMenu(1.0f, false, onLost);
    EXPECT_TRUE(lost.empty());
    live->UpdateProgressionInMenu(0.4f, false, onLost);
    EXPECT_EQ(lost, std::vector<const BuildingMeta::BuildPart*>{&Part(2)});
    // Already off: not lost again.
    live->UpdateProgressionInMenu(0.1f, false, onLost);
    EXPECT_EQ(lost, (std::vector<const BuildingMeta::BuildPart*>{&Part(2), &Part(1)}));
}

TEST_F(BuildHubProgress, ThePercentageIsFlooredAndCanBeCleared) {
    MakeHub({1}, 100);
    struct Case {
        float value;
        const char* shown;
    };
    for (const Case c : {Case{0.999f, "99%"}, Case{0.0f, "0%"}, Case{0.005f, "0%"}, Case{1.0f, "100%"}}) {
        live->UpdateProgressText(c.value);
        EXPECT_EQ(live->ProgressText(), c.shown) << c.value;
        EXPECT_EQ(Label("Progress")->text(), c.shown);
    }
    live->ClearProgressText();
    EXPECT_EQ(live->ProgressText(), "");
}

TEST_F(BuildHubProgress, TheLastActivePartIsTheLastOneStartedOrElseTheFirst) {
    MakeHub({1, 3}, 400);
    struct Case {
        float progress;
        int part;
    };
    for (const Case c : {Case{0.0f, 0}, Case{0.1f, 0}, Case{0.25f, 0}, Case{0.26f, 1}, Case{1.0f, 1}}) {
        EXPECT_EQ(live->GetLastActiveBuildPartWeight(c.progress), &live->BuildParts[static_cast<std::size_t>(c.part)])
            << c.progress;
    }
}

}  // namespace
}  // namespace Vantu::Testing
