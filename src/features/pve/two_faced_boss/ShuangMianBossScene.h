#pragma once
// 3D scene 26 behind the two-faced boss screen: the face of the day makes its entrance on the
// turntable; drags turn it, and no touch is taken while the show-up plays. The same template
// again changes nothing; a new one resets the turn.

#include <memory>

#include "features/common/HeroShowUpScene.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroVo;
struct StaticHeroVo;

class ShuangMianBossScene : public HeroShowUpScene {
 public:
  static constexpr const char* kSceneName = "ShuangMianBossScene";

  float reverseSmooth = 1.5f;  // authored, not used
  std::shared_ptr<const HeroVo> heroVo;
  bool ifDragEnd = true;

  static Prefab::Node Describe();

  void Create(std::shared_ptr<const HeroVo> hero);
  // The template already shown changes nothing.
  void Create(const StaticHeroVo& staticHeroVo);

  void OnDragStart(Engine::Vector3 at) override;
  void OnDragEnd(Engine::Vector3 at) override;
};

}  // namespace Veyrun
