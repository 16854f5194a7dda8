#pragma once
#include <string>
#include <string_view>

namespace Vantu::UI {

/// Whether `identifier` is a plain package name: runs of letters, digits,
/// '_' and '-' joined by single dots. Nothing else may reach the store
/// address, where a '&', '#', '/', '%', space or line break would add a
/// parameter, a fragment or a path and send the player somewhere else.
bool IsPlainPackageName(std::string_view identifier);

/// The app's own store page: "market://details?id=" and the app's
/// identifier; empty when the identifier is not a plain package name.
std::string StorePageUrl();

/// Opens StorePageUrl(). When there is none, logs an error, opens nothing
/// and answers false.
bool OpenStorePage();

}  // namespace Vantu::UI
