#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "core/storage/Storage.h"

#include <engine/core/TypeSlot.h>

namespace Vantu {

/// The static store of the save records: each record class is read from its
/// file (the class's registered name + ".json" in the app's private data
/// folder) on first use and cached for the run; saves go through a queue
/// that the game service drains one record per frame. Whatever is still
/// queued is written when the app pauses or quits.
///
/// A write goes through a temporary file and a rename, so a file on disk is
/// always a whole save. A file that cannot be read or parsed is kept aside
/// as "<file>.corrupt-<n>" (never deleted or overwritten), the fault is
/// logged and the record starts from its defaults; when only some values
/// are of the wrong kind, the file is kept aside the same way but the
/// values that could be read are kept. Either way the record as read is
/// written in the file's place at once, and the record is marked as not
/// read whole (Storage::readWhole).
class Storages {
public:
    /// The cached record of class T, read from its file on the first call.
    /// Asked many times a frame by battle code, so each class keeps its record
    /// in a slot of its own, emptied with the cache at a world reset.
    template <class T> static T& Get() {
        const std::size_t slot = TypeSlot<Storages, T>();
        if (Storage* cached = Cached(slot)) return static_cast<T&>(*cached);
        return static_cast<T&>(GetOrLoad(slot, std::type_index(typeid(T)), &Create<T>));
    }

    /// Queues the record of class T for writing, at most once. A class never
    /// read is read from its file for this save only, without being cached.
    template <class T> static void Save() { Enqueue(std::type_index(typeid(T)), &Create<T>); }

    /// Writes the oldest queued record. A failed write is logged, keeps the
    /// record at the head of the queue and asks the app to quit.
    static void UpdateSaveQueue();
    /// Writes every queued record, oldest first (pause and quit). Records
    /// whose write fails stay queued.
    static void WriteSaveQueue();
    /// Deletes every "*Storage.json" of the data folder. The cache and the
    /// queue stay as they are.
    static void ClearStorages();

    static int queuedCount();
    /// Whether the queue holds the cached record of T.
    template <class T> static bool IsQueued() { return IsQueued(std::type_index(typeid(T))); }
    /// The file of the record class registered as `className`.
    static std::string PathOf(const std::string& className);

    /// The device's storage space, in megabytes.
    class StorageUtils {
    public:
        static constexpr int MIN_STORAGE_FREE_SPACE_IN_MB = 140;
        /// True when the free space, in whole megabytes, is below the minimum.
        static bool IsDiskFull();
        static int AvailableSpace();
        static int TotalSpace();
    };

private:
    using Factory = std::unique_ptr<Storage> (*)();

    template <class T> static std::unique_ptr<Storage> Create() {
        static_assert(std::is_base_of_v<Storage, T>, "save records derive from Storage");
        return std::make_unique<T>();
    }

    /// The record cached in `slot`, or null when the class was not read since the last reset.
    static Storage* Cached(std::size_t slot);
    static Storage& GetOrLoad(std::size_t slot, std::type_index type, Factory factory);
    static void Enqueue(std::type_index type, Factory factory);
    static bool IsQueued(std::type_index type);
};

}  // namespace Vantu
