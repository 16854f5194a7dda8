#pragma once
#include "core/services/localisation/ILocalisationService.h"

#include <engine/core/Behaviour.h>
#include <engine/platform/SystemLanguage.h>

#include <string>

class LocalisationConfig;

namespace Vantu {

/// The services scene's text look-up. The device's language is decided when
/// the component is created and kept for the run; each look-up reads the
/// table in force (Configs::Get<LocalisationConfig>) and, in debug mode, the
/// language override of the game save, so a debug switch shows at once.
class LocalisationService : public Behaviour, public ILocalisationService {
public:
    /// The service once created; null before.
    static ILocalisationService* Instance();

    bool TryGetLocalizedValue(const std::string& id, std::string& localized) override;
    LanguageType GetLanguage() override;

    /// The table's language for a platform language: the Chinese variants
    /// share one table, languages without a table read English.
    static LanguageType MapSystemLanguage(SystemLanguage language);

    const char* TypeName() const override { return "LocalisationService"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The debug override when it applies, else the device's language.
    LanguageType LookupLanguage();

    LanguageType _deviceLanguage = LanguageType::Unknown;
};

}  // namespace Vantu
