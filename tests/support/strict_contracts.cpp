// Every test binary stops at the first broken RB_ASSERT, whatever the build.
#include "engine/core/contract.h"

namespace {
[[maybe_unused]] const bool kStrictContracts = (rb::Contract::SetStrict(true), true);
}  // namespace
