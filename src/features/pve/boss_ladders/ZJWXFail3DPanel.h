#pragma once
// The ultimate boss's defeat after a fight that still paid coins (456): over the 3D result scene
// the MVP's defeat show, then the panel with the coins, and 2.1 s later the close buttons, so it
// cannot be dismissed during the show. A template without the 3D flag shows the close buttons at
// once and no coins. Closing it closes the battle screen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class BattleModel;
class BattleResultScene;
class DropItem;
class HeroIcon;

class ZJWXFail3DPanel : public ZJWXFail3DPanelBase {
 public:
  static constexpr const char* kDropItemPath = "UI/PublicPanel/DropItem";
  static constexpr float kCoinsDelay = 1.1f;

  // Authored.
  Engine::Ref<Engine::GameObject> objUI, btnShowSetting, btnLog;
  Engine::Ref<HeroIcon> heroIconMVP;
  Engine::Ref<Ui::Widget> widgetItem;
  float showCloseTime = 2.1f;

  std::vector<DropVo> dropVos;
  std::vector<Engine::Ref<DropItem>> dropItems;
  std::shared_ptr<BattleModel> battleModel;
  Engine::Ref<BattleResultScene> battleResultScene;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(const std::string& dropStr, std::shared_ptr<BattleModel> batModel, int32_t battleId) override;
  void BtnClick(Engine::GameObject* button);

 private:
  void OnShowUI();
  void ShowCoins(const Payload& unused);
  void ShowCloses(const Payload& unused);
  void PlaceCoins(const Assets::Asset* cellTemplate);
  bool sceneOpened_ = false;
};

}  // namespace Veyrun
