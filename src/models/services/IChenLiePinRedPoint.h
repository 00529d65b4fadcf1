#pragma once
// The red-dot rule of one exhibit, as the exhibit records ask it at every update.

#include <cstdint>
#include <set>
#include <vector>

#include "base/SeamStandIn.h"
#include "models/collections/ChenLiePinVo.h"

namespace Veyrun {

class IChenLiePinRedPoint {
 public:
  virtual ~IChenLiePinRedPoint() = default;
  // Whether the exhibit's next star row exists and its cost is affordable.
  virtual bool ChenLiePin(const ChenLiePinVo& vo) = 0;
};

namespace ModelServices {

// Records the exhibits asked about; answers true for the ids in `tipIds`.
class ChenLiePinRedPointStandIn final : public IChenLiePinRedPoint {
 public:
  bool ChenLiePin(const ChenLiePinVo& vo) override {
    asked.push_back(vo.id);
    return tipIds.count(vo.id) != 0;
  }
  void Reset() {
    asked.clear();
    tipIds.clear();
  }
  std::vector<int32_t> asked;
  std::set<int32_t> tipIds;
};

using ChenLiePinRedPointSeam = Seam<IChenLiePinRedPoint, ChenLiePinRedPointStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
