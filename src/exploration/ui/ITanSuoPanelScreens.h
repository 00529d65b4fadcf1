#pragma once
// What the exploration main screen asks of the screens it opens that later features build: the
// rank tip (425) is played. Each feature installs its answer; until then the stand-in records the
// calls in `calls`, so the screen opens them and is tested on its own.

#include <string>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {
namespace Engine {
class GameObject;
}

class ITanSuoPanelScreens {
 public:
  virtual ~ITanSuoPanelScreens() = default;
  // WeiJieTargetTipPanel.Play on the opened rank tip.
  virtual void RankTipPlay(Engine::GameObject* panel) = 0;
};

namespace StandIns {
class TanSuoPanelScreens final : public ITanSuoPanelScreens {
 public:
  void RankTipPlay(Engine::GameObject*) override { calls.emplace_back("WeiJieTargetTipPanel.Play"); }

  // "WeiJieTargetTipPanel.Play", …
  std::vector<std::string> calls;
};
}  // namespace StandIns

using TanSuoPanelScreensSeam = Seam<ITanSuoPanelScreens, StandIns::TanSuoPanelScreens>;
extern template class Seam<ITanSuoPanelScreens, StandIns::TanSuoPanelScreens>;

}  // namespace Veyrun
