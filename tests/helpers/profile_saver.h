#pragma once
// What the profile saver (profile_saver_main.cpp) writes, for the crash tests that check it.
namespace rb::test {

// Weapons in the save whose `golda` is `golda`. Fixed: enough that the document spans several
// database pages. Varying: from one weapon (a document inside one page) to thousands (a document
// spread over overflow pages), in an order that jumps between small and large.
inline int SavedWeapons(int golda, bool varying) {
    constexpr int kFixed = 300;
    constexpr int kMostVarying = 3000;
    return varying ? 1 + static_cast<int>((static_cast<unsigned>(golda) * 7919u) % kMostVarying) : kFixed;
}

}  // namespace rb::test
