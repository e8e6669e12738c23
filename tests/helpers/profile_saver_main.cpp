// Saves the profile in a loop until it is killed; the crash test runs it. Usage: profile_saver DIR.
// Every save bumps `golda` and writes it into each weapon's `countCards`, so a torn document would
// show as weapons that disagree. After each save returns it prints the new `golda` on its own line.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <string>

#include "engine/platform/key_value_store.h"
#include "game/profile/profile_loader.h"
#include "game/profile/user.h"

namespace {
// Enough weapons that the document spans several database pages.
constexpr int kWeapons = 300;
// Bounds the run should the test never come to kill it.
constexpr int kMaxSaves = 100000;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
    rb::KeyValueStore::SetShared(rb::KeyValueStore::Open(argv[1]));
    if (!rb::KeyValueStore::Shared().IsPersistent()) return 3;
    if (rb::ProfileLoader::Load() == rb::ProfileLoadResult::Rejected) return 4;

    rb::User& profile = rb::User::Data();
    profile.weapons.resize(kWeapons);
    for (int save = 0; save < kMaxSaves; ++save) {
        ++profile.golda;
        for (int i = 0; i < kWeapons; ++i) profile.weapons[i] = {i, 1, profile.golda, 10 * i};
        profile.ConvertToYG();
        const std::string line = std::to_string(profile.golda) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 5;
    }
    return 0;
}
