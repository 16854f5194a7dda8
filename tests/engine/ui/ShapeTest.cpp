/*
 * Compares the triangle area of generated shape meshes with the area known from geometry. Straight
 * edges allow a tight tolerance, while curves are drawn as polygons and get a looser one. Settings
 * carry over from step to step within a test.
 */
#include <engine/ui/Shape.h>

#include <gtest/gtest.h>

#include <cmath>

#include <engine/math/Mathf.h>

#include "tests/engine/ui/UIVisualsSupport.h"
#include "tests/support/WorldTest.h"

using namespace UIVisuals;

using Shapes = WorldTest;

TEST_F(Shapes, ARoundedOutlineCoversItsBandAndBlursOutward) {
    Canvas* canvas = MakeRootCanvas();
    auto* box = MakeBox(canvas->transform(), "Box", {0, 0, 100, 60})->gameObject()->AddComponent<RoundedRectangle>();
    box->SetRadius(0);
    box->SetThickness(10);
    // The band runs inward from the edge, leaving an 80 x 40 hole and an area of 2800.
    EXPECT_NEAR(box->mesh().TriangleArea(), 100 * 60 - 80 * 40, 1e-2f);

    box->SetThickness(0);  // filled
    box->SetRadius(10);
    float cornerCut = 4 * (100 - 25 * Mathf::PI);  // four 10-radius corners, drawn as polygons
    EXPECT_NEAR(box->mesh().TriangleArea(), 6000 - cornerCut, 5.0f);
    box->SetRadius(1000);  // clamped to half the short side: a stadium
    EXPECT_NEAR(box->mesh().TriangleArea(), 40 * 60 + 900 * Mathf::PI, 25.0f);

    box->SetRadius(0);
    // Five units on each side make 110 x 70. The four corners of radius 5 together lose 100 - 25
    // pi, about 21.5.
    box->SetBlur(5);
    // Starts opaque, so the check fails too when no vertex lies beyond the left or right edge.
    float blurredAlpha = 1.0f;
    for (const UIVertex& v : box->mesh().vertices()) {
        if (v.position.x < 0 || v.position.x > 100) blurredAlpha = std::min(blurredAlpha, v.color.a);
    }
    EXPECT_FLOAT_EQ(blurredAlpha, 0.0f);
    // The fringe rounds the corners by the blur's width.
    EXPECT_NEAR(box->mesh().TriangleArea(), 110 * 70 - (100 - 25 * Mathf::PI), 1.0f);
}

TEST_F(Shapes, ACircleFillsItsShareOfTheDisc) {
    Canvas* canvas = MakeRootCanvas();
    auto* circle = MakeBox(canvas->transform(), "Dial", {0, 0, 100, 100})->gameObject()->AddComponent<Circle>();
    const float disc = 2500 * Mathf::PI;
    for (float amount : {0.0f, 0.25f, 1.0f}) {
        circle->SetFillAmount(amount);
        EXPECT_NEAR(circle->mesh().TriangleArea(), disc * amount, disc * 0.01f) << amount;
    }
    // The last pass left the fill at 1, so this is a whole ring between radius 50 and 40.
    circle->SetThickness(10);
    EXPECT_NEAR(circle->mesh().TriangleArea(), disc - 1600 * Mathf::PI, disc * 0.01f);
}
