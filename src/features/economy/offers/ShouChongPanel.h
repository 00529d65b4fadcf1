#pragma once
// The first-charge reward screen (443) over its backdrop scene (20). Before any recharge it
// offers the way to the recharge screen, after the first recharge the claim, after the claim
// nothing; every recharge answer redraws it. A claim waits for the server's answer: until it
// comes the claim button stays and a second tap asks again (the server refuses the duplicate).
// The hero among the rewards opens its codex page.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class DropItem;
struct StaticShouChongVo;

class ShouChongPanel : public BasePanel {
 public:
  static constexpr int32_t kPanelId = PANEL_ID::ShouChongPanel;
  static constexpr int kRewardCells = 4;

  // Authored.
  Engine::Ref<Engine::GameObject> btnChongZhi;
  Engine::Ref<Engine::GameObject> btnLingQu;
  Engine::Ref<Engine::GameObject> btnInfo;
  std::vector<Engine::Ref<DropItem>> dropItems;

  // The first row of the first-charge table; empty when the table has none.
  std::shared_ptr<const StaticShouChongVo> shouChongVo;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* btn);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
