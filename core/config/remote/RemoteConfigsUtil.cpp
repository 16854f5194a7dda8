/*
 * Prints the coloured debug lines and turns vectors into texts and back. Each ReadVector goes
 * through ReadComponents, which calls ConverterValue once per letter and passes the cut text to a
 * number parser. No state is kept between calls.
 */
#include "core/config/remote/RemoteConfigsUtil.h"

#include "core/util/Debug.h"

#include <engine/math/Vector2.h>
#include <engine/math/Vector2Int.h>
#include <engine/math/Vector3.h>
#include <engine/text/Format.h>

#include <array>
#include <optional>

namespace Vantu::Remote {

namespace {

constexpr std::string_view LOOKUP_PREFIX = "<b><color=#00FFFF>Remote:</color></b> ";
constexpr std::string_view VERSION_PREFIX = "<b><color=#FF9900>Remote:</color></b> ";

// Cuts the components named by `letters` one after the other, each from the
// text the previous cut left; nullopt when any component does not parse.
template <class Number, std::size_t N, class Parse>
std::optional<std::array<Number, N>> ReadComponents(const std::string& text, const char (&letters)[N + 1],
                                                     Parse parse) {
    std::array<Number, N> components{};
    std::string rest = text;
    for (std::size_t i = 0; i < N; ++i) {
        std::string component;
        // Letters must appear in the text in the order asked for, since each cut drops what stood
        // before its letter. From "x:1.5, y:-2" the x cut gives "1.5" and keeps the whole text,
        // then the y cut gives "-2". In "y:2, x:1" the x cut leaves "x:1", so y is not found.
        rest = RemoteConfigsUtil::ConverterValue(rest, letters[i], component);
        std::optional<Number> parsed = parse(component);
        if (!parsed) return std::nullopt;
        components[i] = *parsed;
    }
    return components;
}

std::optional<float> ParseComponentFloat(const std::string& text) { return ParseFloat(text); }
std::optional<int> ParseComponentInt(const std::string& text) { return ParseInt(text); }

}  // namespace

void RemoteConfigsUtil::RemoteLog(std::string_view log) {
    // Outside debug mode the prefix is not even joined, but the caller has already built its own
    // text.
    if (!Debug::IsDebugMode()) return;
    Debug::Log(std::string(LOOKUP_PREFIX) + std::string(log));
}

void RemoteConfigsUtil::RemoteLogWarning(std::string_view log) {
    if (!Debug::IsDebugMode()) return;
    Debug::Log(std::string(VERSION_PREFIX) + std::string(log));
}

std::string RemoteConfigsUtil::ConverterValue(std::string stringValue, char valueName, std::string& result) {
    // Cleared first so that both early returns leave an empty result instead of the previous
    // component.
    result.clear();
    if (stringValue.empty()) return stringValue;
    const std::size_t start = stringValue.find(valueName);
    if (start == std::string::npos) return {};
    stringValue.erase(0, start);
    // Searched after the erase, so `end` counts from the letter: "x:1.5, y:-2" gives 5.
    std::size_t end = stringValue.find(',');
    if (end == std::string::npos) end = stringValue.size();
    // Skips the letter and its colon, so 5 yields the three characters "1.5". The test also
    // protects the subtraction and substr: a lone "x" has end 1, where end - 2 would wrap around
    // and position 2 would lie past the text.
    if (end >= 3) result = stringValue.substr(2, end - 2);
    return stringValue;
}

std::string RemoteConfigsUtil::WriteVector(const Vector2& value) {
    return ::Format("x:{0}, y:{1}", value.x, value.y);
}

std::string RemoteConfigsUtil::WriteVector(const Vector3& value) {
    return ::Format("x:{0}, y:{1}, z:{2}", value.x, value.y, value.z);
}

std::string RemoteConfigsUtil::WriteVector(const Vector2Int& value) {
    return ::Format("x:{0}, y:{1}", value.x, value.y);
}

void RemoteConfigsUtil::ReadVector(const std::string& text, Vector2& value) {
    // Assigned in one step after both components parsed, so a half-read text never changes only x.
    if (auto parts = ReadComponents<float, 2>(text, "xy", ParseComponentFloat)) value = Vector2((*parts)[0], (*parts)[1]);
}

void RemoteConfigsUtil::ReadVector(const std::string& text, Vector3& value) {
    if (auto parts = ReadComponents<float, 3>(text, "xyz", ParseComponentFloat)) {
        value = Vector3((*parts)[0], (*parts)[1], (*parts)[2]);
    }
}

void RemoteConfigsUtil::ReadVector(const std::string& text, Vector2Int& value) {
    if (auto parts = ReadComponents<int, 2>(text, "xy", ParseComponentInt)) value = Vector2Int((*parts)[0], (*parts)[1]);
}

}  // namespace Vantu::Remote
