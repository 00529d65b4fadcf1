/*
 * Scans the nesting of outside JSON before parsing it, so the parser does not meet a text deeper
 * than the limit. Both failures give a discarded value; the refusal string tells them apart.
 */
#include "base/OutsideJson.h"

#include <nlohmann/json.hpp>

namespace Veyrun {

bool NestedDeeperThan(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  bool inString = false;
  const char* p = text.data();
  const char* const end = p + text.size();
  for (; p != end; ++p) {
    const char c = *p;
    if (inString) {
      if (c == '\\') {
        // The escaped byte cannot end the string; a cut escape ends the text.
        if (++p == end) break;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        // Exactly `limit` levels pass: with a limit of 2, "[[" goes on and "[[[" returns here.
        if (++depth > limit) return true;
        break;
      case ']':
      case '}':
        // Without the test a stray closer would wrap the unsigned count and spoil the measure of
        // what follows.
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return false;
}

Json ParseOutsideJson(std::string_view text, std::string* refusal, std::size_t limit) {
  if (NestedDeeperThan(text, limit)) {
    if (refusal) *refusal = "nested deeper than " + std::to_string(limit) + " levels";
    return Json(Json::value_t::discarded);
  }
  if (refusal) refusal->clear();
  // The false turns the parser's exceptions off.
  return Json::parse(text, nullptr, false);
}

std::string RefusalOr(const std::string& refusal, std::string_view otherwise) {
  return refusal.empty() ? std::string(otherwise) : refusal;
}

}  // namespace Veyrun
