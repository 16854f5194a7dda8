#pragma once
// Frames drawn off screen and read back (tests/support/OffscreenFrame.h) on a
// portrait target of 216 x 384 pixels: the screen the canvases scale to, 0.2
// of their reference size.
#include <engine/gl/GlRenderer.h>
#include <engine/gl/ImageFile.h>
#include <engine/gl/OffscreenGlContext.h>
#include <engine/math/Color.h>
#include <engine/platform/Screen.h>

#include "tests/support/OffscreenFrame.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GlFrameTest : public WorldTest {
protected:
    static constexpr int WIDTH = 216;
    static constexpr int HEIGHT = 384;

    using Pixel = TestSupport::OffscreenFrame::Pixel;

    void SetUp() override {
        WorldTest::SetUp();
        Screen::SetResolution(WIDTH, HEIGHT);
        ASSERT_TRUE(_frame.Open(WIDTH, HEIGHT));
        renderer = _frame.renderer.get();
    }

    void TearDown() override {
        renderer = nullptr;
        _frame.Close();
        WorldTest::TearDown();
    }

    /// Draws a frame and reads it back.
    void Draw() { ASSERT_TRUE(_frame.Draw()); }

    /// The pixel at screen coordinates (origin bottom left, as cameras and canvases count).
    Pixel At(float x, float y) const { return _frame.At(x, y); }

    /// The colour there is `expected` within a few levels per channel (alpha not compared).
    static ::testing::AssertionResult Near(const Pixel& actual, const Color& expected, int tolerance = 6) {
        return TestSupport::OffscreenFrame::Near(actual, expected, tolerance);
    }

    const std::vector<std::uint8_t>& pixels() const { return _frame.pixels(); }

    /// Writes a small picture, `colour(x, y)` per pixel with y from the top row.
    static void WritePicture(const std::filesystem::path& file, int width, int height,
                             const std::function<Color(int, int)>& colour) {
        std::filesystem::create_directories(file.parent_path());
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color c = colour(x, y);
                for (float channel : {c.r, c.g, c.b, c.a}) {
                    rgba.push_back(static_cast<std::uint8_t>(std::lround(channel * 255.0f)));
                }
            }
        }
        std::string error;
        ASSERT_TRUE(ImageFile::WritePng(file.string(), rgba, width, height, error)) << error;
    }

    GlRenderer* renderer = nullptr;

private:
    TestSupport::OffscreenFrame _frame;
};
