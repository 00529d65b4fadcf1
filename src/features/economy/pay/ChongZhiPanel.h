#pragma once
// The recharge screen (1033): four tabs, each a group of objects: diamond packs (0), contracts
// (1), cumulative recharge (2) and crystal packs (3). Other screens open it at a chosen tab, most
// often the crystal tab after a crystal shortage. Holding the finish button for 20 seconds opens
// the check for unfinished store orders (5003). Every recharge answer (1054) redraws the red
// dots of the contract and cumulative tabs and the diamond bars.
//
// The daily-recharge rows have their own component and need a pair of rows with a handler per
// bar, so this screen hands none of them out and keeps no list of daily-recharge bars.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/main/IRechargeSetUp.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ChongZhiBar;
class SelectGroup;

class ChongZhiPanel : public BasePanel {
 public:
  static constexpr int32_t kTabChongZhi = 0;
  static constexpr int32_t kTabQiYue = 1;
  static constexpr int32_t kTabLeiChong = 2;
  static constexpr int32_t kTabJieJing = 3;
  static constexpr float kFinishPressSeconds = 20;
  static constexpr int kDiamondBars = 6;

  // Authored.
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<Engine::GameObject> groupChongZhi;
  Engine::Ref<Engine::GameObject> groupQiYue;
  Engine::Ref<Engine::GameObject> groupLeiChong;
  Engine::Ref<Engine::GameObject> groupJieJing;
  Engine::Ref<Engine::GameObject> btnFinish;
  Engine::Ref<Engine::GameObject> qiyuePt;
  Engine::Ref<Engine::GameObject> leiChongPt;
  std::vector<Engine::Ref<ChongZhiBar>> chongZhiBars;

  int32_t nowIndex = 0;

  static Prefab::Node Describe();

  // The tab to show; the start applies it again, so a screen created with it opens there.
  void Create(int32_t index);
  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  // Shows the group of `index` and hides the other three; any other index changes nothing.
  void OnSelect(int32_t index);
  // Pressed: the order check comes due 20 s later; released: it is called off.
  void BtnPress(Engine::GameObject* go, bool pressed);
  void FinishAllPayment(const Payload& unused = {});

 private:
  void Listen(bool on);
  bool listening_ = false;
};

// The answer to the screens that open a recharge screen at a page: ChongZhiPanel.Create on the
// opened recharge screen, TeHuiChongZhiPanel.Create on the opened discount-pack screen.
class ChongZhiSetUp final : public IRechargeSetUp {
 public:
  explicit ChongZhiSetUp(IRechargeSetUp* previous) : previous_(previous) {}

  void ChongZhiCreate(Engine::GameObject* panel, int32_t type) override;
  void TeHuiChongZhiCreate(Engine::GameObject* panel, int32_t type) override;

 private:
  IRechargeSetUp& Previous();
  IRechargeSetUp* previous_;
};

}  // namespace Veyrun
