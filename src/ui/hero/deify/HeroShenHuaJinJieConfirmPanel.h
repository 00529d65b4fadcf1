#pragma once
// The deification stage confirm screen (81): the progress before and after, the gains of the
// step and its cost; the confirm button sends the step. After that the screen cannot be closed
// and it closes itself on the next hero list (1025).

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
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class HeroVo;
struct StaticShenHuaVo;

class HeroShenHuaJinJieConfirmPanel : public BasePanel {
 public:
  static constexpr const char* kSound = "UI/20-jstp";

  Engine::Ref<Engine::GameObject> btnTuPo;
  Engine::Ref<Ui::Label> txtPercent1, txtPercent2;
  Engine::Ref<Engine::Transform> cellContainer;
  Engine::Ref<Ui::Widget> fitWidget;
  Engine::Ref<CommonNeedResource> needResource;
  HeroVo* heroVo = nullptr;
  const StaticShenHuaVo* nowWeiJieVo = nullptr;
  const StaticShenHuaVo* nextWeiJieVo = nullptr;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo, const StaticShenHuaVo* staticHeroWeiJieVo);
  void ShowView();
  void UpdateCost(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);
  void OnRoleHeroInfo(const Payload& unused);
  // The gains the rows show, in the order of the next row's bonus.
  std::vector<AttributeVo> Gains() const;
  bool Sent() const { return sent_; }

 private:
  void ShowRows(const std::vector<AttributeVo>& gains);

  Engine::Ref<HeroVo> heldHero_;
  bool subscribed_ = false;
  bool sent_ = false;
  CellAssets rowLoads_;
};

}  // namespace Veyrun
