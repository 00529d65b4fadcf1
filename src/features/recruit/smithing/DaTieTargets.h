#pragma once
// What the smithing game asks of the screens it opens: the result screen (159) is configured
// through this once created; the screen implements it.

#include <cstdint>

namespace Veyrun {

class IDaTieResultTarget {
 public:
  virtual ~IDaTieResultTarget() = default;
  // `reward` is multiplier × the win or loss reward; `happyTimePoint` the bonus points (0 without).
  virtual void Create(bool win, int32_t reward, int32_t happyTimePoint, int32_t nowPoint, int32_t winPoint) = 0;
};

}  // namespace Veyrun
