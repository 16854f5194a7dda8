#include "core/storage/Storages.h"

#include "core/util/Debug.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/TypeNames.h>
#include <engine/platform/Application.h>
#include <engine/platform/FileSystem.h>
#include <engine/serialization/TypeRegistry.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <vector>

namespace Vantu {
namespace {

const char* const STORAGE_FILE_PATTERN = "*Storage.json";
const char* const CORRUPT_SUFFIX = ".corrupt-";
// What FileSystem::WriteAllTextAtomic puts after the target's name.
const char* const TEMPORARY_MARK = ".tmp-";
constexpr int MAX_CORRUPT_COPIES = 100000;
constexpr std::int64_t BYTES_PER_MB = 1024 * 1024;

using SaveQueue = std::deque<std::shared_ptr<Storage>>;

struct StoragesState {
    // Keyed by class; only looked up, never iterated, so the order of type_index is irrelevant.
    std::map<std::type_index, std::shared_ptr<Storage>> data;
    // The same records by class slot, for Get's look-up; filled only when a
    // record enters `data`, which never replaces or drops one until a reset.
    std::vector<Storage*> bySlot;
    // Shared, not owned by the cache: a record saved without being read lives only here.
    SaveQueue saveQueue;
    bool hooked = false;
    // The temporary files of cut-short writes, listed once per save folder:
    // each record's load deletes its own from this list, so loading every
    // record reads the folder once, not once per record.
    std::string temporariesFolder;
    bool temporariesListed = false;
    std::vector<std::string> temporaries;
};

bool Contains(const SaveQueue& queue, const std::shared_ptr<Storage>& record) {
    return std::find(queue.begin(), queue.end(), record) != queue.end();
}

StoragesState& State() {
    static StaticSlot<StoragesState> slot("Storages");
    return *slot;
}

void OnPauseChanged(bool paused) {
    if (paused) Storages::WriteSaveQueue();
}

void OnQuitting() { Storages::WriteSaveQueue(); }

/// The queue is written when the app goes away; the hooks are dropped with
/// the application's state, so they are put back after every reset.
void EnsureHooked() {
    StoragesState& state = State();
    if (state.hooked) return;
    state.hooked = true;
    Application::pauseChanged().Add(STATIC_HANDLER(OnPauseChanged));
    Application::quitting().Add(STATIC_HANDLER(OnQuitting));
}

std::string JoinErrors(const std::vector<std::string>& errors) {
    std::string text;
    for (const std::string& error : errors) {
        if (!text.empty()) text += "; ";
        text += error;
    }
    return text.empty() ? std::string("unreadable") : text;
}

/// Moves an unreadable file out of the way under the first free
/// "<file>.corrupt-<n>", so neither it nor an earlier copy is ever lost.
/// False when it stays where it is.
bool KeepAside(const std::string& path, const std::string& reason) {
    for (int n = 1; n <= MAX_CORRUPT_COPIES; ++n) {
        const std::string aside = path + CORRUPT_SUFFIX + std::to_string(n);
        if (FileSystem::Exists(aside)) continue;
        if (FileSystem::Rename(path, aside)) {
            Debug::LogError("Storages: " + path + " could not be read (" + reason + "); kept as " + aside);
            return true;
        }
        Debug::LogError("Storages: " + path + " could not be read (" + reason + ") nor kept aside");
        return false;
    }
    Debug::LogError("Storages: " + path + " could not be read (" + reason + "); too many copies kept aside");
    return false;
}

bool Write(Storage& record);

/// Keeps the file aside and stores the record as read in its place at once:
/// the values that could be read survive the next start even if nothing
/// saves this record during the run. A file that could not be moved is left
/// as it is, never overwritten.
void ReplaceUnreadable(Storage& record, const std::string& path, const std::string& reason) {
    record.SetReadWhole(false);
    if (KeepAside(path, reason)) Write(record);
}

void DeleteTemporariesOf(const std::string& name) {
    StoragesState& state = State();
    const std::string folder = FileSystem::persistentDataPath();
    if (!state.temporariesListed || state.temporariesFolder != folder) {
        state.temporaries = FileSystem::ListFiles(folder, std::string("*.json") + TEMPORARY_MARK + "*");
        state.temporariesFolder = folder;
        state.temporariesListed = true;
    }
    const std::string prefix = name + ".json" + TEMPORARY_MARK;
    std::erase_if(state.temporaries, [&](const std::string& file) {
        if (!file.starts_with(prefix)) return false;
        FileSystem::Delete((std::filesystem::path(folder) / file).string());
        return true;
    });
}

std::shared_ptr<Storage> LoadStorage(std::type_index type, std::unique_ptr<Storage> (*factory)()) {
    std::shared_ptr<Storage> record = factory();
    const std::string name = TypeRegistry::NameOf(type);
    if (name.empty()) {
        Debug::LogError("Storages: save record class not registered: " + DemangledTypeName(type.name()));
        return record;
    }
    record->SetName(name);
    const std::string path = Storages::PathOf(name);
    if (path.empty()) return record;
    // Temporary files of writes cut short by a crash; the save itself is whole.
    DeleteTemporariesOf(name);
    if (!FileSystem::Exists(path)) return record;

    std::string text;
    if (!FileSystem::ReadAllText(path, text)) {
        ReplaceUnreadable(*record, path, "the file cannot be read: " + FileSystem::WhyNotReadable(path));
        return record;
    }
    std::vector<std::string> errors;
    bool ok = false;
    try {
        ok = record->FromJson(text, &errors);
    } catch (const std::exception& e) {
        errors.push_back(e.what());
        record = factory();
        record->SetName(name);
    }
    if (!ok) ReplaceUnreadable(*record, path, JoinErrors(errors));
    return record;
}

bool Write(Storage& record) {
    if (record.name().empty()) {
        Debug::LogError("Storages: a save record of an unregistered class cannot be written");
        return true;  // dropped: it could never be written
    }
    const std::string path = Storages::PathOf(record.name());
    try {
        if (!path.empty() && FileSystem::WriteAllTextAtomic(path, record.ToJson())) return true;
    } catch (const std::exception& e) {
        Debug::LogError("Storages: writing " + record.name() + " failed: " + e.what());
        return false;
    }
    Debug::LogError("Storages: writing " + path + " failed");
    return false;
}

}  // namespace

Storage* Storages::Cached(std::size_t slot) {
    EnsureHooked();
    const std::vector<Storage*>& bySlot = State().bySlot;
    return slot < bySlot.size() ? bySlot[slot] : nullptr;
}

Storage& Storages::GetOrLoad(std::size_t slot, std::type_index type, Factory factory) {
    EnsureHooked();
    StoragesState& state = State();
    auto found = state.data.find(type);
    if (found == state.data.end()) found = state.data.emplace(type, LoadStorage(type, factory)).first;
    Storage& result = *found->second;
    if (slot >= state.bySlot.size()) state.bySlot.resize(slot + 1, nullptr);
    state.bySlot[slot] = &result;
    return result;
}

void Storages::Enqueue(std::type_index type, Factory factory) {
    EnsureHooked();
    StoragesState& state = State();
    auto found = state.data.find(type);
    std::shared_ptr<Storage> record = found != state.data.end() ? found->second : LoadStorage(type, factory);
    if (!Contains(state.saveQueue, record)) state.saveQueue.push_back(std::move(record));
}

bool Storages::IsQueued(std::type_index type) {
    StoragesState& state = State();
    auto found = state.data.find(type);
    return found != state.data.end() && Contains(state.saveQueue, found->second);
}

void Storages::UpdateSaveQueue() {
    EnsureHooked();
    StoragesState& state = State();
    if (state.saveQueue.empty()) return;
    // Held here: a write may log, and a log hook may queue another save.
    std::shared_ptr<Storage> record = state.saveQueue.front();
    if (Write(*record)) {
        if (!state.saveQueue.empty() && state.saveQueue.front() == record) state.saveQueue.pop_front();
        return;
    }
    // Kept at the head: the quit below writes the queue once more, and the
    // previous file is still whole because writes replace it atomically.
    Application::Quit();
}

void Storages::WriteSaveQueue() {
    StoragesState& state = State();
    SaveQueue pending;
    pending.swap(state.saveQueue);
    SaveQueue failed;
    for (const std::shared_ptr<Storage>& record : pending) {
        if (!Write(*record)) failed.push_back(record);
    }
    // Saves queued meanwhile go after the ones that failed, in order.
    for (std::shared_ptr<Storage>& record : state.saveQueue) {
        if (!Contains(failed, record)) failed.push_back(std::move(record));
    }
    state.saveQueue.swap(failed);
}

void Storages::ClearStorages() {
    FileSystem::DeleteByPattern(FileSystem::persistentDataPath(), STORAGE_FILE_PATTERN);
}

int Storages::queuedCount() { return static_cast<int>(State().saveQueue.size()); }

std::string Storages::PathOf(const std::string& className) {
    return FileSystem::Combine(FileSystem::persistentDataPath(), className + ".json");
}

bool Storages::StorageUtils::IsDiskFull() { return AvailableSpace() < MIN_STORAGE_FREE_SPACE_IN_MB; }

int Storages::StorageUtils::AvailableSpace() {
    return static_cast<int>(FileSystem::AvailableSpace(FileSystem::persistentDataPath()) / BYTES_PER_MB);
}

int Storages::StorageUtils::TotalSpace() {
    return static_cast<int>(FileSystem::TotalSpace(FileSystem::persistentDataPath()) / BYTES_PER_MB);
}

}  // namespace Vantu
