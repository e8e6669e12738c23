#pragma once
// The build's identity: its version and the source commit it was built from ("0.1.0+1a2b3c4d5e6f",
// "-changed" after it when the sources differed from the commit). Recordings replay only in it.
#include <string_view>

namespace rb {

std::string_view BuildId();

}  // namespace rb
