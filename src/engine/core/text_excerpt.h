#pragma once
// Text from outside the game (a file, the command line, a server) as a log line or a message quotes
// it: never whole when it is long, and never a byte that would garble the line.
#include <cstddef>
#include <string>
#include <string_view>

namespace rb {

// The bytes of the UTF-8 character starting at `at`: 0 when they are not one (a stray continuation
// byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF).
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at);

// At most `maxCharacters` characters of `text`, then "... (N bytes in all)" when there is more.
// Valid UTF-8 is shown as it is; any other byte and every control character is escaped ("\xC3",
// "\n", a backslash as "\\"), so that what is shown says exactly what is there.
std::string Excerpt(std::string_view text, std::size_t maxCharacters = 40);

}  // namespace rb
