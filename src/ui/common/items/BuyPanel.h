#pragma once
// One bag stack with a count picker and a use button that sends the bag's use request; or, from
// a reward text, a currency or resource with its fixed name and description. The level check
// is advice to the player; the server decides what may be used and how many.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class PackageVo;
struct StaticItemVo;

class BuyPanel : public BasePanel {
 public:
  // Items whose use button shows but sends nothing.
  static constexpr int32_t kSilentFirst = 4200001;
  static constexpr int32_t kSilentLast = 4200009;
  static constexpr int32_t kMaterialSubType = 2;

  // Authored.
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<DropItem> icon;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<Ui::Label> txtUseNum;
  Engine::Ref<Engine::GameObject> numGroup;
  Engine::Ref<Engine::GameObject> btnMax;
  Engine::Ref<Engine::GameObject> btnMin;
  Engine::Ref<Engine::GameObject> btnSmall;
  Engine::Ref<Engine::GameObject> btnBig;
  Engine::Ref<Engine::GameObject> btnLianZhi;
  Engine::Ref<Engine::GameObject> btnUse;

  std::shared_ptr<PackageVo> packageVo;
  int32_t nowNum = 1;
  int32_t maxNum = 1;
  const StaticItemVo* staticVo = nullptr;

  // A bag stack; the picker's maximum is its count.
  void Create(std::shared_ptr<PackageVo> obj);
  // "type|id|count" without picker or buttons.
  void Create(const std::string& itemStr);
  void ShowView();
  void BtnClick(Engine::GameObject* btn);

  // Binds the buttons; the common first-frame step does not run.
  void Start() override;

  // The panel's layout; no panel id or template path is assigned to it.
  static Prefab::Node Describe();
};

}  // namespace Veyrun
