#pragma once
// What the exploration world asks of the map loading screen (4009) it opens before a map
// change: show the new map's row. The screen comes with its own issue and implements this.

#include <memory>

namespace Veyrun {

struct StaticTanSuoMapVo;

class ITanSuoMapLoadingPanel {
 public:
  virtual ~ITanSuoMapLoadingPanel() = default;
  // The row of the map being loaded; null when the map has no row.
  virtual void Create(std::shared_ptr<const StaticTanSuoMapVo> row) = 0;
};

}  // namespace Veyrun
