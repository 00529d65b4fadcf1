#pragma once
// 3D scene 16 behind the artifact showcase: the artifact model of a hero (or of a template
// alone), turned freely by dragging.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroVo;
class _3DClickListener;
struct StaticHeroVo;

class HeroShenQiGetScene : public Base3DScene {
 public:
  // This folder is spelt apart from the page scene's.
  static constexpr const char* kModelPrefix = "Model/HerosShenQi/";

  HeroVo* heroVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;
  Engine::Ref<Engine::Transform> heroTrans;
  Engine::Ref<Engine::Transform> rotateTrans;
  float rotateSpeed = 0.1f;
  Engine::Ref<Engine::GameObject> modelObj;
  Engine::Ref<Engine::Transform> zhanliUpTrans;
  Engine::Ref<_3DClickListener> clickListener;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  static Prefab::Node Describe();

  void Create(HeroVo* heroVo);
  void Create(const StaticHeroVo* staticHeroVo);
  void ShowView();
  void ShowZhanLiUp();
  void OnClick(Engine::GameObject* clicked);
  void OnDragStart(Engine::Vector3 at);
  void OnDrag(Engine::Vector3 delta);
  void OnDragEnd(Engine::Vector3 at);

  void Start() override;
  void OnDestroy() override;

 private:
  void Hold(Assets::AssetHandlePtr handle);

  std::shared_ptr<const StaticHeroVo> heldStatic_;
  uint64_t request_ = 0;
};

}  // namespace Veyrun
