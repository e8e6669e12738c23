// A store file of any content, opened as the game opens its own at start-up, then written to.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/key_value_store.h"
#include "fuzz/quiet_log.h"

namespace {

// One folder for the whole run, emptied after each input; in memory when the system offers it.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        return base / ("ragbrawl-store-fuzz-" + std::to_string(getpid()));
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rb::fuzz::SilenceLog();
    std::filesystem::create_directories(Folder());
    std::ofstream(Folder() / rb::KeyValueStore::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        auto store = rb::KeyValueStore::Open(Folder());
        for (const std::string& key : store->KeysStartingWith("")) store->GetString(key);
        store->SetString("Data", "{}");
        store->Save();
    }
    std::filesystem::remove_all(Folder());
    return 0;
}
