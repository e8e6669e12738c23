// One durable profile save (User::ConvertToYG: serialise, set, commit with synchronous FULL) into a
// store file in a temporary folder, for a default profile and one carrying many weapon records.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/platform/key_value_store.h"
#include "game/profile/user.h"

namespace rb {
namespace {

void ProfileSave(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "ragbrawl-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    KeyValueStore::SetShared(KeyValueStore::Open(folder));
    User profile;
    profile.weapons.resize(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        ++profile.golda;  // every save has something new to commit
        User::SetData(profile);
        profile.ConvertToYG();
    }
    KeyValueStore::SetShared(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(ProfileSave)->ArgName("weapons")->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rb
