/*
 * Matches a whole text against a regular expression and hands back its groups as plain strings; a
 * group that took no part comes back empty.
 */
#include "support/TextPattern.h"

#include <regex>

namespace Veyrun::Testing {

bool MatchGroups(const std::string& text, const std::string& pattern, std::vector<std::string>& groups) {
  groups.clear();
  std::smatch parts;
  if (!std::regex_match(text, parts, std::regex(pattern))) return false;
  for (const auto& part : parts) groups.push_back(part.str());
  return true;
}

}  // namespace Veyrun::Testing
