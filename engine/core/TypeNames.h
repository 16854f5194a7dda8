#pragma once
#include <string>
#include <typeinfo>

/// The readable full name of a C++ type ("Vantu::GameStorage"), for
/// messages; the compiler's own name when it cannot be demangled.
std::string DemangledTypeName(const char* mangled);
inline std::string DemangledTypeName(const std::type_info& type) { return DemangledTypeName(type.name()); }
