#pragma once
#include <string>
#include <string_view>

struct Vector2;
struct Vector3;
struct Vector2Int;

namespace Vantu::Remote {

/// The remote configuration's debug lines and its JSON conventions: records
/// are JSON objects keyed by field name with enumerations by member name;
/// vectors inside remote texts are written "x:1.5, y:-2" (2D) or
/// "x:1, y:2, z:3" (3D), numbers in the invariant format.
class RemoteConfigsUtil {
public:
    /// "<b><color=#00FFFF>Remote:</color></b> " + text, in debug mode only.
    static void RemoteLog(std::string_view log);
    /// "<b><color=#FF9900>Remote:</color></b> " + text, in debug mode only.
    static void RemoteLogWarning(std::string_view log);

    /// Kept for the device-side remote configuration, which the game does not use.
    static void LoadDeviceRemoteConfig() {}

    /// Cuts one component out of a vector text. Drops leading characters up
    /// to the letter `valueName` and returns the rest (from that letter on;
    /// empty when the letter is not there); `result` receives the text after
    /// "<letter>:" up to the next comma or the end (empty when that is
    /// shorter than 3 characters from the letter).
    static std::string ConverterValue(std::string stringValue, char valueName, std::string& result);

    /// Vector texts. Reading keeps `value` as it was when a component is
    /// missing or does not parse.
    static std::string WriteVector(const Vector2& value);
    static std::string WriteVector(const Vector3& value);
    static std::string WriteVector(const Vector2Int& value);
    static void ReadVector(const std::string& text, Vector2& value);
    static void ReadVector(const std::string& text, Vector3& value);
    static void ReadVector(const std::string& text, Vector2Int& value);
};

}  // namespace Vantu::Remote
