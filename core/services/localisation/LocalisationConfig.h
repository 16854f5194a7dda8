#pragma once
// The game's text table: every text id once, and per language one list of
// strings in the same order as the ids. Either listed in the asset itself or
// read from a folder of per-language tables when the asset is loaded.

#include "core/config/Config.h"
#include "core/storage/LanguageType.h"

#include <engine/serialization/FieldVisitor.h>

#include <string>
#include <vector>

/// Read by the localisation service through Configs::Get. An id's position
/// in `Ids` is its index in every language's list; a list shorter than the
/// ids leaves the remaining ids to the English fallback.
class LocalisationConfig : public Vantu::Configs::Config {
public:
    /// One language's strings, parallel to `Ids`.
    struct LocalisatedData {
        Vantu::LanguageType LanguageType = Vantu::LanguageType::English;
        std::vector<std::string> Strings;

        VANTU_RECORD(LanguageType, Strings)
    };

    /// The text ids (fields of other records that hold one are marked in
    /// their comments as localisation keys).
    std::vector<std::string> Ids;
    std::vector<LocalisatedData> LocalisedStrings;
    /// Off: the game runs in English whatever the device's language.
    bool EnableLocalisation = true;
    /// A folder under the data root with one table per language,
    /// <LanguageName>.json ("English.json", "French.json" ...), each an object
    /// id -> text. When set, the ids and strings are read from it once the
    /// asset is loaded: English's key order gives `Ids`, and every language
    /// gets one string per id ("" where it has none). "" when the asset lists
    /// its table itself; setting both is an error, and the listed table is kept.
    std::string TablesFolder;

    const std::vector<std::string>& GetIds() const { return Ids; }
    /// The first index whose id is `id`, or -1.
    int GetIndexById(const std::string& id) const;
    /// The first data of `language`, or null.
    const LocalisatedData* GetData(Vantu::LanguageType language) const;
    bool HasLanguage(Vantu::LanguageType language) const { return GetData(language) != nullptr; }

    /// Reads the tables of `TablesFolder`, if set. Faulty files are logged and skipped.
    void OnEnable() override;

    VANTU_FIELDS(Vantu::Configs::Config, Ids, LocalisedStrings, EnableLocalisation, TablesFolder)

private:
    /// The ids and strings came from the folder: enabling again reads it afresh.
    bool _readFromTables = false;
};
