#pragma once
// The star result screen (86): the new star row and the attributes that rose since the star page
// was configured or since the last rise. The first tap before `closeDelay` finishes the tweens;
// a tap after it (or after that first tap) closes the screen. Closing a star rise that unlocks
// features opens the feature-unlock popup (95).
//
// It does not run the common start step, so it is never marked as started.

#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Ui {
class Sprite;
}

namespace Veyrun {

class HeroJinJieResultShuXingBar;
class HeroVo;

class HeroShengXingResultPanel : public BasePanel {
 public:
  static constexpr const char* kOpenSound = "UI/20-jstp";

  float closeDelay = 2.5f;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  Engine::Ref<Engine::GameObject> btnSkip;
  Engine::Ref<Engine::Transform> attContainer;
  HeroVo* heroVo = nullptr;
  std::vector<AttributeVo> nowAtts;
  std::vector<AttributeVo> lastAtt;
  bool showStar = false;
  bool blSkip = false;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void CreateXing(HeroVo* heroVo, const std::vector<AttributeVo>& nowAtts, const std::vector<AttributeVo>& lastAtt);
  void ShowXing();
  void ShowAtt();
  void ShowAnim(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);

 private:
  CellAssets rowLoads_;
};

}  // namespace Veyrun
