/*
 * Runs three small panels around the boss ladder: a confirmation that skips bosses, a rules or
 * greeting window, and a countdown preview. The confirmation sends the skip and then stays pending
 * until a model message, a refusal, a lost connection or a timeout ends the wait. The greeting
 * window shares the same send routine, but sends on removal and waits for nothing. Server answers
 * are recognised through the last success notice kept in DataPool. The countdown is reached
 * through an interface, so its caller needs only the panel's GameObject.
 */
#include "features/pve/boss_ladders/ZhongJiWuXianSmallPanels.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/IRewardDisplay.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/bosses/ZJWXBossModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/IZhongJiWuXianPreview.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using J = ZhongJiWuXianJumpPanel;
using T = ZhongJiWuXianTipPanel;
using Y = ZhongJiWuXianYuGaoPanel;

// Adds and removals each build their callback afresh here, so a removal finds its entry by the
// panel and method pair. Pass exactly the pair that was added, or the old entry stays registered.
CallBackFunctionWithObject Handler(J* panel, void (J::*method)(const Payload&)) {
  return CallBackFunctionWithObject::Make(panel, method);
}

// A label that is unbound or already gone is skipped silently, so callers need no check of their
// own.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// The caller is not told when nothing was sent. The jump panel then stays pending until its
// timeout releases it.
void SendSkip() {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("ZhongJiWuXian: no entry object; the skip is not sent");
    return;
  }
  ZJWXBossPacket packet;
  packet.operate = ZJWXBossPacket::OPERATE_JUMPDIJI;
  packet.bzId = 0;
  main->Send(packet);
}

// The last success notice, when it belongs to request 67.
ResponseSuccessData* NoticeOf67() {
  DataPool* pool = DataPool::instance;
  // The pointer is borrowed from the pool and describes whichever success notice came last. Use it
  // within the handler and don't keep it.
  ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  return tip && tip->requestId == Opcodes::REQUEST_ZHONGJIBOSS ? tip : nullptr;
}

Prefab::Node CloseButton(float x, float y) {
  using namespace Prefab;
  return std::move(Node("BtnClose").At(x, y).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs));
}

// Turns a plain GameObject into the preview panel. A null object and one without the preview
// component end the same way, with an error in the log and no countdown.
class PreviewAnswer final : public IZhongJiWuXianPreview {
 public:
  void Create(Engine::GameObject* panel, int32_t type) override {
    Y* preview = panel ? panel->GetComponent<Y>() : nullptr;
    if (!preview) {
      Debug::LogError("ZhongJiWuXianYuGaoPanel: screen 453 is no preview screen; nothing counts down");
      return;
    }
    preview->Create(type);
  }
};

}  // namespace

// The skip.

Prefab::Node ZhongJiWuXianJumpPanel::Describe() {
  VEYRUN_HOTFIX(&ZhongJiWuXianJumpPanel::Describe);
  using namespace Prefab;
  return Node("ZhongJiWuXianJumpPanel")
      .Add(Panel(0))
      .Add(Script<J>([](J& panel) {
        panel.panelIdString = "ZhongJiWuXianJumpPanel";
        panel.intPanelId = PANEL_ID::ZhongJiWuXianJumpPanel;
      }))
      .Children({
          CloseButton(280, 200),
          Node("bg").Add(Sprite().Size(600, 400)),
          Node("txtDescJump").At(0, 60).Add(Label().Size(520, 120).FontSize(24).Depth(3), &J::txtDescJump),
          Node("btnOk")
              .At(0, -120)
              .Add(Sprite().Size(160, 60).Depth(3))
              .Add(BoxCollider({160, 60, 0}))
              .Add(Button())
              .Bind(&J::btnOk)
              .Children({Node("Label").Add(Label("确定").Depth(4))}),
      });
}

