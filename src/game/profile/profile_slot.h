#pragma once
// One profile key of the store and the keys that guard it. The text under `key` keeps the
// profile's own format; beside it:
//   `key`.checksum          checksum of that text, as 16 hex digits;
//   `key`.good-<n>          the last kGoodKept texts saved, each as "<checksum> <text>";
//   `key`.rejected-<n>-<time>  texts that failed their checksum or did not read as a profile;
// n rises from 1 with each copy, time is the local "YYYYMMDD-HHMMSS" when the text was kept.
#include <string>
#include <vector>

namespace rb {

class KeyValueStore;

class ProfileSlot {
public:
    static constexpr int kGoodKept = 3;
    static constexpr int kRejectedKept = 10;

    ProfileSlot(KeyValueStore& store, std::string key);

    // Sets the text, its checksum and a good copy; the store's next save writes them together.
    void Write(const std::string& text);

    bool HasText() const;
    const std::string& key() const { return key_; }
    std::string Text() const;
    // False only when a checksum is stored and the text does not match it (a text written before
    // checksums were kept has none).
    bool TextMatchesChecksum() const;
    // The good copies whose checksum holds, newest first.
    std::vector<std::string> GoodTexts() const;
    // Keeps `text` under a numbered, dated key and returns that key; a text already kept is not kept twice.
    // Beyond kRejectedKept the oldest goes.
    std::string KeepRejected(const std::string& text);

private:
    std::string ChecksumKey() const { return key_ + ".checksum"; }
    std::string GoodPrefix() const { return key_ + ".good-"; }
    std::string RejectedPrefix() const { return key_ + ".rejected-"; }

    KeyValueStore& store_;
    std::string key_;
};

}  // namespace rb
