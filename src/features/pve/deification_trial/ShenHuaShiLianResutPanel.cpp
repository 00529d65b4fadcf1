/*
 * Runs the result screen in two stages, the MVP show and then the rewards with the damage
 * count-up. Create or CreateShuangMianBoss sets the start and end figures and calls CheckBest to
 * begin the show. Update then waits until playEnd is set and the video model names a winning camp,
 * and ShowUI opens the second stage. Layout, drops and count-up steps are delegated to
 * PveResultParts, which works on this panel's members, so their names and meaning have to stay in
 * step with it.
 */
#include "features/pve/deification_trial/ShenHuaShiLianResutPanel.h"

#include <limits>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleModel.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/pve/PveResultParts.h"
#include "features/pve/deification_trial/ShenHuaShiLianReport.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ShenHuaShiLianResutPanel;
constexpr const char* kName = "ShenHuaShiLianResutPanel";

}  // namespace

Prefab::Node ShenHuaShiLianResutPanel::Describe() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::Describe);
  using namespace Prefab;
  auto button = [](const char* name, const char* text, float x, float y) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(120, 60)).Add(Button()).Children({
        Node("Label").Add(Label(text)),
    }));
  };
  return Node("ShenHuaShiLianResutPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenHuaShiLianResutPanel";
        panel.intPanelId = PANEL_ID::ShenHuaShiLianResutPanel;
        panel.bl3dPanel = true;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("btnCloseBg").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          button("btnSkip", "跳过", 560, 300).Bind(&P::btnSkip),
          Node("objWait").At(0, 0).Add(Sprite().Size(80, 80)).Bind(&P::objWait),
          Node("objUI").Bind(&P::objUI).Children({
              BattleResultParts::HeroIconNode("heroIconMVP", &P::heroIconMVP).At(-420, 160),
              button("btnShowSetting", "设置", -420, 40).Bind(&P::btnShowSetting),
              button("btnLog", "统计", 420, 160).Bind(&P::btnLog),
              PveResultParts::DamageGroupNode<P>(160),
              PveResultParts::DropGroupNode<P>(-40),
          }),
      });
}

void ShenHuaShiLianResutPanel::Awake() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::Awake, this);
  BasePanel::Awake();
  // Nothing of the second stage may be seen during the MVP show; ShowUI turns objUI on again.
  for (const auto* object : {&groupItem, &groupDamage, &objWait, &objUI}) ShowObject(*object, false);
  for (const auto& bg : btnCloseBgs) ShowObject(bg, false);
}

void ShenHuaShiLianResutPanel::Start() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::Start, this);
  BasePanel::Start();
  // The click handlers hold a tracked reference instead of this, so a click delivered after the
  // panel is gone finds null and does nothing.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnSkip.Get(), btnLog.Get(), btnShowSetting.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // No closing by a tap outside during the first two seconds.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::ShowCloseBgs), kCloseBgDelay, {}, gameObject());
  else
    ShowCloseBgs({});
}

// Runs from the timer set in Start after kCloseBgDelay, or straight from Start when there is no
// TimeLine, so the panel can still be closed in that case. The payload is there only to fit the
// timer's callback form.
void ShenHuaShiLianResutPanel::ShowCloseBgs(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::ShowCloseBgs, this, unused);
  for (const auto& bg : btnCloseBgs) ShowObject(bg, true);
}

// Sets up a deification result. The count-up runs between two values from the model, not to dmg:
// with lastDamage 1000 and maxDamage 1500 it goes from 1000 to 1500, whatever this fight dealt.
// Without a record the target is -1 and configured_ stays false, which keeps PlayDamageTween from
// starting.
void ShenHuaShiLianResutPanel::Create(int32_t type, int64_t dmg, std::shared_ptr<BattleModel> batModel) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::Create, this, type, dmg, batModel);
  battleModel = std::move(batModel);
  damage = dmg;
  ShenHuaShiLianModel* model = ModelOf(&ModelSet::shenHuaShiLianModel);
  shenHuaShiLianVo = model ? model->GetShenGeShiLianVo(type) : nullptr;
  // The best damage as the model holds it now, before the server's answer to this fight.
  targetDamage = shenHuaShiLianVo ? shenHuaShiLianVo->maxDamage : -1;
  nowDamage = model ? model->lastDamage : 0;
  configured_ = shenHuaShiLianVo != nullptr;
  // Reads battleModel because batModel was moved from above. The index stored here is what
  // OnBattleResult compares with the end report.
  if (battleModel) ShenHuaShiLianReport::ResultShown(battleModel->batOnlyIndex);
  ShowObject(objUI, false);
  CheckBest();
}