void ZhongJiWuXianJumpPanel::Start() {
  VEYRUN_HOTFIX(&ZhongJiWuXianJumpPanel::Start, this);
  BasePanel::Start();
  // The click handler holds a Ref instead of a raw this, so a click that arrives after the panel
  // is gone finds null and does nothing.
  Engine::Ref<J> self(this);
  BindClick(btnOk.Get(), [self](Engine::GameObject* clicked) {
    if (J* panel = self.Get()) panel->BtnClick(clicked);
  });
  const ZJWXBossModel* model = ModelOf(&ModelSet::zJWXBossModel);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  const StaticZhuJueWeiJieVo* rank = role ? role->weijie.get() : nullptr;
  if (!rank) Debug::LogWarning("ZhongJiWuXianJumpPanel: the main character has no rank row; the rank reads empty");
  // With sLevel 3 and canJumpLv 12 the text ends in "3阶,即将为您跳过前12名首领并发放对应奖励". Without a rank row
  // both rank parts are empty, and without the model the count reads 0.
  SetText(txtDescJump, "您已达到主角" + (rank ? AITool::GetWeiJie(rank->lLevel) : std::string()) +
                           (rank ? std::to_string(rank->sLevel) : std::string()) + "阶,即将为您跳过前" +
                           std::to_string(model ? model->canJumpLv : 0) + "名首领并发放对应奖励");
}

void ZhongJiWuXianJumpPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ZhongJiWuXianJumpPanel::BtnClick, this, button);
  if (!button || button != btnOk.Get()) return;
  // One skip may be in flight at a time. pending_ drops on the answer, on Release or on
  // destruction, and until then further taps are only logged.
  if (pending_) {
    Debug::LogWarning("ZhongJiWuXianJumpPanel: the skip waits for its answer; the tap sends nothing");
    return;
  }
  pending_ = true;
  // Listeners and timer are set up before the packet goes out, so an answer or a failed send
  // always finds the wait already armed.
  Listen(true);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    const TimeLineCall call = Handler(this, &J::OnAnswerTimeout);
    // Clears a timer left from an earlier attempt, so an old deadline can't cut the new wait
    // short.
    timeLine->RemoveTimeEvent(call);
    timeLine->AddTimeEvent(call, kAnswerWait, {}, gameObject());
  }
  SendSkip();
}

void ZhongJiWuXianJumpPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ZhongJiWuXianJumpPanel::Listen, this, on);
  EventCenter& bus = EventCenter::instance();
  // The same table drives removal and adding, so a new row is covered by both. Calling this with
  // false when nothing is registered is expected: OnDestroy does so for a panel that never sent a
  // skip.
  const std::pair<int32_t, void (J::*)(const Payload&)> rows[] = {
      {Opcodes::RESPONSE_ZHONGJIBOSS, &J::ShowZJWXWuXianBiRew},
      {Opcodes::RESPONSE_SUCCESS_PACKAGE, &J::OnNotice},
      {GameEventTypeDefine::NetConnectError, &J::OnDisconnect},
  };
  // Removed before any add, so a listener is never doubled.
  for (const auto& [code, method] : rows) bus.RemoveListener(code, Handler(this, method));
  if (on)
    for (const auto& [code, method] : rows) bus.AddListener(code, Handler(this, method));
}

// The shared end for every failed wait. The panel stays open and the button works again. Without a
// pending skip it returns at once, so a second failure signal neither logs nor changes anything.
void ZhongJiWuXianJumpPanel::Release(const char* why) {
  VEYRUN_HOTFIX(&ZhongJiWuXianJumpPanel::Release, this, why);
  if (!pending_) return;
  Debug::LogWarning(std::string("ZhongJiWuXianJumpPanel: ") + why + "; the skip may be sent again");
  pending_ = false;
  Listen(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(Handler(this, &J::OnAnswerTimeout));
}

void ZhongJiWuXianJumpPanel::ShowZJWXWuXianBiRew(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhongJiWuXianJumpPanel::ShowZJWXWuXianBiRew, this, unused);
  // The model message alone does not prove that the skip was answered, so the last notice must
  // also belong to this request. If it does, the wait ends, the reward display runs and the panel
  // closes.
  ResponseSuccessData* tip = NoticeOf67();
  if (!tip) return;  // a model message after another request's notice: still waiting
  pending_ = false;
  Listen(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(Handler(this, &J::OnAnswerTimeout));
  RewardDisplaySeam::Get().DropItem(3, 2);
  // The notice outlives this panel in DataPool, so its param2 is emptied once the reward display
  // has been called. Clearing it earlier would empty it before that call.
  tip->param2.clear();
  ClosePanel(this);
}

void ZhongJiWuXianJumpPanel::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhongJiWuXianJumpPanel::OnNotice, this, unused);
  const ResponseSuccessData* tip = NoticeOf67();
  // A successType of 1 keeps the wait going, because the model message is what completes the skip.
  // Any other value for this request counts as a refusal and frees the button.
  if (tip && tip->successType != 1) Release("the server refused the skip");
}

