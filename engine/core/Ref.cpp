/*
 * Words the error for a member access through a dead reference: id 0 reads as an empty reference,
 * while another id is printed to identify the destroyed object.
 */
#include <engine/core/Ref.h>

#include <engine/core/Log.h>
#include <engine/core/TypeNames.h>

#include <string>

namespace RefDetail {

void LogDeadAccess(InstanceId id, const std::type_info& type) {
    const std::string what = id == 0 ? std::string("an empty reference") : "a reference to destroyed object " +
                                                                              std::to_string(id);
    Logger::Log(LogType::Error, "Ref<" + DemangledTypeName(type) + ">: a member was reached through " + what);
}

}  // namespace RefDetail
