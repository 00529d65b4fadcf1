#pragma once
// The progress rewards panel (15): the current map's claimed share, its milestone boxes and one
// row per progress goal.

#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun {

struct StaticTanSuoMapVo;

class TanSuoProgressPanel : public BasePanel {
 public:
  static Prefab::Node Describe();
  // Shows that map's goals; null for a map id without a row.
  void Create(const StaticTanSuoMapVo* staticTanSuoMapVo);
};

}  // namespace Veyrun
