/*
 * Turns each finished line of a growing text into a waiting order, which a matching request later
 * removes.
 */
#include "logicserver/core/Cuts.h"

#include <algorithm>
#include <charconv>

namespace Veyrun::StandIn {

void CutOrders::Read(const std::string& text, std::vector<std::string>* warnings) {
  // Whole lines only: one still being written is read next time.
  for (size_t end = text.find('\n', read_); end != std::string::npos; end = text.find('\n', read_)) {
    const std::string line = text.substr(read_, end - read_);
    // Moved on before the line is parsed, so a malformed line is passed too and warned about only
    // once.
    read_ = end + 1;
    const size_t blank = line.find(' ');
    const std::string word = line.substr(0, blank);
    int32_t code = 0;
    const char* first = blank == std::string::npos ? nullptr : line.data() + blank + 1;
    const char* last = line.data() + line.size();
    // The digits must reach the line's end: "after 12x" stops at the x and is skipped, as is a
    // line with nothing after the blank.
    const bool number = first && first != last && std::from_chars(first, last, code).ptr == last;
    if ((word != "before" && word != "after") || !number) {
      if (warnings) warnings->push_back("a cut order that is no \"before CODE\" or \"after CODE\": skipped");
      continue;
    }
    waiting_.push_back({word == "before" ? When::BeforeAnswer : When::AfterAnswer, code});
  }
}

std::optional<CutOrders::When> CutOrders::Take(int32_t pktId) {
  // The oldest match wins: "before 7" then "after 7" cut two successive requests 7, in that order.
  const auto it = std::find_if(waiting_.begin(), waiting_.end(), [pktId](const Order& o) { return o.pktId == pktId; });
  if (it == waiting_.end()) return std::nullopt;
  const When when = it->when;
  waiting_.erase(it);
  return when;
}

}  // namespace Veyrun::StandIn
