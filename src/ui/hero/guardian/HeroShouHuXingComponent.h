#pragma once
// Page 5 of the hero detail screen, the guardian star: tier stars, the current tier's map, the
// rank header, the race material, what the guardian star adds, and the buttons that open the
// upgrade screen. Refreshes on every hero list (1025), shown or not.
//
// Beyond the plain rules: a hero whose level has no level row shows the top state (logged with
// the hero index); a refresh during a tier-map load never leaves two maps.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/hero/IHeroPage.h"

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

class CommonResourceCell;
class EndlessScrollView;
class HeroShouHuXingPageComponent;
struct StaticHeroShouHuXingVo;

class HeroShouHuXingComponent : public Engine::Behaviour, public IHeroPage {
 public:
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<CommonResourceCell> commonResourceCell;
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJieLevel;
  Engine::Ref<Ui::Label> txtWeiJie;
  std::vector<Engine::Ref<Ui::Sprite>> stars;
  Engine::Ref<Engine::Transform> tsComponent;
  Engine::Ref<Engine::GameObject> btnTuPo;
  Engine::Ref<Engine::GameObject> btnShengJi;
  Engine::Ref<Engine::GameObject> objYiManJi;
  Engine::Ref<Engine::GameObject> redpoint;
  HeroVo* heroVo = nullptr;
  const StaticHeroShouHuXingVo* staticHeroShouHuXingVo = nullptr;
  Engine::Ref<HeroShouHuXingPageComponent> heroShouHuXingComponent;
  int32_t lastlLevel = -1;
  std::vector<Assets::AssetHandlePtr> assetHandles;
  // The latest tier-map load; an older one is released when it arrives.
  int32_t mapRequest = 0;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo) override;
  void ShowView(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);
  void KeepMapHandle(Assets::AssetHandlePtr handle);

 private:
  bool subscribed_ = false;
  bool raceLogged_ = false;  // an odd race is logged once per screen
};

}  // namespace Veyrun
