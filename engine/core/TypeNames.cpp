/*
 * Turns a mangled type name into readable text through the C++ ABI demangler, or returns the input
 * unchanged when demangling fails.
 */
#include <engine/core/TypeNames.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string DemangledTypeName(const char* mangled) {
    int status = 0;
    // The demangler mallocs its result, so free has to release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}
