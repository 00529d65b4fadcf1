#pragma once
// The result view of a rendered test battle (type 20) and of the replays (1000, 1001), screen
// 2026: the test-battle statistics on its log button, and back to the bench when it closes.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/objects/Trackable.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BattleModel;

class BattleCeShiResPanel : public BattleResultPanelBase {
 public:
  static constexpr const char* kPrefabPath = "UI/BattlePanel/BattleResultPanel/BattleCeShiResPanel";
  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemovePanel() override;

  // Keeps the battle; the drop text is not used.
  void Create(const std::string& dropStr, int32_t battleType, int32_t battleId,
              std::shared_ptr<BattleModel> batModel) override;
  void BtnClick(Engine::GameObject* button);

  Engine::Ref<Engine::GameObject> btnLog;
  int32_t battleId = 0;
  int32_t battleType = 0;
  std::shared_ptr<BattleModel> battleModel;

 private:
  // The exploration talk pause this view set and has not yet cleared.
  bool pausedTalk_ = false;
};

}  // namespace Veyrun

#endif
