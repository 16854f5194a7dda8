#include "core/services/localisation/LocalisationConfig.h"

#include <engine/core/Log.h>
#include <engine/platform/FileSystem.h>
#include <engine/resources/Resources.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;
using Vantu::LanguageType;

constexpr std::string_view LOG_PREFIX = "LocalisationConfig: ";

void LogError(const std::string& message) { Logger::Log(LogType::Error, std::string(LOG_PREFIX) + message); }

// The language a table file is named after ("German.json"), if any. Unknown
// is the "no language" marker, not a language with texts.
std::optional<LanguageType> LanguageOfFile(const fs::path& file) {
    if (file.extension() != ".json") return std::nullopt;
    const std::string stem = file.stem().string();
    for (const auto& [language, name] : Vantu::LANGUAGE_TYPE_NAMES) {
        if (language != LanguageType::Unknown && name == stem) return language;
    }
    return std::nullopt;
}

struct Table {
    LanguageType language;
    std::string file;
    nlohmann::json texts;
    /// The ids in the order the file writes them (each once): the English
    /// table's order is the id list's.
    std::vector<std::string> order;
};

// Every readable table of `folder` in file-name order; the others are logged.
std::vector<Table> ReadTables(const fs::path& folder) {
    std::vector<Table> tables;
    std::error_code code;
    if (!fs::is_directory(folder, code)) {
        LogError("no tables folder " + folder.string());
        return tables;
    }
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        if (it->is_regular_file(code)) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string file = path.string();
        const std::optional<LanguageType> language = LanguageOfFile(path);
        if (!language.has_value()) {
            LogError(file + ": not named after a language (\"English.json\", \"French.json\" ...); skipped");
            continue;
        }
        std::string text;
        if (!FileSystem::ReadAllText(file, text)) {
            LogError("cannot read " + file + "; skipped");
            continue;
        }
        // The keys of the outermost object in file order, each once, gathered
        // while parsing: an order-keeping JSON object would look each key up
        // one by one, and a table of many ids would read in quadratic time.
        std::vector<std::string> order;
        std::set<std::string> seen;
        nlohmann::json texts = nlohmann::json::parse(
            text,
            [&order, &seen](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
                if (event == nlohmann::json::parse_event_t::key && depth == 1 && seen.insert(parsed.get<std::string>()).second) {
                    order.push_back(parsed.get<std::string>());
                }
                return true;
            },
            false);
        if (texts.is_discarded() || !texts.is_object()) {
            LogError(file + ": not a JSON object of id -> text; skipped");
            continue;
        }
        tables.push_back(Table{*language, file, std::move(texts), std::move(order)});
    }
    return tables;
}

// The text of `id` in `table`; "" with an error when it is not a string.
std::string TextOf(const Table& table, const std::string& id, const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    LogError(table.file + ": the text of \"" + id + "\" is not a string; read as \"\"");
    return {};
}

}  // namespace

int LocalisationConfig::GetIndexById(const std::string& id) const {
    const auto found = std::find(Ids.begin(), Ids.end(), id);
    return found == Ids.end() ? -1 : static_cast<int>(found - Ids.begin());
}

const LocalisationConfig::LocalisatedData* LocalisationConfig::GetData(Vantu::LanguageType language) const {
    for (const LocalisatedData& data : LocalisedStrings) {
        if (data.LanguageType == language) return &data;
    }
    return nullptr;
}

void LocalisationConfig::OnEnable() {
    if (TablesFolder.empty()) return;
    if (_readFromTables) {
        Ids.clear();
        LocalisedStrings.clear();
    } else if (!Ids.empty() || !LocalisedStrings.empty()) {
        // Two sources for one table would drift apart: keep what is listed and say so.
        LogError("TablesFolder \"" + TablesFolder +
                 "\" is set and the asset lists its table too; the listed table is kept, the folder not read");
        return;
    }
    _readFromTables = true;

    const fs::path folder = fs::path(Resources::dataRoot()) / TablesFolder;
    const std::vector<Table> tables = ReadTables(folder);
    const auto english = std::find_if(tables.begin(), tables.end(),
                                      [](const Table& table) { return table.language == LanguageType::English; });
    if (english == tables.end()) {
        // Without English there is no id list to align the others with.
        LogError("no readable English.json in " + folder.string() + "; no texts loaded");
        return;
    }
    Ids = english->order;

    const std::set<std::string> known(Ids.begin(), Ids.end());
    for (const Table& table : tables) {
        LocalisatedData data;
        data.LanguageType = table.language;
        data.Strings.reserve(Ids.size());
        for (const std::string& id : Ids) {
            const auto found = table.texts.find(id);
            data.Strings.push_back(found == table.texts.end() ? std::string() : TextOf(table, id, *found));
        }
        for (const std::string& id : table.order) {
            if (known.count(id) == 0) {
                Logger::Log(LogType::Warning, std::string(LOG_PREFIX) + table.file + ": id \"" + id +
                                                  "\" is not in English.json; skipped");
            }
        }
        LocalisedStrings.push_back(std::move(data));
    }
}
