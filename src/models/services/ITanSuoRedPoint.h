#pragma once
// The red-dot rule of an exploration map's progress rewards, as the map record refreshes its
// flag. The rule belongs to the main-screen layer; until it installs its own the stand-in
// answers by the rule itself: a progress entry whose count reaches the number of its
// parameters and that is not claimed yet, or an unclaimed box entry whose points (its first
// parameter) are at most the map's points.

#include "base/SeamStandIn.h"

namespace Veyrun {

class TanSuoMapVo;

class ITanSuoRedPoint {
 public:
  virtual ~ITanSuoRedPoint() = default;
  virtual bool TanSuoProgress(const TanSuoMapVo& vo) = 0;
};

namespace ModelServices {

class TanSuoRedPointStandIn final : public ITanSuoRedPoint {
 public:
  bool TanSuoProgress(const TanSuoMapVo& vo) override;
};

using TanSuoRedPointSeam = Seam<ITanSuoRedPoint, TanSuoRedPointStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
