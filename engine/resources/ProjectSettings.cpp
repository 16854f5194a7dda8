/*
 * Reads project.json into one shared Settings slot and answers queries from it. Load parses the
 * text, resets the slot, copies the record fields in, passes layer names and screen size on, and
 * only then applies the collision matrix. Faults in single fields are gathered rather than
 * stopping the read, so a false result can still leave the readable settings in force.
 */
#include <engine/resources/ProjectSettings.h>

#include <cstdint>

#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>
#include <engine/math/LayerMask.h>
#include <engine/platform/FileSystem.h>
#include <engine/platform/Screen.h>
#include <engine/serialization/JsonFields.h>
#include <engine/serialization/JsonValue.h>

namespace {

// Has to be 32: layers() returns the array as one of 32 strings, and each collision row is a
// 32-bit mask.
constexpr int LAYERS = LayerMask::LAYER_COUNT;

struct ScreenSize {
    int width = 1080;
    int height = 1920;
    VANTU_RECORD(width, height)
};

/// The record part of project.json (the matrix has two forms and is read apart).
struct ProjectFile {
    std::vector<std::string> layers;
    std::vector<std::string> tags;
    std::vector<NavigationAgentSettings> navigationAgents;
    ScreenSize screen;
    VANTU_RECORD(layers, tags, navigationAgents, screen)
};

struct Settings {
    std::array<std::string, LAYERS> layers;
    std::vector<std::string> tags;
    /// Bit b of row a: layers a and b collide. Both bits of a pair must be set.
    std::array<std::uint32_t, LAYERS> collide;
    std::vector<NavigationAgentSettings> agents;
    ScreenSize screen;

    // Every bit starts set, so a pair collides until the matrix or a caller clears it.
    Settings() { collide.fill(0xFFFFFFFFu); }
};

Settings& State() {
    static StaticSlot<Settings> slot("ProjectSettings");
    return *slot;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < LAYERS; }

// Changes one direction only and checks nothing: a and b must already be valid layers, as they
// index the array and set the shift. With b = 5 the mask is 32, and the other bits of row a are
// kept.
void SetBit(int a, int b, bool value) {
    std::uint32_t bit = 1u << b;
    State().collide[a] = value ? (State().collide[a] | bit) : (State().collide[a] & ~bit);
}

// Gives -1 for a number out of range or a value of another kind, which callers reject through
// ValidLayer.
int LayerOf(const JsonValue& value) {
    if (value.isString()) return LayerMask::NameToLayer(value.AsString());
    if (value.isNumber()) {
        // Range-checked before narrowing, so that 4294967296 is not layer 0.
        const std::int64_t layer = value.AsInt(-1);
        return layer >= 0 && layer < LAYERS ? static_cast<int>(layer) : -1;
    }
    return -1;
}

// Each entry is judged by its own length, 2 for a pair or 32 for a row, and entries apply in
// order, so a later one can overwrite an earlier one. A bad entry adds an error and the rest are
// still read.
void ReadMatrix(const JsonValue& matrix, std::vector<std::string>& errors) {
    if (!matrix.valid() || matrix.isNull()) return;
    if (!matrix.isArray()) {
        errors.push_back("layerCollisionMatrix: expected a list");
        return;
    }
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        JsonValue entry = matrix.At(i);
        if (entry.isArray() && entry.size() == 2) {
            int a = LayerOf(entry.At(0));
            int b = LayerOf(entry.At(1));
            if (!ValidLayer(a) || !ValidLayer(b)) {
                errors.push_back("layerCollisionMatrix[" + std::to_string(i) + "]: unknown layer in " + entry.Dump());
                continue;
            }
            // Clears both directions: for [2, 5], bit 5 of row 2 and bit 2 of row 5.
            ProjectSettings::SetLayersCollide(a, b, false);
        } else if (entry.isArray() && entry.size() == static_cast<std::size_t>(LAYERS) && ValidLayer(static_cast<int>(i))) {
            for (int b = 0; b < LAYERS; ++b) {
                JsonValue cell = entry.At(b);
                bool collide = cell.isBool() ? cell.AsBool() : cell.AsInt(1) != 0;
                // A row fills its own direction only. If row 3 has false in column 5 while row 5
                // has true in column 3, LayersCollide still answers false for the pair.
                SetBit(static_cast<int>(i), b, collide);
            }
        } else {
            errors.push_back("layerCollisionMatrix[" + std::to_string(i) +
                             "]: expected a pair of layers or a row of 32 values");
        }
    }
}

