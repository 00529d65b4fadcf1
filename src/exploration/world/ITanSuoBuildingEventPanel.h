#pragma once
// What a building of the exploration map asks of the building event screen (21) it opens: show
// the building's row. The screen comes with its own issue and implements this.

#include <memory>

namespace Veyrun {

struct StaticTanSuoBuildingVo;

class ITanSuoBuildingEventPanel {
 public:
  virtual ~ITanSuoBuildingEventPanel() = default;
  // The tapped building's row.
  virtual void Create(std::shared_ptr<const StaticTanSuoBuildingVo> row) = 0;
};

}  // namespace Veyrun
