// Reading JSON must stay near linear in the input, whatever its shape: an
// object of many keys (a hostile remote config, a large map in a save) and
// a long list of elements that cannot be read. Compare the per-key time
// across the sizes: it should barely grow.
#include <engine/core/LogCapture.h>
#include <engine/serialization/JsonRecord.h>

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct ManyKeys {
    std::map<std::string, int> values;
    VANTU_RECORD(values)
};

struct Element {
    int count = 0;
    VANTU_RECORD(count)
};

struct ManyElements {
    std::vector<Element> elements;
    VANTU_RECORD(elements)
};

std::string ObjectOfKeys(int keys) {
    std::string json = R"({"values":{)";
    for (int i = 0; i < keys; ++i) json += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return json + "}}";
}

void JsonReadObjectOfManyKeys(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const std::string json = ObjectOfKeys(keys);
    for (auto _ : state) {
        ManyKeys record;
        benchmark::DoNotOptimize(FromJson(json, record));
    }
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(JsonReadObjectOfManyKeys)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

void JsonWriteObjectOfManyKeys(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    ManyKeys record;
    FromJson(ObjectOfKeys(keys), record);
    for (auto _ : state) benchmark::DoNotOptimize(ToJson(record));
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(JsonWriteObjectOfManyKeys)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

// Each element is of the wrong kind: left out and counted, one log line.
void JsonReadListOfUnreadableElements(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string json = R"({"elements":[)";
    for (int i = 0; i < count; ++i) json += i == 0 ? "1" : ",1";
    json += "]}";
    LogCapture quiet;
    for (auto _ : state) {
        ManyElements record;
        benchmark::DoNotOptimize(FromJson(json, record));
        quiet.Clear();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(JsonReadListOfUnreadableElements)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