bool Fail(const std::string& message, std::string* error) {
    Logger::Log(LogType::Error, message);
    if (error != nullptr) *error = message;
    return false;
}

}  // namespace

bool ProjectSettings::Load(const std::string& dataRoot, std::string* error) {
    std::string path = FileSystem::Combine(dataRoot, "project.json");
    std::string text;
    if (!FileSystem::ReadAllText(path, text)) {
        return Fail("Project settings: cannot read " + path + ": " + FileSystem::WhyNotReadable(path), error);
    }
    std::string parseError;
    std::optional<JsonValue> document = JsonValue::Parse(text, &parseError);
    if (!document.has_value()) return Fail("Project settings: " + path + ": " + parseError, error);

    // Reset only after the text has parsed, so an unreadable or unparsable file leaves the
    // previous settings alone, while a parsed one starts from defaults.
    State() = Settings();
    ProjectFile file;
    std::vector<std::string> errors;
    FieldReadOptions options;
    options.errors = &errors;
    options.where = path;
    ReadFields(*document, [&file](FieldVisitor& v) { file.VisitFields(v); }, options);
    if (file.layers.size() > static_cast<std::size_t>(LAYERS)) {
        errors.push_back(path + ": more than 32 layers");
        // Cut to size because the copy loop below indexes a fixed array by position.
        file.layers.resize(LAYERS);
    }
    Settings& settings = State();
    // With 8 names, layers 0 to 7 are filled and 8 to 31 keep the empty names of the reset.
    for (std::size_t i = 0; i < file.layers.size(); ++i) settings.layers[i] = file.layers[i];
    settings.tags = std::move(file.tags);
    settings.agents = std::move(file.navigationAgents);
    settings.screen = file.screen;
    LayerMask::SetLayerNames(settings.layers);
    Screen::SetResolution(settings.screen.width, settings.screen.height);
    // After the layer names: pairs may name layers.
    const std::size_t beforeMatrix = errors.size();
    ReadMatrix((*document)["layerCollisionMatrix"], errors);
    // ReadMatrix does not know the file, so the path is put in front of its messages alone; those
    // before beforeMatrix are left as they are.
    for (std::size_t i = beforeMatrix; i < errors.size(); ++i) errors[i] = path + ": " + errors[i];

    if (errors.empty()) return true;
    std::string message;
    for (const std::string& e : errors) message += (message.empty() ? "" : "\n") + e;
    return Fail("Project settings: " + message, error);
}

const std::array<std::string, 32>& ProjectSettings::layers() { return State().layers; }
const std::vector<std::string>& ProjectSettings::tags() { return State().tags; }

bool ProjectSettings::LayersCollide(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    const Settings& settings = State();
    // The shift binds tighter than the &, so each half moves the wanted bit down to position 0 and
    // tests it.
    return (settings.collide[a] >> b & 1u) != 0 && (settings.collide[b] >> a & 1u) != 0;
}

void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    SetBit(a, b, collide);
    SetBit(b, a, collide);
}

const std::vector<NavigationAgentSettings>& ProjectSettings::navigationAgents() { return State().agents; }

// The first match in file order wins. The pointer is into the stored list, so it must not be kept
// across another Load or a world reset.
const NavigationAgentSettings* ProjectSettings::FindAgent(int id) {
    for (const NavigationAgentSettings& agent : State().agents) {
        if (agent.id == id) return &agent;
    }
    return nullptr;
}

const NavigationAgentSettings* ProjectSettings::FindAgent(const std::string& name) {
    for (const NavigationAgentSettings& agent : State().agents) {
        if (agent.name == name) return &agent;
    }
    return nullptr;
}

int ProjectSettings::screenWidth() { return State().screen.width; }
int ProjectSettings::screenHeight() { return State().screen.height; }
