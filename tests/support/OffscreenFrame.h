#pragma once
// A frame drawn off screen and read back, for tests that check what the
// window would show by the colours of pixels at known places (never against
// a stored picture, which any change of art or layout would break). A machine
// without a usable OpenGL context fails the test with the reason, as
// scripts/setup provides one.
#include <engine/gl/GlRenderer.h>
#include <engine/gl/OffscreenGlContext.h>
#include <engine/math/Color.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

class OffscreenFrame {
public:
    struct Pixel {
        int r = 0, g = 0, b = 0, a = 0;
    };

    /// Makes the context and the renderer; a failed assertion says why not.
    ::testing::AssertionResult Open(int width, int height) {
        std::string reason;
        _context = OffscreenGlContext::Create(width, height, reason);
        if (_context == nullptr) return ::testing::AssertionFailure() << "no off-screen OpenGL context: " << reason;
        renderer = GlRenderer::Create(reason);
        if (renderer == nullptr) return ::testing::AssertionFailure() << "no renderer: " << reason;
        _width = width;
        _height = height;
        return ::testing::AssertionSuccess();
    }

    /// The renderer goes before its context.
    void Close() {
        renderer.reset();
        _context.reset();
    }

    /// Draws a frame and reads it back.
    ::testing::AssertionResult Draw() {
        renderer->RenderFrame(_width, _height, _context->framebuffer());
        int w = 0, h = 0;
        if (!renderer->ReadPixels(_pixels, w, h)) return ::testing::AssertionFailure() << "the frame was not read back";
        if (w != _width || h != _height) {
            return ::testing::AssertionFailure() << "read " << w << " x " << h << ", drew " << _width << " x " << _height;
        }
        return ::testing::AssertionSuccess();
    }

    /// The pixel at screen coordinates (origin bottom left, as cameras and
    /// canvases count); -1 in every channel outside the frame.
    Pixel At(float x, float y) const {
        const int col = static_cast<int>(std::floor(x));
        const int row = _height - 1 - static_cast<int>(std::floor(y));
        if (col < 0 || col >= _width || row < 0 || row >= _height) return {-1, -1, -1, -1};
        const std::uint8_t* p = _pixels.data() + (static_cast<std::size_t>(row) * _width + col) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    /// The colour is `expected` within a few levels per channel (alpha not compared).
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

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }

    std::unique_ptr<GlRenderer> renderer;

private:
    std::unique_ptr<OffscreenGlContext> _context;
    std::vector<std::uint8_t> _pixels;
    int _width = 0;
    int _height = 0;
};

}  // namespace TestSupport
