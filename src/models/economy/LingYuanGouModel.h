#pragma once
// Zero-cost offers bought and claimed. No message reaches this model and the client never
// creates one: the screens read these offers from the payment model.

#include <cstdint>
#include <vector>

#include "base/Json.h"

namespace Veyrun {

class LingYuanGouModel {
 public:
  // Empties the lists, then appends each element of "a" to buyId with the element of "b" at the
  // same position to buyTime, and every element of "c" to lingquId. A missing time is 0 and a
  // malformed element is left out, each with a log line; a message whose "a", "b" or "c" is no
  // array changes nothing.
  bool Update(const Json& data);

  std::vector<int32_t> buyId;
  std::vector<int64_t> buyTime;  // parallel to buyId
  std::vector<int32_t> lingquId;
};

}  // namespace Veyrun