void ZhongJiWuXianJumpPanel::OnDisconnect(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhongJiWuXianJumpPanel::OnDisconnect, this, unused);
  Release("the connection dropped before the skip's answer");
}

void ZhongJiWuXianJumpPanel::OnAnswerTimeout(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhongJiWuXianJumpPanel::OnAnswerTimeout, this, unused);
  Release("no answer to the skip within 10 s");
}

void ZhongJiWuXianJumpPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZhongJiWuXianJumpPanel::OnDestroy, this);
  // Closing the panel mid-wait ends the wait without a warning. Listeners and timer go before the
  // base teardown, so neither can call into a destroyed panel.
  pending_ = false;
  Listen(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(Handler(this, &J::OnAnswerTimeout));
  BasePanel::OnDestroy();
}

// The rules and the greeting.

Prefab::Node ZhongJiWuXianTipPanel::Describe() {
  VEYRUN_HOTFIX(&ZhongJiWuXianTipPanel::Describe);
  using namespace Prefab;
  return Node("ZhongJiWuXianTipPanel")
      .Add(Panel(0))
      .Add(Script<T>([](T& panel) {
        panel.panelIdString = "ZhongJiWuXianTipPanel";
        panel.intPanelId = PANEL_ID::ZhongJiWuXianTipPanel;
      }))
      .Children({
          CloseButton(300, 300),
          Node("bg").Add(Sprite().Size(640, 640)),
          Node("groupGuiZe").Bind(&T::groupGuiZe).Children({
              Node("txtGuiZe").Add(Label("规则").Size(560, 500).Depth(3)),
          }),
          Node("groupZCJJ").Bind(&T::groupZCJJ).Children({
              Node("txtDescZCJJ").At(0, 120).Add(Label().Size(560, 160).Depth(3), &T::txtDescZCJJ),
              Node("iconHero").At(-160, -80).Add(Texture().Size(100, 100).Depth(3), &T::iconHero),
              Node("txtName").At(40, -60).Add(Label().Size(240, 30).Depth(3), &T::txtName),
              Node("txtBossNum").At(40, -100).Add(Label().Size(240, 30).Depth(3), &T::txtBossNum),
          }),
      });
}

void ZhongJiWuXianTipPanel::Start() {
  VEYRUN_HOTFIX(&ZhongJiWuXianTipPanel::Start, this);
  BasePanel::Start();
}

