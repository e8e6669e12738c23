#include "game/profile/profile_slot.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/time_stamp.h"
#include "engine/platform/key_value_store.h"

namespace rb {

namespace {

// FNV-1a: any change of a single byte changes it, which is the damage a disk does.
std::string Checksum(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return fmt::format("{0:016x}", hash);
}

constexpr size_t kChecksumLength = 16;

// The text of a good copy when its checksum holds.
bool SplitGoodCopy(const std::string& copy, std::string& text) {
    if (copy.size() <= kChecksumLength || copy[kChecksumLength] != ' ') return false;
    text = copy.substr(kChecksumLength + 1);
    return Checksum(text) == std::string_view(copy).substr(0, kChecksumLength);
}

// The name after the last of `keys` (in key order) that start with `prefix` and a sequence number;
// written with leading zeros, so that the store's key order is their order.
std::string NextName(const std::vector<std::string>& keys, const std::string& prefix) {
    std::uint64_t next = 1;
    if (!keys.empty()) next = std::strtoull(keys.back().c_str() + prefix.size(), nullptr, 10) + 1;
    return prefix + fmt::format("{0:010}", next);
}

}  // namespace

ProfileSlot::ProfileSlot(KeyValueStore& store, std::string key) : store_(store), key_(std::move(key)) {}

void ProfileSlot::Write(const std::string& text) {
    const std::string checksum = Checksum(text);
    store_.SetString(key_, text);
    store_.SetString(ChecksumKey(), checksum);

    std::vector<std::string> goods = store_.KeysStartingWith(GoodPrefix());
    const std::string copy = checksum + " " + text;
    if (!goods.empty() && store_.GetString(goods.back()) == copy) return;
    goods.push_back(NextName(goods, GoodPrefix()));
    store_.SetString(goods.back(), copy);
    for (size_t i = 0; i + kGoodKept < goods.size(); ++i) store_.Remove(goods[i]);
}

bool ProfileSlot::HasText() const {
    return store_.HasKey(key_);
}

std::string ProfileSlot::Text() const {
    return store_.GetString(key_);
}

bool ProfileSlot::TextMatchesChecksum() const {
    return !store_.HasKey(ChecksumKey()) || store_.GetString(ChecksumKey()) == Checksum(Text());
}

std::vector<std::string> ProfileSlot::GoodTexts() const {
    const std::vector<std::string> goods = store_.KeysStartingWith(GoodPrefix());
    std::vector<std::string> texts;
    for (auto key = goods.rbegin(); key != goods.rend(); ++key)
        if (std::string text; SplitGoodCopy(store_.GetString(*key), text)) texts.push_back(std::move(text));
    return texts;
}

std::string ProfileSlot::KeepRejected(const std::string& text) {
    std::vector<std::string> kept = store_.KeysStartingWith(RejectedPrefix());
    for (const std::string& key : kept)
        if (store_.GetString(key) == text) return key;
    const std::string key = NextName(kept, RejectedPrefix()) + "-" + LocalTimeStamp();
    store_.SetString(key, text);
    kept.push_back(key);
    for (size_t i = 0; i + kRejectedKept < kept.size(); ++i) store_.Remove(kept[i]);
    return key;
}

}  // namespace rb
