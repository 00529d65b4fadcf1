#pragma once
// The rules of a player-chosen name, shared by the rename screen, role naming and the formation
// name dialog: a length
// in text units (UTF-16 code units, as the server counts them), the blocked-word scan and the
// allowed characters. The server filters names again; these only spare a refused request.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun::RoleNameRule {

inline constexpr size_t kMaxLength = 6;

// Text units of UTF-8 text: two for a code point outside the basic plane, one for each byte
// that is not valid UTF-8.
size_t Length(std::string_view text);

// The blocked-word scan: for each start i while i < n, each length from n − i down to i + 1
// (not down to 1); the first substring equal to a word (exact, case-sensitive) is returned,
// "" when there is none. Substrings that would split a surrogate pair match nothing.
std::string FindBlockedWord(std::string_view name, const std::vector<std::string>& words);

// Ideographs U+4E00–U+9FA5, "_", ASCII letters and digits, at least one; like the end anchor of
// a regular expression, one line feed after the last of them is accepted too.
bool CharactersAllowed(std::string_view name);

// The first refusal of a player-chosen name, in the order the player is told (empty, too long,
// a blocked word, a character outside the rule), as the tip text; "" when the name passes.
const char* Refusal(std::string_view name, const std::vector<std::string>& words);

// Visitor accounts have user names of one shape: 12 text units, "qui" first and "lo" last (the
// packets' rule).
bool IsVisitorName(std::string_view userName);

}  // namespace Veyrun::RoleNameRule
