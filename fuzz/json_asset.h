#pragma once
// Feeds an input to one asset reader the way the game loads the asset: parsed as the loader does,
// then read. Refusals (exceptions) are the readers' answer to bad data; only crashes count.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "content/assets/asset_loader.h"
#include "fuzz/quiet_log.h"

namespace rb::fuzz {

template <typename Read>
int ReadAsset(const std::uint8_t* data, std::size_t size, Read read) {
    SilenceLog();
    try {
        read(ParseJsonAsset(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz input"));
    } catch (const std::exception&) {
    }
    return 0;
}

}  // namespace rb::fuzz
