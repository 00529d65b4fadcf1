#pragma once
// The live damage list of a rendered test battle (screen 2021): every fighter's damage with
// overflow, highest first, camp 1 in the first column and the rest in the second, rewritten on
// every recorded hit. Children: "txtDmgData1/txtDmgData1<i>" and "txtDmgData2/txtDmgData2<i>".

#if VEYRUN_DEV_TOOLS

#include <memory>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class BattleModel;
class BattleRoleInfo;
class Payload;

class CeShiShowDmgInBatPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/CeShiPVPPanel/CeShiShowDmgInBatPanel";
  static constexpr int kLabelsPerColumn = 10;
  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // Lays out the columns and follows the battle's hits.
  void Create(std::shared_ptr<BattleModel> model);
  void ShowView(const Payload& payload);
  // Below 0 when a comes first: more damage with overflow first.
  static int SortRoleInfo(const BattleRoleInfo& a, const BattleRoleInfo& b);

  std::vector<Engine::Ref<Ui::Label>> txtDmgData1;
  std::vector<Engine::Ref<Ui::Label>> txtDmgData2;
  std::vector<std::shared_ptr<BattleRoleInfo>> heroInfos;
  // Not kept alive: the battle screen owns the battle.
  std::weak_ptr<BattleModel> battleModel;

 private:
  void StopListening();
};

}  // namespace Veyrun

#endif
