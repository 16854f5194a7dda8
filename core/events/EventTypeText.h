#pragma once
#include <string>
#include <typeinfo>

namespace Vantu {

/// The short name of an event's argument type as it reads in messages:
/// "int", "bool", "float", "string", and for anything else the class or
/// enumeration name without its namespaces or pointer mark ("MortalEntity").
std::string EventArgTypeName(const std::type_info& type);

/// The text form of the event type over these arguments: "VEvent",
/// "VEvent<int>", "VEvent<ArmyType, MortalEntityType>".
template <class... Args>
std::string EventTypeText() {
    std::string text = "VEvent";
    if constexpr (sizeof...(Args) > 0) {
        text += '<';
        bool first = true;
        ((text += (first ? "" : ", ") + EventArgTypeName(typeid(Args)), first = false), ...);
        text += '>';
    }
    return text;
}

}  // namespace Vantu