void ZhongJiWuXianTipPanel::Create(int32_t type) {
  VEYRUN_HOTFIX(&ZhongJiWuXianTipPanel::Create, this, type);
  // Kept for RemovePanel, which decides by it whether closing sends the skip.
  nowType = type;
  ShowObject(groupGuiZe, type == kRules);
  ShowObject(groupZCJJ, type == kGreeting);
  // Only the greeting has text and a portrait to fill in. The rules text is fixed in Describe, and
  // a type that is neither leaves both groups hidden.
  if (type != kGreeting) return;
  const ZJWXBossModel* model = ModelOf(&ModelSet::zJWXBossModel);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // One string feeds both the sentence and the separate number, so the two always agree. It reads
  // "0" without the model.
  const std::string bosses = std::to_string(model ? model->lastOpenLevel : 0);
  SetText(txtDescZCJJ, "[9d927c]Dravik大人，您在上次活动中发挥神勇你，击败[fff1ce]" + bosses +
                           "[9d927c]名boss，这次一定能再创佳绩");
  UITool::SetPlayerText(txtName.Get(), role ? role->roleName : "");
  SetText(txtBossNum, bosses);
  const StaticDataPool* tables = StaticDataPool::instance;
  // The portrait needs the role, the tables and the hero pool in turn. If one is absent, or no row
  // matches templateId, the texts already set stay and only the portrait is left out.
  const StaticHeroVo* hero = role && tables && tables->staticHeroPool
                                 ? tables->staticHeroPool->GetStaticDataVo(role->templateId)
                                 : nullptr;
  if (!hero) {
    Debug::LogWarning("ZhongJiWuXianTipPanel: no hero row for the main character; the portrait stays empty");
    return;
  }
  const std::string path = ResourcePathStartDefine::GetHeroIcon(hero->icon);
  // The load callback may run later, so it captures the texture's Ref and a copy of the path, not
  // the panel. A texture that is gone or a failed load changes nothing.
  Engine::Ref<Ui::Texture> slot = iconHero;
  LoadForPanel(this, path, Assets::AssetKind::Texture, [slot, path](const Assets::Asset* asset) {
    if (Ui::Texture* texture = slot.Get(); texture && asset) texture->mainTexture = path;
  });
}

void ZhongJiWuXianTipPanel::RemovePanel() {
  VEYRUN_HOTFIX(&ZhongJiWuXianTipPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  // For kSkip, closing the window is itself the confirmation. nowType is read after the base call,
  // so the object must still be alive when that returns. No listener or timer is set here.
  if (nowType == kSkip) SendSkip();
}

// The preview.

Prefab::Node ZhongJiWuXianYuGaoPanel::Describe() {
  VEYRUN_HOTFIX(&ZhongJiWuXianYuGaoPanel::Describe);
  using namespace Prefab;
  return Node("ZhongJiWuXianYuGaoPanel")
      .Add(Panel(0))
      .Add(Script<Y>([](Y& panel) {
        panel.panelIdString = "ZhongJiWuXianYuGaoPanel";
        panel.intPanelId = PANEL_ID::ZhongJiWuXianYuGaoPanel;
      }))
      .Children({
          CloseButton(300, 300),
          Node("bg").Add(Sprite().Size(640, 640)),
          Node("txtTime").At(0, -200).Add(Label().Size(300, 40).FontSize(28).Depth(2), &Y::txtTime),
      });
}

void ZhongJiWuXianYuGaoPanel::Start() {
  VEYRUN_HOTFIX(&ZhongJiWuXianYuGaoPanel::Start, this);
  BasePanel::Start();
}

void ZhongJiWuXianYuGaoPanel::Create(int32_t int_type) {
  VEYRUN_HOTFIX(&ZhongJiWuXianYuGaoPanel::Create, this, int_type);
  nowType = int_type;
  // Only type 1 counts down. Its target is read from the model once, so a later change of
  // startTime shows only after another Create. Without the model the target is 0.
  if (nowType != 1) return;
  const ZJWXBossModel* model = ModelOf(&ModelSet::zJWXBossModel);
  yugaoTime = model ? model->startTime : 0;
}

void ZhongJiWuXianYuGaoPanel::Update() {
  VEYRUN_HOTFIX(&ZhongJiWuXianYuGaoPanel::Update, this);
  // The text is rebuilt from the stored target on every update, so no remaining time is kept.
  // Other types leave the label untouched.
  if (nowType == 1) SetText(txtTime, AITool::GetCountDownString5(yugaoTime));
}

void ZhongJiWuXianYuGaoPanel::InstallPreview(InstallScope& scope) {
  VEYRUN_HOTFIX(&ZhongJiWuXianYuGaoPanel::InstallPreview, scope);
  // The scope receives a bare pointer, so the object is static to outlive this call. It holds no
  // state, so one instance serves every preview.
  static PreviewAnswer answer;
  scope.Set<ZhongJiWuXianPreviewSeam>(&answer);
}

}  // namespace Veyrun
