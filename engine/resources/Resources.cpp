#include <engine/resources/Resources.h>

#include <algorithm>
#include <array>
#include <optional>
#include <filesystem>
#include <map>
#include <set>
#include <typeindex>

#include <engine/core/Log.h>
#include <engine/core/Ref.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/TypeNames.h>
#include <engine/platform/FileSystem.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/JsonFields.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/ReferenceTargets.h>
#include <engine/serialization/TemplateLoader.h>
#include <engine/serialization/TypeRegistry.h>

namespace fs = std::filesystem;

namespace {

struct Cached {
    /// Data assets and loader results are ours; templates belong to the world.
    std::unique_ptr<Object> owned;
    Ref<GameObject> templateRoot;
    Object* object = nullptr;
};

struct LoaderEntry {
    std::string extension;
    Resources::Loader load;
};

struct ResourceState {
    std::string dataRoot;
    std::map<std::string, Cached> cache;
    /// Paths being loaded now: a template that contains itself must not recurse.
    std::set<std::string> loading;
};

// The world has already destroyed the templates when this resets; assets simply go.
ResourceState& State() {
    static StaticSlot<ResourceState> state("Resources");
    return *state;
}

// Loaders are code, not run state: a reset keeps them.
std::vector<LoaderEntry>& Loaders() {
    static std::vector<LoaderEntry> loaders;
    return loaders;
}

bool IsSafePath(const std::string& path) { return FileSystem::StaysInside(path); }

/// Templates that include templates load each other recursively; a chain
/// deeper than this is refused before it can run out of stack.
constexpr std::size_t MAX_TEMPLATE_DEPTH = 64;

std::string BaseName(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A resource path is looked up in resources/ (configs, tuning, templates)
// and then in assets/ (named media: sprites, clips, materials, videos,
// meshes); the first folder that holds a file for it wins.
struct Root {
    std::string folder;  // "resources" or "assets", for labels
    std::string path;    // <data root>/<folder>
};

std::array<Root, 2> Roots() {
    return {Root{"resources", Resources::resourcesRoot()}, Root{"assets", Resources::assetsRoot()}};
}

std::string FileOf(const Root& root, const std::string& path, const std::string& extension) {
    return (fs::path(root.path) / (path + "." + extension)).string();
}

// Where a path's file is: the JSON file, else the first registered loader's
// file, under the first root that holds either; nothing when neither does.
struct Found {
    Root root;
    std::string file;
    /// Empty for the JSON file. A copy: a loader may register others while it runs.
    Resources::Loader loader;
};

std::optional<Found> FindFile(const std::string& path) {
    for (const Root& root : Roots()) {
        std::string json = FileOf(root, path, "json");
        if (FileSystem::Exists(json)) return Found{root, json, {}};
        for (const LoaderEntry& loader : Loaders()) {
            std::string file = FileOf(root, path, loader.extension);
            if (FileSystem::Exists(file)) return Found{root, file, loader.load};
        }
    }
    return std::nullopt;
}

/// A data asset may refer to other resources ({"asset": "Path"}), never to scene objects.
class AssetReferences final : public ReferenceSink {
public:
    explicit AssetReferences(std::string file) : _file(std::move(file)) {}
    void Reference(const ObjectRefSlot& slot, const WrittenRef& ref, FieldFlags, const std::string& where) override {
        std::string fault = ref.isAsset ? AssignAssetReference(ref.asset, ref.type, slot)
                                         : std::string("a data asset can only refer to resources ({\"asset\": ...})");
        if (!fault.empty()) Logger::Log(LogType::Error, _file + ": field " + where + ": " + fault);
    }

private:
    std::string _file;
};

/// Data asset or template from a JSON file; false with `error` on failure.
bool LoadJson(const std::string& path, const Found& found, Cached& cached, std::string& error) {
    const std::string& file = found.file;
    std::string text;
    if (!FileSystem::ReadAllText(file, text)) {
        error = "cannot read " + file + ": " + FileSystem::WhyNotReadable(file);
        return false;
    }
    std::string label = found.root.folder + "/" + path + ".json";
    std::optional<JsonValue> document = JsonValue::Parse(text, &error);
    if (!document.has_value()) {
        error = label + ": " + error;
        return false;
    }
    if (!document->isObject()) {
        error = label + ": the root must be an object";
        return false;
    }
    JsonValue className = (*document)["$class"];
    if (!className.valid()) {
        GameObject* root = TemplateLoader::Load(*document, path, label, BaseName(path), error);
        if (root == nullptr) return false;
        cached.templateRoot = Ref<GameObject>(root);
        cached.object = root;
        return true;
    }
    std::unique_ptr<ScriptableObject> asset = TypeRegistry::CreateAsset(className.AsString());
    if (asset == nullptr) {
        error = label + ": unknown data asset class \"" + className.AsString() + "\"";
        return false;
    }
    asset->SetName(BaseName(path));
    // In the cache before its fields are read, so that assets may refer to each other.
    ScriptableObject* raw = asset.get();
    Cached& entry = State().cache[path];
    entry.owned = std::move(asset);
    entry.object = raw;
    State().loading.erase(path);
    // Data assets read like records: unknown keys are ignored, faults in single fields logged.
    AssetReferences references(label);
    FieldReadOptions options;
    options.where = label;
    options.references = &references;
    ReadFields(*document, [raw](FieldVisitor& v) { raw->VisitFields(v); }, options);
    cached.object = raw;
    raw->OnEnable();
    return true;
}

bool LoadOther(const std::string& path, const Found& found, Cached& cached, std::string& error) {
    std::unique_ptr<Object> object = found.loader(found.file, path, error);
    if (object == nullptr) return false;
    if (object->name().empty()) object->SetName(BaseName(path));
    cached.object = object.get();
    cached.owned = std::move(object);
    return true;
}

}  // namespace

void Resources::SetDataRoot(std::string dataRoot) { State().dataRoot = std::move(dataRoot); }
const std::string& Resources::dataRoot() { return State().dataRoot; }
std::string Resources::resourcesRoot() { return (fs::path(State().dataRoot) / "resources").string(); }
std::string Resources::assetsRoot() { return (fs::path(State().dataRoot) / "assets").string(); }

std::string Resources::ResolveFile(const std::string& relativeFile) {
    for (const Root& root : Roots()) {
        std::string file = (fs::path(root.path) / relativeFile).string();
        if (FileSystem::Exists(file)) return file;
    }
    return (fs::path(resourcesRoot()) / relativeFile).string();
}

Object* Resources::LoadObject(const std::string& path) {
    ResourceState& state = State();
    auto it = state.cache.find(path);
    if (it != state.cache.end()) {
        // A template destroyed by someone reads as gone: load it again.
        if (it->second.owned != nullptr || it->second.templateRoot.Get() != nullptr) return it->second.object;
        state.cache.erase(it);
    }
    if (!IsSafePath(path)) {
        Logger::Log(LogType::Error, "Resources: invalid path \"" + path + "\"");
        return nullptr;
    }
    if (state.loading.count(path) != 0) {
        Logger::Log(LogType::Error, "Resources: \"" + path + "\" contains itself");
        return nullptr;
    }
    // Off the loading list however the load ends: a component or loader that
    // throws must not make the path read as containing itself from then on.
    struct LoadingMark {
        const std::string& path;
        explicit LoadingMark(const std::string& p) : path(p) { State().loading.insert(path); }
        ~LoadingMark() { State().loading.erase(path); }
    } mark(path);
    Cached cached;
    std::string error;
    bool ok = false;
    if (std::optional<Found> found = FindFile(path)) {
        if (state.loading.size() > MAX_TEMPLATE_DEPTH) {
            error = found->file + ": templates include each other more than " + std::to_string(MAX_TEMPLATE_DEPTH) +
                    " levels deep";
        } else {
            ok = !found->loader ? LoadJson(path, *found, cached, error) : LoadOther(path, *found, cached, error);
        }
    } else {
        error = "no resource \"" + path + "\" under " + resourcesRoot() + " or " + assetsRoot();
    }
    if (!ok) {
        Logger::Log(LogType::Error, "Resources: cannot load \"" + path + "\": " + error);
        return nullptr;
    }
    Object* object = cached.object;
    // A data asset put itself in the cache already.
    if (cached.owned != nullptr || cached.templateRoot.Get() != nullptr) State().cache[path] = std::move(cached);
    return object;
}

bool Resources::Exists(const std::string& path) {
    if (State().cache.count(path) != 0) return true;
    return IsSafePath(path) && FindFile(path).has_value();
}

std::vector<std::string> Resources::ListPaths(const std::string& folder) {
    std::vector<std::string> paths;
    std::string trimmed = folder;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    if (!trimmed.empty() && !IsSafePath(trimmed)) return paths;
    std::set<std::string> extensions{".json"};
    for (const LoaderEntry& loader : Loaders()) extensions.insert("." + loader.extension);
    for (const Root& root : Roots()) {
        fs::path base(root.path);
        fs::path start = trimmed.empty() ? base : base / trimmed;
        std::error_code code;
        if (!fs::is_directory(start, code)) continue;
        for (fs::recursive_directory_iterator it(start, code), end; !code && it != end; it.increment(code)) {
            if (!it->is_regular_file(code)) continue;
            fs::path relative = it->path().lexically_relative(base);
            if (extensions.count(relative.extension().string()) == 0) continue;
            paths.push_back(relative.replace_extension().generic_string());
        }
    }
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

void Resources::RegisterLoader(const std::string& extension, Loader loader) {
    for (LoaderEntry& entry : Loaders()) {
        if (entry.extension == extension) {
            entry.load = std::move(loader);
            return;
        }
    }
    Loaders().push_back(LoaderEntry{extension, std::move(loader)});
}

void Resources::UnloadAll() {
    std::map<std::string, Cached> cache = std::move(State().cache);
    State().cache.clear();
    for (auto& [path, cached] : cache) {
        if (GameObject* root = cached.templateRoot.Get()) Object::DestroyImmediate(root);
        if (auto* asset = dynamic_cast<ScriptableObject*>(cached.owned.get())) asset->OnDisable();
    }
}

void Resources::LogWrongType(const std::string& path, const std::type_info& type) {
    std::string name = TypeRegistry::NameOf(std::type_index(type));
    Logger::Log(LogType::Error,
                "Resources: \"" + path + "\" is not a " + (name.empty() ? DemangledTypeName(type) : name));
}
