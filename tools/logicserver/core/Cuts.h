#pragma once
// Cuts of the link a road orders (development builds' fault roads): "before CODE" drops the
// connection once the next request CODE has been handled, before its answer goes out; "after
// CODE" drops it right after that answer. Orders come one a line, in a text that only grows (the
// control file the player writes); each is used once, by the first such request after it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Veyrun::StandIn {

class CutOrders {
 public:
  enum class When { BeforeAnswer, AfterAnswer };

  // Takes the orders of `text` beyond those read before; a line that is no order is named in
  // the warning, once, and skipped.
  void Read(const std::string& text, std::vector<std::string>* warnings);
  // The cut ordered for request `pktId`, used up; nullopt when none waits for it.
  std::optional<When> Take(int32_t pktId);

 private:
  struct Order {
    When when;
    int32_t pktId;
  };
  size_t read_ = 0;
  std::vector<Order> waiting_;
};

}  // namespace Veyrun::StandIn
