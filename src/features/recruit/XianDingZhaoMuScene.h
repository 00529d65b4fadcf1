#pragma once
// 3D scene 19 behind the limited recruitment screen: the target hero makes its entrance on the
// turntable; shown again after a draw result, the hero idles and the show-up effect is gone.

#include "features/common/HeroShowUpScene.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroVo;
struct StaticHeroVo;

class XianDingZhaoMuScene : public HeroShowUpScene {
 public:
  static constexpr const char* kSceneName = "XianDingZhaoMuScene";

  static Prefab::Node Describe();

  // Shows the template; the template already shown is left as it is.
  void Create(const StaticHeroVo& staticHeroVo);
  // Shows an owned hero's template, even the one already shown.
  void Create(const HeroVo& heroVo);
};

}  // namespace Veyrun
