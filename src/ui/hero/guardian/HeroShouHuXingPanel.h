#pragma once
// The guardian-star overview (12) of one hero: tier stars, the current tier's map, the rank
// header, what the guardian star adds, and the breakthrough button at a tier's last sub-level.
// It does not run the common start step, so it is never marked as started. The tutorial looks
// at `btnTuPo` and the map cells' `objNow`.
//
// The attribute list shows what the guardian star adds, as the page does. A refresh during a
// tier-map load never leaves two maps.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class HeroShouHuXingPageComponent;
class HeroVo;
struct StaticHeroShouHuXingVo;

class HeroShouHuXingPanel : public BasePanel {
 public:
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJieLevel;
  Engine::Ref<Ui::Label> txtWeiJie;
  std::vector<Engine::Ref<Ui::Sprite>> stars;
  Engine::Ref<Engine::Transform> tsComponent;
  Engine::Ref<Engine::GameObject> btnTuPo;
  HeroVo* heroVo = nullptr;
  const StaticHeroShouHuXingVo* staticHeroShouHuXingVo = nullptr;
  Engine::Ref<HeroShouHuXingPageComponent> heroShouHuXingComponent;
  int32_t lastlLevel = -1;
  // The latest tier-map load; an older one is released when it arrives.
  int32_t mapRequest = 0;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo, const StaticHeroShouHuXingVo* row);
  void ShowView(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);
  void KeepMapHandle(Assets::AssetHandlePtr handle);

 private:
  bool subscribed_ = false;
};

}  // namespace Veyrun
