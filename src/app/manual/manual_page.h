#pragma once
// The manual page, made from the lists the game itself uses: the command line's options and the
// default keys, so the page cannot drift from --help or the settings screen.
#include <string>
#include <string_view>

namespace rb {

// `page` with @SYNOPSIS@, @OPTIONS@, @CONTROLS@ and @VERSION@ filled in (roff).
std::string FillManualPage(std::string_view page);

}  // namespace rb
