#pragma once
// The artifact breakthrough confirm screen (82): both major steps, the attribute gains of the
// step and its cost. The confirm button sends the step; after that the screen cannot be closed and
// it closes itself on the next hero list (1025). Its openers check level and cost first.

#include <cstdint>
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
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class HeroVo;
struct StaticHeroShenQiUpVo;

class HeroShenQiJinJieConfirmPanel : public BasePanel {
 public:
  static constexpr const char* kSound = "UI/20-jstp";

  HeroVo* heroVo = nullptr;
  const StaticHeroShenQiUpVo* nowWeiJieVo = nullptr;
  const StaticHeroShenQiUpVo* nextWeiJieVo = nullptr;
  Engine::Ref<Ui::Sprite> imgWeiJie1, imgWeiJie2;
  Engine::Ref<Ui::Label> txtWeiJie1, txtWeiJie2;
  Engine::Ref<Ui::Label> txtWeiJieLevel1, txtWeiJieLevel2;
  Engine::Ref<Engine::Transform> cellContainer;
  Engine::Ref<Ui::Widget> fitWidget;
  Engine::Ref<CommonNeedResource> needResource;
  Engine::Ref<Engine::GameObject> btnTuPo;

  static Prefab::Node Describe();

  // Not the base start step: the screen is never marked as started.
  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo, const StaticHeroShenQiUpVo* now);
  void ShowView();
  void UpdateCost(const Payload& unused);
  void BtnClick(Engine::GameObject* button);
  void OnRoleHeroInfo(const Payload& unused);
  // The gains of the step, multiplied by the hero's artifact multipliers after the subtraction.
  std::vector<AttributeVo> Gains() const;

 private:
  bool subscribed_ = false;
  bool sent_ = false;
  CellAssets rowLoads_;
};

}  // namespace Veyrun
