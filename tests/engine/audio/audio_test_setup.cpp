// No test may make a sound: OpenAL, whenever a test opens it, gets only its silent output.
#include <cstdlib>

namespace {
const bool kSilentDriver = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();
}  // namespace
