/*
 * Checks that activating the element gives the player a texture of the configured size, already
 * set on its raw image, and that a new clip starts at time zero.
 */
#include "ui/framework/layout/UIVideoPlayer.h"

#include "LayoutFixture.h"

#include <engine/ui/RawImage.h>
#include <engine/ui/Texture.h>

#include <gtest/gtest.h>

namespace Vantu::UI {
namespace {

using UIVideoPlayerTest = Testing::LayoutFixture;

TEST_F(UIVideoPlayerTest, TheRawImageShowsANewTargetAndAClipPlaysFromTheStart) {
    GameObject* go = MakeElement("Trailer", {0, 0, 640, 360}, nullptr, false);
    auto* raw = go->AddComponent<RawImage>();
    auto* player = go->AddComponent<UIVideoPlayer>();
    ReadFields(*player, R"({"_renderTextureResolution": [640, 360]})");
    player->SetTargetRawImage(raw);
    // The resolution and the target image are set before activation, because the texture is
    // expected straight after it.
    go->SetActive(true);

    ASSERT_NE(player->RenderTexture(), nullptr);
    EXPECT_EQ(raw->texture(), player->RenderTexture());
    EXPECT_EQ(player->RenderTexture()->width(), 640);
    EXPECT_EQ(player->RenderTexture()->height(), 360);

    player->SetClip("Video/Intro");
    World::StepFrames(30);
    EXPECT_TRUE(player->IsPlaying());
    // Thirty frames make 0.5 s, so one frame is 1/60 s.
    EXPECT_NEAR(player->PlaybackTime(), 0.5f, 1e-4f);
    player->SetClip("Video/Outro");
    EXPECT_EQ(player->Clip(), "Video/Outro");
    EXPECT_EQ(player->PlaybackTime(), 0.0f);
}

}  // namespace
}  // namespace Vantu::UI
