#pragma once
#include <engine/core/Behaviour.h>

#include <map>
#include <string>
#include <string_view>

/// Drives an object's animations from named parameters. Headless it keeps
/// the parameters as data (the controller's states and clips come with the
/// characters that need them), so code and tests read back what was set.
///
/// Parameters are addressed by name or by id (`StringToHash(name)`, stable
/// for the run and across runs). A parameter is created with its kind on its
/// first set; reading one never set gives false / 0. A trigger stays set
/// until `ResetTrigger` (or until the controller consumes it).
///
/// Serialized fields: "parameters": [{"name": "FillStarted", "type": "Bool",
/// "default": false}, ...] with types Bool, Int, Float and Trigger.
class Animator : public Behaviour {
public:
    enum class ParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

    /// The id of a parameter or state name.
    static int StringToHash(std::string_view name);

    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }

    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }

    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    /// Whether the trigger is set now.
    bool IsTriggerSet(int id) const;
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }

    /// How many times SetTrigger was called for the id (tests read it).
    int TriggerCount(int id) const;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Animator"; }

private:
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float value = 0.0f;
        // Ints apart from floats: a float holds whole numbers exactly only up to 2^24.
        int intValue = 0;
        int triggerCount = 0;
    };
    Parameter& Ensure(int id, ParameterType type);
    const Parameter* Find(int id) const;

    std::map<int, Parameter> _parameters;
};
