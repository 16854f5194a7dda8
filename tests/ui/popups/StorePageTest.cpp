/*
 * Checks which identifiers count as a plain package name: dotted names with letters, digits,
 * underscores or hyphens pass, while empty text, misplaced dots and characters that mean something
 * in an address are refused.
 */
#include "ui/popups/StorePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StorePage, OnlyAPlainPackageNameMayBecomeTheStoreAddress) {
    struct Case {
        std::string identifier;
        bool plain;
    };
    // The explicit length 11 keeps the zero character inside the string; without it the text would
    // end at "com.vantu", a plain name.
    const Case cases[] = {
        {"com.vantu.game", true},
        {"com.vantu_2.game-ios", true},
        {"vantu", true},
        {"", false},
        {".com.vantu", false},
        {"com.vantu.", false},
        {"com..vantu", false},
        {"com.vantu&referrer=x", false},
        {"com.vantu#top", false},
        {"com.vantu?id=other", false},
        {"com.vantu/../other", false},
        {"https://elsewhere.example", false},
        {"com.vantu%26x", false},
        {"com.vantu game", false},
        {"com.vantu\nGET", false},
        {std::string("com.vantu\0x", 11), false},
        {"com.v\xC3\xA4ntu", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vantu::UI::IsPlainPackageName(c.identifier), c.plain) << '"' << c.identifier << '"';
    }
}

}  // namespace
