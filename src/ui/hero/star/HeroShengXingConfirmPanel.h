#pragma once
// The star-step confirm screen (11): the star rows now and after, the sub-levels for an
// evolution, the attribute rows the step adds and the cost. Either button sends the star request
// and closes the screen; the star page checked the cost before it opened this one.
//
// It does not run the common start step, so it is never marked as started.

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
class Transform;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class HeroVo;
struct StaticHeroShengXingVo;

class HeroShengXingConfirmPanel : public BasePanel {
 public:
  Engine::Ref<Ui::Widget> fitWidget;
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<CommonNeedResource> needResource;
  Engine::Ref<Engine::GameObject> groupSLevel;
  Engine::Ref<Ui::Label> txtSLevel1, txtSLevel2;
  std::vector<Engine::Ref<Ui::Sprite>> stars1, stars2;
  Engine::Ref<Engine::GameObject> btnJinHua, btnShengXing;
  Engine::Ref<Engine::Transform> cellContainer;
  HeroVo* heroVo = nullptr;
  const StaticHeroShengXingVo* nowShengXingVo = nullptr;
  const StaticHeroShengXingVo* nextShengXingVo = nullptr;

  static Prefab::Node Describe();

  void Start() override;
  void Create(HeroVo* heroVo, const StaticHeroShengXingVo* staticHeroShengXingVo);
  void ShowView();
  void UpdateCost(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);
  // The displayed rises of the step, in the next row's order.
  std::vector<AttributeVo> Increases() const;

 private:
  void ShowRows(const std::vector<AttributeVo>& amounts);
  bool sent_ = false;
  CellAssets rowLoads_;
};

}  // namespace Veyrun
