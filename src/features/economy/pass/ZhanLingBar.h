#pragma once
// One pass level in the pass screen's list: the level, its free and paid rewards, whether it is
// reached, the claim buttons of the open claims and the claimed marks. The claims send the level
// with operate 2 (free) or 3 (paid); the server decides, and its 1225 redraws the row.
//
// A claim takes the row's claim buttons off until the row is redrawn, the server refuses (an
// error notice, 1004), or 10 s have passed, so an unanswered claim never leaves them dead.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DropItem;

class ZhanLingBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ZhanLingPanel/ZhanLingBar";
  static constexpr int kRewardCells = 2;
  // The 50th row shows no link to the next one, whatever the table holds.
  static constexpr int kLinklessIndex = 49;
  static constexpr float kClaimTimeoutSeconds = 10;

  // Authored.
  Engine::Ref<Ui::Label> txtLevel;
  std::vector<Engine::Ref<DropItem>> itemFree;
  std::vector<Engine::Ref<DropItem>> itemPay;
  Engine::Ref<Engine::GameObject> btnLingQuFree;
  Engine::Ref<Engine::GameObject> btnLingQuPay;
  Engine::Ref<Engine::GameObject> objYiLingQuFree;
  Engine::Ref<Engine::GameObject> objYiLingQuPay;
  Engine::Ref<Engine::GameObject> objYiKaiQi;
  Engine::Ref<Engine::GameObject> objWeiKaiQi;
  Engine::Ref<Engine::GameObject> objExp;
  Engine::Ref<Engine::GameObject> objPayLock;

  std::optional<StaticZhanLingVo> staticZhanLingVo;

  static Prefab::Node Describe();

  void Start() override;
  // Takes the level's row (StaticZhanLingVo); anything else is logged and leaves the row blank.
  void Create(const Payload& data) override;
  void ShowView();
  void BtnClick(Engine::GameObject* clicked) override;
  void OnDestroy() override;
  void OnNotice(const Payload& unused);
  void OnClaimTimeout(const Payload& unused);
  // The claim is lost with the link: nothing more will answer it.
  void OnNetDrop(const Payload& unused);
  // A claim of this row is waiting for its answer.
  bool Claiming() const { return claiming_; }

 private:
  void EndClaim();
  void SetClaimable(bool on);
  bool claiming_ = false;
};

}  // namespace Veyrun
