#include "core/events/EventTypeText.h"

#include <engine/core/TypeNames.h>

#include <array>
#include <utility>

namespace Vantu {

namespace {

// The demangled names of the standard types read badly ("std::__cxx11::
// basic_string<...>"), so the few value types events carry are named here.
const std::array<std::pair<const std::type_info*, const char*>, 4> VALUE_TYPE_NAMES{{
    {&typeid(int), "int"},
    {&typeid(bool), "bool"},
    {&typeid(float), "float"},
    {&typeid(std::string), "string"},
}};

}  // namespace

std::string EventArgTypeName(const std::type_info& type) {
    for (const auto& [info, name] : VALUE_TYPE_NAMES) {
        if (*info == type) return name;
    }
    std::string name = DemangledTypeName(type.name());
    while (!name.empty() && (name.back() == '*' || name.back() == ' ')) name.pop_back();
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Vantu
