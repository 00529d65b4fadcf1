#pragma once
// The daily recharge trail: packs laid out two per row in a snake, claimed one after another,
// each only once the one before it is claimed. A pack whose row names an unlock item starts a
// locked segment: buying that recharge item with crystals opens the segment's packs for the
// day. Claims and unlocks reset on the server at midnight (UTC+8); the trail counts down to it.
//
// Nothing is granted here: a claim sends its request and the trail redraws on the recharge
// answer (1054). A claim or an unlock purchase disables its button until that answer, a refusal
// of the same request (1004), or 10 s, so an unanswered request never leaves it dead. Tapping a
// locked pack scrolls the trail to the first pack of its segment.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/BoundCallback.h"
#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/list/EndlessScrollBar.h"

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

class DropItem;
class EndlessScrollView;

// A handler given a pack id.
using CallBackFunctionWithInt = BoundCallback<int32_t>;

// The data of one trail row: the left and right packs (none where the row has no pack) and the
// handler a locked pack calls with the first pack of its segment.
struct MeiRiChongZhiRow {
  std::optional<StaticEveryDayCZRewVo> left;
  std::optional<StaticEveryDayCZRewVo> right;
  CallBackFunctionWithInt callBack;
};

class MeiRiChongZhiCell : public Engine::Behaviour {
 public:
  static constexpr const char* kClaimFirstTip = "领取前一个礼包后领取";
  static constexpr const char* kUnlockFirstTip = "领取前一个礼包后解锁";
  static constexpr const char* kUnlockText = "位面结晶解锁奖励？";
  static constexpr float kWaitSeconds = 10;

  // Authored.
  Engine::Ref<Ui::Label> txtShowTip;  // the pack id
  Engine::Ref<Ui::Label> txtPrice;
  Engine::Ref<Ui::Label> txtMianFeiLingQu;
  Engine::Ref<Engine::GameObject> btnByBar;          // buy to unlock
  Engine::Ref<Engine::GameObject> btnMianFeiLingqu;  // claim
  Engine::Ref<Engine::GameObject> objPtKeLingqu;     // red dot
  Engine::Ref<Engine::GameObject> objKeLingqu;       // claimable mark
  Engine::Ref<Engine::GameObject> objYiLingQu;       // claimed mark
  Engine::Ref<Engine::GameObject> objWeiJieSuo;      // locked mark
  Engine::Ref<Engine::GameObject> groupGrey;
  Engine::Ref<Engine::GameObject> objJianTouZuo;
  Engine::Ref<Engine::GameObject> objJianTouYou;
  Engine::Ref<Engine::GameObject> objJianTouXia;
  Engine::Ref<Engine::GameObject> groupTiShiFx;
  Engine::Ref<DropItem> drop1;
  Engine::Ref<DropItem> drop2;

  std::optional<StaticEveryDayCZRewVo> staticVo;
  std::optional<StaticChongZhiVo> needCZVo;  // the unlock item, on the segment's first pack
  CallBackFunctionWithInt callBack;
  int32_t needOpenLiBaoId = 0;  // first pack of the segment, 0 when none

  // A cell named `name`, for a row to place and bind.
  static Prefab::Node Describe(const std::string& name);

  void Start() override;
  void OnDestroy() override;
  // Null hides the cell.
  void Create(const StaticEveryDayCZRewVo* vo, CallBackFunctionWithInt cb);
  void Show();
  void ShowViewJianTou();
  void BtnClick(Engine::GameObject* clicked);
  // The confirm's OK: the unlock purchase goes out, the buy button waits for its answer.
  void WhileJieSuoJiangLi(const Payload& unused = {});
  void ShowNewRewIdOpen(const Payload& unused = {});
  void OnNotice(const Payload& unused);
  void OnWaitTimeout(const Payload& unused);
  // The claim or unlock is lost with the link: nothing more will answer it.
  void OnNetDrop(const Payload& unused);

  // A claim or an unlock of this cell is waiting for its answer.
  bool Claiming() const { return claiming_; }
  bool Unlocking() const { return unlocking_; }

 private:
  void EndClaim();
  void EndUnlock();
  void ListenNotice();
  static void SetTappable(const Engine::Ref<Engine::GameObject>& button, bool on);
  bool claiming_ = false;
  bool unlocking_ = false;
  bool noticeListening_ = false;
  int32_t loggedMissingItem_ = 0;
};

class MeiRiChongZhiBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ChongZhiPanel/MeiRiChongZhiBar";
  static constexpr float kCellX = 160;

  Engine::Ref<MeiRiChongZhiCell> cell0;
  Engine::Ref<MeiRiChongZhiCell> cell1;

  static Prefab::Node Describe();
  // Takes a MeiRiChongZhiRow; anything else is logged and hides both cells.
  void Create(const Payload& data) override;
};

class MeiRiChongZhiComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/ChongZhiPanel/MeiRiChongZhiComponent";

  // Authored.
  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> btmPoint;
  Engine::Ref<Ui::Label> txtJieJingNum;
  Engine::Ref<Ui::Label> txtShowTime;
  Engine::Ref<EndlessScrollView> scrollView;
  int32_t barHight = 300;
  // Bars nobody fills; kept for scripts that read it.
  std::vector<Engine::Ref<MeiRiChongZhiBar>> mrczList;

  float scrollHight = 0;
  bool ifFirst = true;
  int64_t targetTime = 0;  // epoch ms of the next reset
  bool ifOpen = false;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // Fits the list between the two anchors.
  void Fit();
  void ShowView(const Payload& unused = {});
  // Scrolls so that the row of pack `id` comes to the top.
  void ScrollViewJumpIds(int32_t id);

  // The pack ids of the last redraw, row by row as laid out (0 where a row has no pack).
  const std::vector<std::pair<int32_t, int32_t>>& shownRows() const { return shownRows_; }

 private:
  void Listen(bool on);
  bool listening_ = false;
  std::vector<std::pair<int32_t, int32_t>> shownRows_;
  std::vector<int32_t> loggedUnknown_;
};

}  // namespace Veyrun
