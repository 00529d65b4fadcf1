#pragma once
// Checks and escapes for text that comes from outside (command line, settings file, stored or
// received values): whether it is valid UTF-8, as the JSON writer demands of text for the wire,
// and a form that cannot forge or break a log line.

#include <cstddef>
#include <string>
#include <string_view>

namespace Veyrun {

// The byte offset of the first byte that does not start a well-formed UTF-8 sequence (overlong
// forms, surrogates and code points above U+10FFFF included); npos when the text is valid.
size_t FirstInvalidUtf8(std::string_view text);

// Control characters (C0, DEL, C1, and the Unicode line and paragraph separators) written as
// escapes ("\n", "\r", "\t", "\x1b", "\u2028"); everything else unchanged. For outside values
// that hold no secrets, such as file names, settings and command-line arguments; core/LogText.h
// adds the hiding of secrets for server texts and requests.
std::string EscapeForLog(std::string_view text);

// Every byte outside the unreserved set of URLs (RFC 3986: letters, digits, "-._~") as %XX, so
// a value put into a query can neither end it nor add keys.
std::string EscapeForUrl(std::string_view text);

}  // namespace Veyrun
