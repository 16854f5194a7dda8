// The save storage's two costs: writing one record (what a frame pays when
// the queue holds something; every write is a whole-file atomic replace),
// and reading all twelve records at start-up.
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"
#include "tests/core/storage/AllRecords.h"

#include <engine/loop/World.h>
#include <engine/platform/FileSystem.h>
#include <engine/serialization/TypeRegistry.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

using Vantu::Storages;

/// A fresh world over an empty save folder of its own.
std::filesystem::path BeginStorageRun() {
    World::Reset();
    RegisterEngineTypes();
    Vantu::RegisterStorageTypes();
    const auto folder = std::filesystem::temp_directory_path() / ("vantu-bench-storage-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    FileSystem::SetPersistentDataPath(folder.string());
    return folder;
}

void EndStorageRun(const std::filesystem::path& folder) {
    World::Reset();
    std::filesystem::remove_all(folder);
}

void StorageSaveOneRecord(benchmark::State& state) {
    const auto folder = BeginStorageRun();
    Vantu::Tests::AllRecords().front().fill(1);  // the game record, with lists filled
    for (auto _ : state) {
        Storages::Save<Vantu::GameStorage>();
        Storages::UpdateSaveQueue();
    }
    EndStorageRun(folder);
}
BENCHMARK(StorageSaveOneRecord)->Unit(benchmark::kMicrosecond);

void StorageLoadAllRecords(benchmark::State& state) {
    const auto folder = BeginStorageRun();
    for (const Vantu::Tests::RecordEntry& record : Vantu::Tests::AllRecords()) {
        record.fill(1);
        record.save();
    }
    Storages::WriteSaveQueue();
    for (auto _ : state) {
        state.PauseTiming();
        World::Reset();  // drops the cache, as a new start would
        FileSystem::SetPersistentDataPath(folder.string());
        state.ResumeTiming();
        for (const Vantu::Tests::RecordEntry& record : Vantu::Tests::AllRecords()) {
            benchmark::DoNotOptimize(&record.get());
        }
    }
    EndStorageRun(folder);
}
BENCHMARK(StorageLoadAllRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
