#pragma once
// What the exploration main screen asks of the screens it opens that later features build: the
// small map (79) is configured with its map, the rank tip (425) is played. Each feature installs
// its answer; until then the stand-in records the calls in `calls`, so the screen opens them and
// is tested on its own.

#include <string>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {
namespace Engine {
class GameObject;
}
class TanSuo3DScene;
struct StaticTanSuoMapVo;

class ITanSuoPanelScreens {
 public:
  virtual ~ITanSuoPanelScreens() = default;
  // TanSuoSmallMapPanel2.Create on the opened small map.
  virtual void SmallMapCreate(Engine::GameObject* panel, const StaticTanSuoMapVo& map, TanSuo3DScene& scene) = 0;
  // WeiJieTargetTipPanel.Play on the opened rank tip.
  virtual void RankTipPlay(Engine::GameObject* panel) = 0;
};

namespace StandIns {
class TanSuoPanelScreens final : public ITanSuoPanelScreens {
 public:
  void SmallMapCreate(Engine::GameObject* panel, const StaticTanSuoMapVo& map, TanSuo3DScene& scene) override;
  void RankTipPlay(Engine::GameObject*) override { calls.push_back("WeiJieTargetTipPanel.Play"); }

  // "TanSuoSmallMapPanel2.Create(<map id>)", …
  std::vector<std::string> calls;
};
}  // namespace StandIns

using TanSuoPanelScreensSeam = Seam<ITanSuoPanelScreens, StandIns::TanSuoPanelScreens>;
extern template class Seam<ITanSuoPanelScreens, StandIns::TanSuoPanelScreens>;

}  // namespace Veyrun
