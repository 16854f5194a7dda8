/*
 * Default answers for readers that override only the numeric getters: text and switch requests
 * return the caller's fallback, JSON requests the config asset's record.
 */
#include "core/config/remote/RemoteVariables.h"

namespace Vantu::Remote {

std::string RemoteVariables::GetStringValue(RemoteStringValue, std::string defaultValue) { return defaultValue; }

bool RemoteVariables::GetBoolValue(RemoteBoolValue, bool defaultValue) { return defaultValue; }

RemoteJson* RemoteVariables::GetJsonValue(std::type_index type) { return GetDefaultJsonValue(type); }

}  // namespace Vantu::Remote
