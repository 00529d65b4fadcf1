#pragma once
// The grade breakthrough confirm screen of an equipment part (80): both grades, the attributes
// before and after, and the cost; the confirm button sends the step. After that the screen
// cannot be closed and it closes itself on the next hero list (1025).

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
struct StaticEquipVo;

class HeroEquipJinJieConfirmPanel : public BasePanel {
 public:
  Engine::Ref<Engine::GameObject> btnTuPo;
  Engine::Ref<Ui::Sprite> imgWeiJie1, imgWeiJie2;
  Engine::Ref<Ui::Label> txtWeiJie1, txtWeiJie2, txtWeiJieLevel1, txtWeiJieLevel2;
  Engine::Ref<Engine::Transform> cellContainer;
  Engine::Ref<Ui::Widget> fitWidget;
  Engine::Ref<CommonNeedResource> needResource;
  HeroVo* heroVo = nullptr;
  const StaticEquipVo* nowWeiJieVo = nullptr;
  const StaticEquipVo* nextWeiJieVo = nullptr;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo, const StaticEquipVo* staticHeroWeiJieVo);
  void ShowView();
  void UpdateCost(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);
  void OnRoleHeroInfo(const Payload& unused);
  // What the next grade adds, in the next row's order.
  std::vector<AttributeVo> Gains() const;

 private:
  bool subscribed_ = false;
  bool sent_ = false;
  CellAssets rowLoads_;
};

}  // namespace Veyrun
