#pragma once
// The discount-pack screen (1044): tab 0 holds the daily recharge trail; tabs 1, 2 and 3 list the
// daily, weekly and monthly discount packs through one list component. With the offers switched
// off only tab 0 is offered; with them on the weekly tab waits for a recharge total of 30 and the
// monthly one for 100. Each recharge answer (1054) redraws the tabs' red dots and the list.

#include <cstdint>
#include <set>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class EndlessScrollView;
class SelectGroup;
struct StaticChongZhiVo;

// The packs of one period (1 day, 2 week, 3 month) that the player's rank tier sees, three to a
// row: free packs always; priced packs of rank row 1 up to tier 2, else those whose rank row is
// of the player's tier. A priced pack whose rank row is missing is listed for no tier.
class TeHuiChongZhiComponent : public Engine::Behaviour {
 public:
  // Authored.
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> btmPoint;
  Engine::Ref<Ui::Label> txtJieJingNum;
  Engine::Ref<Ui::Label> txtZuanShiNum;
  Engine::Ref<Ui::Label> txtTypeTiple;
  Engine::Ref<Ui::Label> txtShowTime;

  float scrollHight = 0;
  int32_t thType = 0;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(int32_t thlbType);
  void ShowView(const Payload& unused = {});
  // The packs listed for `thType`, in table order.
  std::vector<const StaticChongZhiVo*> Packs();
  // The list between the two anchors.
  void FitList();

 private:
  bool listening_ = false;
  std::set<int32_t> loggedPacks_;
};

class TeHuiChongZhiPanel : public BasePanel {
 public:
  static constexpr int32_t kTabMeiRiChongZhi = 0;
  static constexpr int32_t kTabDay = 1;
  static constexpr int32_t kTabWeek = 2;
  static constexpr int32_t kTabMonth = 3;

  // Authored.
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<Engine::GameObject> groupMeiRiChongZhi;
  Engine::Ref<TeHuiChongZhiComponent> thCZComponent;
  Engine::Ref<Engine::GameObject> teHuiRiLiBaoPt;
  Engine::Ref<Engine::GameObject> teHuiZhouLiBaoPt;
  Engine::Ref<Engine::GameObject> teHuiYuePt;
  Engine::Ref<Engine::GameObject> meiRiChongZhiPt;

  int32_t nowIndex = 0;
  int32_t type2OpenLv = 30;
  int32_t type3OpenLv = 100;

  static Prefab::Node Describe();

  // The tab to show; the start applies it again, so a screen created with it opens there.
  void Create(int32_t index);
  void Start() override;
  void OnDestroy() override;
  // The tabs' red dots and, with the offers on, which of the weekly and monthly tabs are offered.
  void ShowView(const Payload& unused = {});
  // 0 shows the trail, 1 to 3 the list of that period; any other index changes nothing.
  void OnSelect(int32_t index);

 private:
  void ShowTab(int32_t index, bool shown);
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
