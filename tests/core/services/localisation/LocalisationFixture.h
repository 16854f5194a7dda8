#pragma once
// A world for the localisation tests: a small table built in code (English,
// French, German and Chinese), the game config in or out of debug mode, an
// empty save folder, and the service created on demand for a device language.

#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/services/localisation/LocalisationConfig.h"
#include "core/services/localisation/LocalisationService.h"
#include "core/storage/StorageTypes.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Application.h>
#include <engine/resources/ScriptableObject.h>

#include <memory>
#include <string>

namespace Vantu::Testing {

class LocalisationFixture : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        RegisterStorageTypes();
        _versions = ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        gameConfig = ScriptableObject::CreateInstance<::GameConfig>();
        gameConfig->IsDebug = false;
        Configs::Set<::GameConfig>(gameConfig.get());

        table = ScriptableObject::CreateInstance<::LocalisationConfig>();
        table->Ids = {"Menu/Play", "Menu/Blank", "Menu/TwoLines", "Menu/EnglishOnly", "Menu/Score"};
        table->LocalisedStrings = {
            {LanguageType::English, {"Play", "Settings", "First\\nSecond", "Only English", "Score"}},
            // A blank the translator left, and no-break spaces only: both read as untranslated.
            {LanguageType::French, {"Jouer", " ", "Premier\\nSecond", "\xC2\xA0\xC2\xA0", "Points"}},
            // Shorter than the ids: the last ones fall back.
            {LanguageType::German, {"Spielen", "Einstellungen"}},
            {LanguageType::Chinese, {"开始", "设置", "第一\\n第二", "", "分数"}},
        };
        Configs::Set<::LocalisationConfig>(table.get());
    }

    /// The service as created on a device set to `language`, installed as
    /// the game's localisation service.
    LocalisationService* CreateService(SystemLanguage language) {
        Application::SetSystemLanguage(language);
        auto* service = GameObject::Create("Services")->AddComponent<LocalisationService>();
        Services::Provide<ILocalisationService>(service);
        return service;
    }

    /// The service's text for `id` (the answer must be true).
    static std::string Lookup(ILocalisationService& service, const std::string& id) {
        std::string text = "unchanged";
        EXPECT_TRUE(service.TryGetLocalizedValue(id, text)) << id;
        return text;
    }

    std::unique_ptr<::GameConfig> gameConfig;
    std::unique_ptr<::LocalisationConfig> table;

private:
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions;
};

}  // namespace Vantu::Testing
