#pragma once
// What the hell boss's defeat effect asks of the defeat panel (142) it opens: show the map whose
// final battle was won. The panel implements this.

#include <memory>

namespace Veyrun {

struct StaticTanSuoMapVo;

class ITanSuoDiYuBossDefeatPanel {
 public:
  virtual ~ITanSuoDiYuBossDefeatPanel() = default;
  virtual void Create(std::shared_ptr<const StaticTanSuoMapVo> mapRow) = 0;
};

}  // namespace Veyrun
