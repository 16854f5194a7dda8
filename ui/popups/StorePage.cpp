/*
 * Builds the app's store address from its identifier and opens it. The identifier is checked
 * before it is joined to the address, and an empty address stands for "no page".
 */
#include "ui/popups/StorePage.h"

#include "core/util/Debug.h"

#include <engine/platform/Application.h>

namespace Vantu::UI {

namespace {
constexpr const char* STORE_PAGE = "market://details?id=";

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
}  // namespace

// runStarted tells whether the current run between dots has a character yet. "a.b" passes, "a..b"
// fails at the second dot, and "a." and an empty identifier fail at the final return.
bool IsPlainPackageName(std::string_view identifier) {
    bool runStarted = false;
    for (char c : identifier) {
        if (c == '.') {
            if (!runStarted) return false;
            runStarted = false;
        } else if (IsNameChar(c)) {
            runStarted = true;
        } else {
            return false;
        }
    }
    return runStarted;
}

std::string StorePageUrl() {
    const std::string& identifier = Application::identifier();
    return IsPlainPackageName(identifier) ? STORE_PAGE + identifier : std::string();
}

bool OpenStorePage() {
    const std::string url = StorePageUrl();
    if (url.empty()) {
        Debug::LogError("StorePage: the app identifier is not a package name; no store page opened");
        return false;
    }
    Application::OpenURL(url);
    return true;
}

}  // namespace Vantu::UI
