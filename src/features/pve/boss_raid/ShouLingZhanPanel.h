#pragma once
// The raid's main screen (293): the shared boss list (own bosses, then claimable ones, then
// the others, shuffled once per opening or refresh), paging while the last row is in view,
// the attack and summon counters, summon, help and refresh, the week countdown and the
// buttons to the rule, chat, ranking, shop, mail and purchase screens.
//
// A summon clears `clickable` until its reply; an error notice for request 71, a lost
// connection or 10 seconds without an answer release it too, so the screen never stays dead.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Panel;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class ShouLingBossVo;

class ShouLingZhanPanel : public BasePanel {
 public:
  static constexpr const char* kNightSummon = "每天0点至8点无法召唤首领";
  static constexpr const char* kNoSummons = "召唤次数不足";
  static constexpr const char* kHelpSent = "已向其他玩家求助";
  static constexpr const char* kNoHelp = "当前无法求助";
  static constexpr const char* kAttacksLeft = "当前攻击次数未使用完";
  static constexpr const char* kSummonsFull = "召唤次数已满";
  static constexpr float kSummonWaitSeconds = 10.0f;

  // The position (0 to `upTo` inclusive) each shuffled boss is inserted at. A clock-seeded
  // uniform draw unless a test sets its own; an empty function restores that.
  using PositionDraw = std::function<int32_t(int32_t upTo)>;
  static void SetPositionDraw(PositionDraw draw);
  static int32_t DrawPosition(int32_t upTo);

  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> topPoint, bottomPoint, bottomBarTrans;
  Engine::Ref<Engine::GameObject> btnRule, btnChat, btnAddChallenge, btnAddZhaoHuan, btnQiuZhu, btnShuaXin, btnRank,
      btnShop, btnZhaoHuan, btnEmail;
  Engine::Ref<Ui::Label> txtChallengeNum, txtZhaoHuanNum, txtCountDown, txtShuaXin;
  Engine::Ref<Ui::Texture> imgIcon;

  float scrollFleshDuration = 10.0f;
  float lastScrollFleshTime = -1e9f;
  int64_t targetTime = 0;
  bool moveToTop = true;
  bool ShouLingZhanPanelInit = true;
  bool sendingPacket = false;
  int32_t maxBarCount = 0;
  bool clickable = true;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowView(const Payload& unused = {});
  void UpdateList(const Payload& unused = {});
  void ShowEmail(const Payload& unused = {});
  void GetNewList(int32_t index);
  void BtnClick(Engine::GameObject* button);
  void CheckZhaoHuan(const Payload& unused = {});
  void GetTargetTime();
  void ShowBossPic();
  void OnClipMove(Ui::Panel* panel);

  // The week's end after `nowMs`: 0:00 at UTC+8 of the coming Monday, a full week ahead on a
  // Monday, in epoch milliseconds.
  static int64_t WeekEnd(int64_t nowMs);
  // Whether a boss can be listed: its raid row, enemy team and rank row exist.
  static bool Showable(const ShouLingBossVo& boss, std::string* missing = nullptr);

 private:
  void Listen(bool on);
  void ReleaseSummon(const Payload& unused = {});
  void OnErrorNotice(const Payload& payload);
  void SetDrag(bool momentum);
  bool listening_ = false;
  bool summonPending_ = false;
  float summonSentAt_ = 0;
  std::set<int32_t> loggedMissing_;
};

class ShouLingZhanBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ShouLingZhanPanel/ShouLingZhanBar";
  static constexpr const char* kNoAttacks = "挑战次数不足";

  std::shared_ptr<ShouLingBossVo> bossVo;
  Engine::Ref<Ui::Sprite> imgWeiJie, imgHP;
  Engine::Ref<Ui::Label> txtWeiJieLevel, txtWeiJie, txtName, txtChallengeTime, txtCanZhan, txtHP, txtCountDown;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Engine::GameObject> objCountDown, objMe, objHPLow, objTimeLow, objWin, objFail, objYiLingQu, btnLingQuBox;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  void ShowView();
};

}  // namespace Veyrun
