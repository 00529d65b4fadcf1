#pragma once
// What the goal guide asks of the exploration map when a step hands over to it: on the
// exploration scene (3D scene 6), track the nearest enemy or resource and play the avatar's
// tracking pointer. The exploration layer installs its answer; until then the stand-in records
// each call in `calls`.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {

class IMuBiaoMapGuide {
 public:
  static constexpr int32_t kNearestResource = -1;
  static constexpr int32_t kNearestEnemy = -2;

  virtual ~IMuBiaoMapGuide() = default;
  // `pos` kNearestEnemy: the nearest enemy of enemy id `id` (GetNearestEnemyByEnemyId);
  // kNearestResource: the nearest unopened resource of item id `id` and item type `itemType`,
  // boxes excluded, fog ignored (GetNearestResourceByItemId(id, itemType, true, false)). The
  // cell found becomes the scene's trackingCell, the route is recomputed (GetTrackingRoute) and
  // the pointer plays (trackingComponent.ShowEft(2, 0, false)). Nothing without the scene.
  virtual void TrackNearest(int32_t pos, int32_t id, int32_t itemType) = 0;
};

namespace StandIns {
class MuBiaoMapGuide final : public IMuBiaoMapGuide {
 public:
  void TrackNearest(int32_t pos, int32_t id, int32_t itemType) override {
    calls.push_back("TrackNearest(" + std::to_string(pos) + "," + std::to_string(id) + "," +
                    std::to_string(itemType) + ")");
  }
  std::vector<std::string> calls;
};
}  // namespace StandIns

using MuBiaoMapGuideSeam = Seam<IMuBiaoMapGuide, StandIns::MuBiaoMapGuide>;
extern template class Seam<IMuBiaoMapGuide, StandIns::MuBiaoMapGuide>;

}  // namespace Veyrun
