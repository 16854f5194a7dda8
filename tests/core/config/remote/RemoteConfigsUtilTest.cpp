/*
 * Covers the text form of vectors used in remote configuration, such as "x:1.5, y:2". Reading cuts
 * out one component at a time by its letter and passes the remaining text on to the next, so the
 * order of components matters. Writing must give text that reads back to the same numbers whatever
 * the C locale is.
 */
#include "core/config/remote/RemoteConfigsUtil.h"

#include <engine/math/Vector2.h>
#include <engine/math/Vector2Int.h>
#include <engine/math/Vector3.h>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using Vantu::Remote::RemoteConfigsUtil;

namespace {

TEST(RemoteConfigsUtil, ConverterValueCutsOneComponentAndReturnsTheTextFromItsLetter) {
    struct Case {
        const char* text;
        char letter;
        const char* result;
        const char* rest;
    };
    const Case cases[] = {
        {"x:1.5, y:-2", 'x', "1.5", "x:1.5, y:-2"},
        {"x:1.5, y:-2", 'y', "-2", "y:-2"},
        {"x:3", 'y', "", ""},    // no such letter: the text runs out
        {"", 'x', "", ""},
        {"x:, y:1", 'x', "", "x:, y:1"},  // the comma lies too close to the letter
        {"x:7", 'x', "7", "x:7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.letter);
        // Starting from a non-empty string proves that a failed search clears the result instead
        // of leaving the earlier text.
        std::string result = "stale";
        EXPECT_EQ(RemoteConfigsUtil::ConverterValue(c.text, c.letter, result), c.rest);
        EXPECT_EQ(result, c.result);
    }
}

TEST(RemoteConfigsUtil, VectorsReadTheirComponentsInOrderOrKeepTheOldValue) {
    struct Case {
        const char* text;
        Vector2 expected;
    };
    // A failed read leaves the vector whole: for "x:3" even x stays at -9. For "y:4, x:3" the
    // search for x leaves "x:3", in which no y is found.
    const Vector2 old(-9.0f, -9.0f);
    const Case cases[] = {
        {"x:3, y:4", Vector2(3.0f, 4.0f)},
        {"x:1.5, y:-2", Vector2(1.5f, -2.0f)},
        {"x:3", old},         // y missing
        {"y:4, x:3", old},    // y is looked for after x
        {"x:a, y:1", old},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Vector2 value = old;
        RemoteConfigsUtil::ReadVector(c.text, value);
        EXPECT_FLOAT_EQ(value.x, c.expected.x);
        EXPECT_FLOAT_EQ(value.y, c.expected.y);
    }

    Vector2Int whole(1, 1);
    RemoteConfigsUtil::ReadVector("x:2.5, y:3", whole);
    EXPECT_EQ(whole.x, 1);  // an integer vector refuses a fraction
    RemoteConfigsUtil::ReadVector("x:-2, y:3", whole);
    EXPECT_EQ(whole.x, -2);
    EXPECT_EQ(whole.y, 3);
}

TEST(RemoteConfigsUtil, VectorTextsRoundTripInAnyLocale) {
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr || std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;

    // With a decimal comma, 0.1 would be written "0,1" and clash with the comma between
    // components.
    const Vector3 source(0.1f, -2.5f, 1e6f);
    const std::string text = RemoteConfigsUtil::WriteVector(source);
    Vector3 read;
    RemoteConfigsUtil::ReadVector(text, read);
    EXPECT_EQ(RemoteConfigsUtil::WriteVector(Vector2(1.5f, 2.0f)), "x:1.5, y:2");
    // Restored before the checks, as the locale is global to the process and later tests would
    // inherit it.
    std::setlocale(LC_ALL, saved.c_str());

    // Compared exactly, so the text must carry enough digits to rebuild each float.
    EXPECT_EQ(read.x, source.x) << text;
    EXPECT_EQ(read.y, source.y) << text;
    EXPECT_EQ(read.z, source.z) << text;
    if (!comma) GTEST_SKIP() << "checked in the C locale only: no locale with a decimal comma installed";
}

}  // namespace
