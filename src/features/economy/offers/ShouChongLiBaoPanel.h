#pragma once
// The newbie-pack screen (151) over its hero scene (22). It shows the current pack (the first of
// 17 to 20 not bought) with its contents, price and the time left of its 24-hour offer; opening
// it on a pack whose offer has not opened asks the server to open it. The buy button goes
// through the pack confirm (150) even after the offer ran out: the server decides. With all four
// bought it hides every pack and closes when the next reward panel closes.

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
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class ShouChongLiBaoScene;
struct StaticChongZhiVo;

class ShouChongLiBaoPanel : public BasePanel {
 public:
  static constexpr int32_t kPanelId = PANEL_ID::ShouChongLiBaoPanel;
  static constexpr int32_t kDefaultHeroId = 80400010;
  static constexpr int kRewardCells = 5;

  // Authored: one presentation object per pack, in pack order.
  Engine::Ref<Engine::GameObject> obj1, obj2, obj3, obj4;
  Engine::Ref<Engine::GameObject> btnChongZhi;
  Engine::Ref<Engine::GameObject> btnTuJian, btnTuJian2;
  Engine::Ref<Ui::Widget> itemWidget;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Ui::Label> txtCountDown;
  Engine::Ref<Ui::Label> txtPrice;

  std::shared_ptr<const StaticChongZhiVo> nowStaticChongZhiVo;
  int64_t targetTime = 0;
  int32_t heroId = kDefaultHeroId;
  // All four are bought: the screen closes with the next reward panel.
  bool listenClose = false;
  Engine::Ref<ShouChongLiBaoScene> scene;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnChongZhi(const Payload& unused = {});
  void OnPnClose(const Payload& closed);
  void BtnClick(Engine::GameObject* btn);

 private:
  void Listen(bool on);
  bool listening_ = false;
  // Pack ids already logged as missing from the recharge table.
  std::vector<int32_t> loggedMissing_;
};

}  // namespace Veyrun
