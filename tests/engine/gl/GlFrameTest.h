#pragma once
// Frames drawn off screen and read back: a portrait target of 216 x 384
// pixels (the screen the canvases scale to, 0.2 of their reference size)
// and the pixels' colours at known places. A machine without a usable
// OpenGL context fails the test with the reason, as scripts/setup provides one.
#include <engine/gl/GlRenderer.h>
#include <engine/gl/ImageFile.h>
#include <engine/gl/OffscreenGlContext.h>
#include <engine/math/Color.h>
#include <engine/platform/Screen.h>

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

    struct Pixel {
        int r = 0, g = 0, b = 0, a = 0;
    };

    void SetUp() override {
        WorldTest::SetUp();
        Screen::SetResolution(WIDTH, HEIGHT);
        std::string reason;
        _context = OffscreenGlContext::Create(WIDTH, HEIGHT, reason);
        ASSERT_NE(_context, nullptr) << "no off-screen OpenGL context: " << reason;
        renderer = GlRenderer::Create(reason);
        ASSERT_NE(renderer, nullptr) << "no renderer: " << reason;
    }

    void TearDown() override {
        renderer.reset();
        _context.reset();
        WorldTest::TearDown();
    }

    /// Draws a frame and reads it back.
    void Draw() {
        renderer->RenderFrame(WIDTH, HEIGHT, _context->framebuffer());
        int w = 0, h = 0;
        ASSERT_TRUE(renderer->ReadPixels(_pixels, w, h));
        ASSERT_EQ(w, WIDTH);
        ASSERT_EQ(h, HEIGHT);
    }

    /// The pixel at screen coordinates (origin bottom left, as cameras and canvases count).
    Pixel At(float x, float y) const {
        const int col = static_cast<int>(std::floor(x));
        const int row = HEIGHT - 1 - static_cast<int>(std::floor(y));
        if (col < 0 || col >= WIDTH || row < 0 || row >= HEIGHT) return {-1, -1, -1, -1};
        const std::uint8_t* p = _pixels.data() + (static_cast<std::size_t>(row) * WIDTH + col) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    /// The colour there is `expected` within a few levels per channel (alpha not compared).
    static ::testing::AssertionResult Near(const Pixel& actual, const Color& expected, int tolerance = 6) {
        const int want[3] = {static_cast<int>(std::lround(expected.r * 255)),
                             static_cast<int>(std::lround(expected.g * 255)),
                             static_cast<int>(std::lround(expected.b * 255))};
        const int got[3] = {actual.r, actual.g, actual.b};
        for (int i = 0; i < 3; ++i) {
            if (std::abs(want[i] - got[i]) > tolerance) {
                return ::testing::AssertionFailure() << "pixel (" << got[0] << ", " << got[1] << ", " << got[2]
                                                     << ") is not near (" << want[0] << ", " << want[1] << ", "
                                                     << want[2] << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }

    const std::vector<std::uint8_t>& pixels() const { return _pixels; }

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

    std::unique_ptr<GlRenderer> renderer;

private:
    std::unique_ptr<OffscreenGlContext> _context;
    std::vector<std::uint8_t> _pixels;
};
