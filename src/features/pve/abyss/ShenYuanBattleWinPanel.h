#pragma once
// The final-boss win (2017), opened by the battle screen's result routing: the side's damage
// and the picture of the battle's best fighter, whom a 3D screen first shows in the result scene.

#include <cstdint>
#include <memory>

#include "platform/engine/objects/Trackable.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleModel;
class BattleResultScene;

class ShenYuanBattleWinPanel : public BattleModelResultPanelBase {
 public:
  static constexpr const char* kBestFolder = "PicRes/JIESUANZHANSHI/";
  static constexpr const char* kShowSound = "UI/238-sI-MVP-001";

  Engine::Ref<Engine::GameObject> objUI, btnLog;
  Engine::Ref<Ui::Label> txtDamage;
  Engine::Ref<Ui::Texture> imgBest;
  std::shared_ptr<BattleModel> battleModel;
  // The index in the battle's fighter list of the best one; -1 for none.
  int32_t bestIndex = -1;
  Engine::Ref<BattleResultScene> battleResultScene;  // while the best fighter is shown

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<BattleModel> batModel) override;
  // True when the best fighter is being shown in the 3D result scene (the content follows the
  // show); false when the content was shown at once.
  bool CheckBest();
  // The end of the show: the MVP sound, then the content.
  void OnShowUpEnded();
  void ShowView();
  void BtnClick(Engine::GameObject* button);
};

}  // namespace Veyrun
