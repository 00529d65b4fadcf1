#pragma once
// The final-boss win (2017), opened by the battle screen's result routing: the side's damage
// and the picture of the battle's best fighter.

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

class ShenYuanBattleWinPanel : public BattleModelResultPanelBase {
 public:
  static constexpr const char* kBestFolder = "PicRes/JIESUANZHANSHI/";

  Engine::Ref<Engine::GameObject> objUI, btnLog;
  Engine::Ref<Ui::Label> txtDamage;
  Engine::Ref<Ui::Texture> imgBest;
  std::shared_ptr<BattleModel> battleModel;
  // The index in the battle's fighter list of the best one; -1 for none.
  int32_t bestIndex = -1;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<BattleModel> batModel) override;
  // True while the best fighter is shown in the 3D result scene; this layout is not a 3D
  // screen, so the content shows at once.
  bool CheckBest();
  void ShowView();
  void BtnClick(Engine::GameObject* button);
};

}  // namespace Veyrun
