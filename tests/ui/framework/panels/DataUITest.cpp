/*
 * Exercises the table that links a screen or popup to its parts. Entries and parts are compared by
 * exact class rather than by instance, a lookup appends the entry it does not find, and a link to
 * a destroyed object stops counting until ClearMissings removes it. The tests mostly fill the
 * table with panels made by hand; the last one reads the asset that PanelFixture writes.
 */
#include "ui/framework/DataUI.h"

#include "tests/ui/framework/panels/PanelFixtures.h"

#include <gtest/gtest.h>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

// Adds nothing to its base, so a mismatch can come from the class alone.
class SpecialTopBarPart : public TopBarPart {};

class DataUITest : public PanelFixture {
protected:
    template <class T>
    T* Make() {
        // The temporary T() is there just to supply the type name for the object.
        return GameObject::Create(T().TypeName())->template AddComponent<T>();
    }
};

TEST_F(DataUITest, LinkedPartsMatchByExactClass) {
    auto* linked = Make<TopBarPart>();
    UI::PanelUiData entry(Make<MenuScreen>(), {Ref<UI::ScreenPartUI>(linked)});

    EXPECT_TRUE(entry.HasPart(Make<TopBarPart>())) << "another instance of the class";
    EXPECT_FALSE(entry.HasPart(Make<SpecialTopBarPart>())) << "a subclass";
    EXPECT_FALSE(entry.HasPart(Make<TabsPart>()));
    EXPECT_FALSE(entry.HasPart(nullptr));

    // Of these three calls one adds a part: TopBarPart is already linked by class and null is
    // ignored, which leaves two.
    entry.AddPanel(Make<TopBarPart>());
    entry.AddPanel(nullptr);
    entry.AddPanel(Make<TabsPart>());
    EXPECT_EQ(entry.PanelUiLinkedParts.size(), 2u);

    entry.RemovePanel(linked);
    EXPECT_FALSE(entry.HasPart(linked));
    EXPECT_EQ(entry.PanelUiLinkedParts.size(), 1u);
}

TEST_F(DataUITest, ADestroyedLinkNoLongerCounts) {
    auto* linked = Make<TopBarPart>();
    UI::PanelUiData entry(Make<MenuScreen>(), {Ref<UI::ScreenPartUI>(linked)});
    Object::DestroyImmediate(linked->gameObject());
    EXPECT_FALSE(entry.HasPart(Make<TopBarPart>()));
}

TEST_F(DataUITest, AskingForAnUnlistedPanelAppendsAnEmptyEntryOnce) {
    auto data = ScriptableObject::CreateInstance<UI::DataUI>();
    auto* menu = Make<MenuScreen>();
    UI::PanelUiData& entry = data->GetScreenData(menu);
    EXPECT_EQ(entry.PanelUi.Get(), menu);
    EXPECT_TRUE(entry.PanelUiLinkedParts.empty());

    // A second MenuScreen object must land on the entry made for the first, or the table would
    // grow with each instance.
    data->GetScreenData(Make<MenuScreen>());
    EXPECT_EQ(data->ScreensData().size(), 1u) << "another instance of the class finds the same entry";
    data->GetPopupData(Make<OfferPopup>());
    EXPECT_EQ(data->PopupsData().size(), 1u);

    data->AddScreenData(nullptr);
    data->AddPopupData(nullptr);
    EXPECT_EQ(data->ScreensData().size(), 1u);
    EXPECT_EQ(data->PopupsData().size(), 1u);
}

TEST_F(DataUITest, ClearMissingsRemovesEveryLostEntryAndPartWithoutSkipping) {
    auto data = ScriptableObject::CreateInstance<UI::DataUI>();
    auto* lostScreen = Make<ShopScreen>();
    auto* lostToo = Make<BattleScreen>();
    auto* lostPart = Make<TabsPart>();
    // Both calls pass a fresh MenuScreen yet reach one entry, so it ends up with a part that will
    // be lost and one that stays.
    data->GetScreenData(Make<MenuScreen>()).AddPanel(lostPart);
    data->GetScreenData(Make<MenuScreen>()).AddPanel(Make<TopBarPart>());
    data->AddScreenData(lostScreen);
    data->AddScreenData(lostToo);
    auto* kept = Make<OfferPopup>();
    data->AddPopupData(kept);
    // The lost screens sit next to each other at indices 1 and 2. A removal that advanced its
    // index after erasing 1 would step over the second.
    Object::DestroyImmediate(lostScreen->gameObject());
    Object::DestroyImmediate(lostToo->gameObject());
    Object::DestroyImmediate(lostPart->gameObject());

    data->ClearMissings();

    ASSERT_EQ(data->ScreensData().size(), 1u);
    ASSERT_EQ(data->ScreensData()[0].PanelUiLinkedParts.size(), 1u);
    EXPECT_NE(dynamic_cast<TopBarPart*>(data->ScreensData()[0].PanelUiLinkedParts[0].Get()), nullptr);
    ASSERT_EQ(data->PopupsData().size(), 1u);
    EXPECT_EQ(data->PopupsData()[0].PanelUi.Get(), kept);
}

TEST_F(DataUITest, TheAssetReadsItsLinksToTemplates) {
    auto* data = Resources::Load<UI::DataUI>("DataUI");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->ScreensData().size(), 2u);
    EXPECT_NE(dynamic_cast<MenuScreen*>(data->ScreensData()[0].PanelUi.Get()), nullptr);
    // Index 1 is read to show that linked parts keep the order of the asset, TopBarPart and then
    // TabsPart.
    EXPECT_NE(dynamic_cast<TabsPart*>(data->ScreensData()[0].PanelUiLinkedParts[1].Get()), nullptr);
    EXPECT_NE(dynamic_cast<CurrencyPart*>(data->PopupsData()[0].PanelUiLinkedParts[0].Get()), nullptr);
}

}  // namespace