// The two-faced boss has no record here, so the count-up goes from 0 to this fight's damage. It
// makes no ResultShown call, so this path never marks the battle as a deification fight.
void ShenHuaShiLianResutPanel::CreateShuangMianBoss(int64_t dmg, std::shared_ptr<BattleModel> batModel) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::CreateShuangMianBoss, this, dmg, batModel);
  battleModel = std::move(batModel);
  nowDamage = 0;
  targetDamage = damage = dmg;
  configured_ = true;
  ShowObject(objUI, false);
  CheckBest();
}

// Starts the MVP show and hands over OnShowUpEnded as the step that follows it. Both callers
// ignore the returned value.
bool ShenHuaShiLianResutPanel::CheckBest() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::CheckBest, this);
  return PveResultParts::ShowMvp(*this, kName, &P::OnShowUpEnded);
}

void ShenHuaShiLianResutPanel::OnShowUpEnded() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::OnShowUpEnded, this);
  PveResultParts::EndMvpShow(*this, kShowSound);
}

// Polls because the end of the show and the battle's outcome can come in either order. A winCamp
// of 0 means no winner is known yet. battleFinish is set before ShowUI for two reasons: ShowUI
// refuses to run without it, and it stops later frames from opening the results again.
void ShenHuaShiLianResutPanel::Update() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::Update, this);
  if (battleFinish || !playEnd) return;
  const BattleVideoModel* video = ModelOf(&ModelSet::battleVideoModel);
  if (!video || video->winCamp == 0) return;
  battleFinish = true;
  ShowUI();
}

void ShenHuaShiLianResutPanel::ShowUI() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::ShowUI, this);
  if (!playEnd || !battleFinish) return;
  ShowObject(objWait, false);
  ShowObject(objUI, true);
  ShowView();
  ShowDamage({});
}

void ShenHuaShiLianResutPanel::ShowView() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::ShowView, this);
  PveResultParts::ShowDrops(*this);
  // PlaceCells is passed as a callback and reads dropVos and dropItems when it is called, so both
  // must still describe this battle at that time.
  PveResultParts::LoadDropCellTemplate(*this, &P::PlaceCells);
}

void ShenHuaShiLianResutPanel::PlaceCells(const Assets::Asset* cellTemplate) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::PlaceCells, this, cellTemplate);
  PveResultParts::PlaceDropCells(kName, widgetItem.Get(), cellTemplate, dropVos, dropItems, kLeftAlignedFrom);
}

void ShenHuaShiLianResutPanel::ShowDamage(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::ShowDamage, this, unused);
  PlayDamageTween();
}

// Starts the count-up unless there is nothing to count to. A target of -1 left by Create without a
// record returns at the check, while a two-faced fight that sent -5 still plays, because
// configured_ is true there.
void ShenHuaShiLianResutPanel::PlayDamageTween() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::PlayDamageTween, this);
  // Only an unconfigured panel has nothing to show: a negative damage a record or the battle
  // sent is shown as sent.
  if (targetDamage < 0 && !configured_) return;
  PveResultParts::StartDamageCountUp(*this, &P::OnFrameDamage);
}

// Halfway from 1000 to 1500, at f = 0.5, the figure is 1250.
int64_t ShenHuaShiLianResutPanel::CountUpFigure(int64_t from, int64_t to, float f) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::CountUpFigure, from, to, f);
  return PveResultParts::CountUpFigure(from, to, f);
}

// The frame step of the count-up, kept apart from Update so that it can be added and removed as a
// listener of its own.
void ShenHuaShiLianResutPanel::OnFrameDamage() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::OnFrameDamage, this);
  PveResultParts::TickDamageCountUp(*this);
}

void ShenHuaShiLianResutPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::BtnClick, this, button);
  // The helper tells the buttons apart by their place in this list: log, skip, setting. The log
  // callback reads battleModel at the time of the click and falls back to battle type 0 when there
  // is none.
  PveResultParts::OnResultButton(
      button, {btnLog.Get(), btnSkip.Get(), btnShowSetting.Get()}, battleResultScene.Get(),
      [this] { BattleResultParts::OpenBattleLog(battleModel ? battleModel->battleType : 0, battleModel); });
}

void ShenHuaShiLianResutPanel::RemovePanel() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  PveResultParts::FlyToBag(dropItems);
}

void ShenHuaShiLianResutPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::OnDestroy, this);
  PveResultParts::CloseBattleScreens(*this);
  // The panel can be closed in the middle of a count-up. The listener is removed by the same
  // object and method pair, so no later frame calls into the destroyed panel.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &P::OnFrameDamage));
  BasePanel::OnDestroy();
}

}  // namespace Veyrun
