#pragma once
// 3D scene 22: the hero of the newbie-pack screen makes its entrance on the turntable, which the
// player turns by dragging once the show-up is over.

#include "features/common/HeroShowUpScene.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroVo;
struct StaticHeroVo;

class ShouChongLiBaoScene : public HeroShowUpScene {
 public:
  static constexpr const char* kSceneName = "ShouChongLiBaoScene";

  float reverseSmooth = 1.5f;  // authored, not used
  HeroVo* heroVo = nullptr;
  bool ifDragEnd = false;

  static Prefab::Node Describe();

  // The same hero again changes nothing.
  void Create(const StaticHeroVo& hero);
  void Create(HeroVo* hero);

  void OnDragStart(Engine::Vector3 at) override;
  void OnDragEnd(Engine::Vector3 at) override;
};

}  // namespace Veyrun
