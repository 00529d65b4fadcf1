#pragma once
// A whole-text match against a regular expression, compiled here once: the standard regex
// templates took more compile time in a test file than the rest of it.

#include <string>
#include <vector>

namespace Veyrun::Testing {

// Whether `pattern` matches all of `text`; `groups` gets the whole match and each group, or is
// emptied when it does not match.
bool MatchGroups(const std::string& text, const std::string& pattern, std::vector<std::string>& groups);

}  // namespace Veyrun::Testing
