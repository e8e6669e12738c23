// Saves the profile in a loop until it is killed; the crash test runs it. Usage: profile_saver DIR
// [varying]. Every save bumps `golda` and writes it into each weapon's `countCards`, so a torn
// document would show as weapons that disagree; the number of weapons is SavedWeapons(). After
// each save returns it prints the new `golda` on its own line.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <string>

#include "engine/platform/key_value_store.h"
#include "game/profile/profile_loader.h"
#include "game/profile/user.h"
#include "helpers/profile_saver.h"

namespace {
// Bounds the run should the test never come to kill it.
constexpr int kMaxSaves = 100000;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    const bool varying = argc == 3 && std::string(argv[2]) == "varying";
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
    rb::KeyValueStore::SetShared(rb::KeyValueStore::Open(argv[1]));
    if (!rb::KeyValueStore::Shared().IsPersistent()) return 3;
    if (rb::ProfileLoader::Load() == rb::ProfileLoadResult::Rejected) return 4;

    rb::User& profile = rb::User::Data();
    for (int save = 0; save < kMaxSaves; ++save) {
        ++profile.golda;
        profile.weapons.resize(static_cast<size_t>(rb::test::SavedWeapons(profile.golda, varying)));
        for (int i = 0; i < static_cast<int>(profile.weapons.size()); ++i)
            profile.weapons[static_cast<size_t>(i)] = {i, 1, profile.golda, 10 * i};
        profile.ConvertToYG();
        const std::string line = std::to_string(profile.golda) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 5;
    }
    return 0;
}
