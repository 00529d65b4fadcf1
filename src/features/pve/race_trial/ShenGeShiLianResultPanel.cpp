/*
 * Lays out and drives two panels that follow a won race-trial fight: the reward comparison and the
 * record display. The result panel fills itself in Start from the challenge panel's nowBattle and
 * the model's progress, which must already be the advanced one; the record panel waits for Create
 * to hand it the stored record and the player's own values. In a continuous run a panel arms
 * hooked_, and Update then polls the countdown until it closes the panel. The result panel may
 * instead schedule PlayRecord on the challenge panel, and the record panel's countdown then clears
 * both away.
 */
#include "features/pve/race_trial/ShenGeShiLianResultPanel.h"

#include <climits>
#include <cmath>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "features/pve/race_trial/ShenGeShiLianChallengePanel.h"
#include "features/pve/race_trial/ShenGeShiLianRules.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/records/BattleInfoVo.h"
#include "models/records/BestDataModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ShenGeShiLianResultPanel;
using U = ShenGeShiLianUpdateRecodePanel;
using R = ShenGeShiLianRules;

// Rounding up keeps a started second on show: with a duration of 4.2, elapsed 0 gives 5 and
// elapsed 1.0 gives ceil(3.2) = 4. The last frame, slightly past the end, gives 0.
std::string CountdownLabel(float duration, float elapsed) {
  return std::to_string(static_cast<int32_t>(std::ceil(duration - elapsed))) + "秒后挑战下一关";
}

// Used when a countdown or a scheduled hand-over will end the panel, so that a tap on these
// objects does not end it first.
void HideCloses(BasePanel& panel) {
  for (const auto& close : panel.btnCloseBgs) ShowObject(close, false);
}

// An unbound cell is skipped, but a null drop is still passed to Create; ShowView uses that for a
// slot without a reward.
void Show(const Engine::Ref<DropItem>& cell, const DropVo* drop) {
  if (DropItem* c = cell.Get()) c->Create(drop);
}

// Finds the icon through the hero table row of the template; without tables or a row it logs a
// warning and leaves the texture as it was.
void LoadPortrait(BasePanel* panel, const Engine::Ref<Ui::Texture>& target, int32_t templateId) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* hero =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
  if (!hero) {
    Debug::LogWarning("ShenGeShiLianUpdateRecodePanel: no hero row " + std::to_string(templateId) + " for a portrait");
    return;
  }
  const std::string path = ResourcePathStartDefine::GetHeroIcon(hero->icon);
  // The callback gets its own copy of the Ref and asks it again when the asset arrives, because
  // the panel and its texture may be gone by then.
  Engine::Ref<Ui::Texture> slot = target;
  LoadForPanel(panel, path, Assets::AssetKind::Texture, [slot, path](const Assets::Asset* asset) {
    // A failed load arrives as a null asset and leaves the current picture in place.
    if (Ui::Texture* texture = slot.Get(); texture && asset) texture->mainTexture = path;
  });
}


}  // namespace

// The result panel.

Prefab::Node ShenGeShiLianResultPanel::Describe() {
  VEYRUN_HOTFIX(&ShenGeShiLianResultPanel::Describe);
  using namespace Prefab;
  // The reward cells are built by DropItem::Describe, so they are bound by node name: each BindAt
  // string must equal the name given to the matching cell below, or the field stays unbound.
  return Node("ShenGeShiLianResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenGeShiLianResultPanel";
        panel.intPanelId = PANEL_ID::ShenGeShiLianResultPanel;
      }))
      .BindAt("dropLast", &P::dropLast)
      .BindAt("dropNow", &P::dropNow)
      .BindAt("dropLastTuPo", &P::dropLastTuPo)
      .BindAt("dropNowTuPo", &P::dropNowTuPo)
      .Children({
          Node("BtnClose").At(280, 260).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(600, 480)),
          DropItem::Describe("dropLast").At(-120, 80),
          DropItem::Describe("dropNow").At(120, 80),
          DropItem::Describe("dropLastTuPo").At(-120, -80),
          DropItem::Describe("dropNowTuPo").At(120, -80),
          Node("groupWuJinLianXu")
              .At(0, -200)
              .Bind(&P::groupWuJinLianXu)
              .Children({Node("txtWuJinLianXu").Add(Label().Size(300, 30).Depth(3), &P::txtWuJinLianXu)}),
      });
}

void ShenGeShiLianResultPanel::Start() {
  VEYRUN_HOTFIX(&ShenGeShiLianResultPanel::Start, this);
  BasePanel::Start();
  ShowView();
  // Must come before StartCheckWuJinLianXu, which takes an active group as a countdown already
  // running and returns.
  ShowObject(groupWuJinLianXu, false);
  UIManager* ui = UIManager::Instance();
  ShenGeShiLianChallengePanel* challenge =
      ui ? ui->GetPanelComponentById<ShenGeShiLianChallengePanel>(PANEL_ID::ShenGeShiLianChallengePanel) : nullptr;
  shenGeShiLianChallengePanel = challenge;
  // Settled before the continuous-run check below, which branches on it. Without a challenge panel
  // it is false, so the run takes the plain countdown.
  showRecord = challenge && challenge->CheckRecord();
  const ShenGeShiLianModel* model = ModelOf(&ModelSet::shenGeShiLianModel);
  if (model && model->lianXu) {
    StartCheckWuJinLianXu();
    // Applies to both branches of the check: the close objects go whether the countdown runs here
    // or the record panel takes over.
    HideCloses(*this);
  }
}

// The race type comes from the stage the challenge panel showed, but the level comes from the
// model, so the "now" side shows what the player holds after the win.
void ShenGeShiLianResultPanel::ShowView() {
  VEYRUN_HOTFIX(&ShenGeShiLianResultPanel::ShowView, this);
  const StaticShenGeShiLianVo* shown = ShenGeShiLianChallengePanel::nowBattle.get();
  const ShenGeShiLianModel* model = ModelOf(&ModelSet::shenGeShiLianModel);
  if (!shown) {
    Debug::LogError("ShenGeShiLianResultPanel: no race-trial stage was shown; the rewards stay empty");
    for (const auto* cell : {&dropLast, &dropNow, &dropLastTuPo, &dropNowTuPo}) Show(*cell, nullptr);
    return;
  }
  // Before and after by the stage now held in the type just cleared, whether or not a next
  // stage follows.
  const int32_t type = shown->type;
  const int32_t progress = model ? model->GetShenGeShiLianVo(type)->progress : 0;
  const StaticShenGeShiLianVo* now = R::Row(type, progress);
  // With progress 7, "now" reads the row of level 7 and "last" the row of level 6.
  const StaticShenGeShiLianVo* last = R::Row(type, progress - 1);
  const DropVo* nowDrop = now && !now->boxReward.empty() ? &now->boxReward.front() : nullptr;
  if (!nowDrop)
    Debug::LogError("ShenGeShiLianResultPanel: race type " + std::to_string(type) + " has no daily reward at level " +
                    std::to_string(progress) + "; the reward is shown empty");
  Show(dropNow, nowDrop);
  if (last && !last->boxReward.empty()) {
    Show(dropLast, &last->boxReward.front());
  } else if (nowDrop) {
    // With no earlier reward, as when the table has no row below the first stage, the same item is
    // shown with a count of 0, so the two cells differ only in their number.
    const DropVo none(nowDrop->itemType, nowDrop->itemId, 0);
    Show(dropLast, &none);
  } else {
    Show(dropLast, nullptr);
  }
  // The two totals differ only in this race type's entry. If type 2 stands at 5, "before" takes
  // its row 4 and "after" its row 5, while the other types count the same in both.
  const DropVo before = R::TuPoTotal(model, type);
  const DropVo after = R::TuPoTotal(model);
  Show(dropLastTuPo, &before);
  Show(dropNowTuPo, &after);
}

// Picks how a continuous run goes on: a delayed hand-over to the record panel, or this panel's own
// countdown.
void ShenGeShiLianResultPanel::StartCheckWuJinLianXu() {
  VEYRUN_HOTFIX(&ShenGeShiLianResultPanel::StartCheckWuJinLianXu, this);
  Engine::GameObject* group = groupWuJinLianXu.Get();
  // The visible group marks a running countdown; going on would reset the start time and lengthen
  // the wait.
  if (group && group->activeSelf()) return;
  if (showRecord) {
    if (TimeLine* timeLine = TimeLine::GetInstance()) {
      // The event fires seconds later, so it holds a Ref and checks both panels again then.
      // Passing gameObject() as the owner is what lets RemovePanel and OnDestroy cancel it.
      Engine::Ref<P> self(this);
      timeLine->AddTimeEvent(TimeLineCall::Named(this, "ShenGeShiLianResultPanel.PlayRecord",
                                                 [self](const Payload&) {
                                                   P* panel = self.Get();
                                                   if (!panel) return;
                                                   if (ShenGeShiLianChallengePanel* c =
                                                           panel->shenGeShiLianChallengePanel.Get())
                                                     c->PlayRecord(true);
                                                 }),
                             showRecordTime, {}, gameObject());
    }
    // No countdown is armed on this path, so this panel stays open until the record panel's
    // countdown destroys it by id.
    return;
  }
  ShowObject(groupWuJinLianXu, true);
  // The start time is taken before the hook is armed, so the first polled frame measures from this
  // moment.
  lianXuStartTime = Engine::Time::time();
  hooked_ = true;
}

// hooked_ stands in for a frame hook: the countdown is polled only between StartCheckWuJinLianXu
// and its end or the panel's removal.
void ShenGeShiLianResultPanel::Update() {
  VEYRUN_HOTFIX(&ShenGeShiLianResultPanel::Update, this);
  if (hooked_) OnCheckWuJinLianXu();
}

void ShenGeShiLianResultPanel::OnCheckWuJinLianXu() {
  VEYRUN_HOTFIX(&ShenGeShiLianResultPanel::OnCheckWuJinLianXu, this);
  const float elapsed = Engine::Time::time() - lianXuStartTime;
  if (Ui::Label* label = txtWuJinLianXu.Get()) label->text = CountdownLabel(lianXuStartDuration, elapsed);
  // The label is written before this test, so the closing frame still updates its text. Exactly
  // 4.2 s elapsed still waits one more frame.
  if (elapsed <= lianXuStartDuration) return;
  // Disarmed first, so that a later Update cannot run the closing steps again. ClosePanel comes
  // last, as no member should be touched once the panel is on its way out.
  hooked_ = false;
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattleWinPanel);
  ClosePanel(this);
}

// Cancels a pending PlayRecord as well as the countdown; otherwise a panel closed within the 3 s
// could still start the record display.
void ShenGeShiLianResultPanel::RemovePanel() {
  VEYRUN_HOTFIX(&ShenGeShiLianResultPanel::RemovePanel, this);
  hooked_ = false;
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BasePanel::RemovePanel();
}

// Repeats the cleanup of RemovePanel, so the pending event is dropped whichever of the two runs.
void ShenGeShiLianResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenGeShiLianResultPanel::OnDestroy, this);
  hooked_ = false;
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BasePanel::OnDestroy();
}

// The record panel.

Prefab::Node ShenGeShiLianUpdateRecodePanel::Describe(int32_t panelId) {
  VEYRUN_HOTFIX(&ShenGeShiLianUpdateRecodePanel::Describe, panelId);
  using namespace Prefab;
  // Each flag excludes the one id that lacks its group: Recode1 gets both groups, Recode2 only the
  // fastest time, Recode3 only the power. The fields of an absent group stay unbound, which is why
  // ShowView checks them.
  const bool fast = panelId != PANEL_ID::ShenGeShiLianUpdateRecode3Panel;
  const bool power = panelId != PANEL_ID::ShenGeShiLianUpdateRecode2Panel;
  const std::string name = panelId == PANEL_ID::ShenGeShiLianUpdateRecode1Panel   ? "ShenGeShiLianUpdateRecode1Panel"
                           : panelId == PANEL_ID::ShenGeShiLianUpdateRecode2Panel ? "ShenGeShiLianUpdateRecode2Panel"
                                                                                  : "ShenGeShiLianUpdateRecode3Panel";
  std::vector<Node> children;
  children.push_back(Node("BtnClose").At(280, 260).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs));
  children.push_back(Node("bg").Add(Sprite().Size(600, 480)));
  // The group sits at y 80 when the power group is below it, and in the middle when alone; the
  // power group mirrors this at -80.
  if (fast)
    children.push_back(Node("groupFast").At(0, power ? 80 : 0).Children({
        Node("iconFast").At(-160, 0).Add(Texture().Size(90, 90).Depth(3), &U::iconFast),
        Node("txtFastName").At(0, 20).Add(Label().Size(200, 30).Depth(3), &U::txtFastName),
        Node("txtFast").At(0, -20).Add(Label().Size(200, 30).Depth(3), &U::txtFast),
    }));
  if (power)
    children.push_back(Node("groupZhanLi").At(0, fast ? -80 : 0).Children({
        Node("iconZhanLi").At(-160, 0).Add(Texture().Size(90, 90).Depth(3), &U::iconZhanLi),
        Node("txtZhanLiName").At(0, 20).Add(Label().Size(200, 30).Depth(3), &U::txtZhanLiName),
        Node("txtZhanLi").At(0, -20).Add(Label().Size(200, 30).Depth(3), &U::txtZhanLi),
    }));
  children.push_back(Node("groupClose").At(0, -200).Bind(&U::groupClose).Children({
      Node("Label").Add(Label("点击任意处关闭").Depth(3)),
  }));
  children.push_back(Node("groupWuJinLianXu")
                         .At(0, -200)
                         .Bind(&U::groupWuJinLianXu)
                         .Children({Node("txtWuJinLianXu").Add(Label().Size(300, 30).Depth(3), &U::txtWuJinLianXu)}));
  // One class serves three layouts, so the id and the name are set per layout here and not in the
  // class.
  return Node(name)
      .Add(Panel(0))
      .Add(Script<U>([panelId, name](U& panel) {
        panel.panelIdString = name;
        panel.intPanelId = panelId;
      }))
      .Children(std::move(children));
}

// The resting state is a visible close hint and no countdown. It has to be set before Create,
// which may swap the two; set afterwards, it would hide a countdown already running.
void ShenGeShiLianUpdateRecodePanel::Awake() {
  VEYRUN_HOTFIX(&ShenGeShiLianUpdateRecodePanel::Awake, this);
  BasePanel::Awake();
  ShowObject(groupWuJinLianXu, false);
  ShowObject(groupClose, true);
}

// The fields are stored first because ShowView takes no arguments and reads them. The record is
// kept as a plain pointer this panel does not own, so it must still be alive whenever ShowView
// runs.
void ShenGeShiLianUpdateRecodePanel::Create(BestDataModel* model, int32_t time, int32_t zhanli, bool run) {
  VEYRUN_HOTFIX(&ShenGeShiLianUpdateRecodePanel::Create, this, model, time, zhanli, run);
  bestDataModel = model;
  mytime = time;
  myzhanli = zhanli;
  lianxu = run;
  ShowView();
  if (lianxu) StartCheckWuJinLianXu();
}

void ShenGeShiLianUpdateRecodePanel::ShowView() {
  VEYRUN_HOTFIX(&ShenGeShiLianUpdateRecodePanel::ShowView, this);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  const std::string me = role ? role->roleName : "";
  const int32_t template_ = role ? role->templateId : 0;
  // INT32_MAX stands for "no record", so the player's own value wins when none is stored. Lower is
  // better: a stored 52000 against an own 48000 shows 48000.
  int64_t power = INT32_MAX;
  if (bestDataModel && bestDataModel->zhanliInfoVo) power = bestDataModel->zhanliInfoVo->zhanli;
  if (myzhanli < power) power = myzhanli;
  // The same rule in battle frames: a stored 2700 against an own 2400 keeps 2400, which
  // ClearTimeText turns into 01:20.
  int64_t frames = INT32_MAX;
  if (bestDataModel && bestDataModel->fastInfoVo) frames = bestDataModel->fastInfoVo->clearTime;
  if (mytime < frames) frames = mytime;
  if (Ui::Label* label = txtZhanLi.Get()) label->text = std::to_string(power);
  UITool::SetPlayerText(txtZhanLiName.Get(), me);
  if (Ui::Label* label = txtFast.Get()) label->text = R::ClearTimeText(frames);
  UITool::SetPlayerText(txtFastName.Get(), me);
  // Checked here so that a layout without this icon does not start a load for it.
  if (iconZhanLi.Get()) LoadPortrait(this, iconZhanLi, template_);
  if (iconFast.Get()) LoadPortrait(this, iconFast, template_);
}

void ShenGeShiLianUpdateRecodePanel::StartCheckWuJinLianXu() {
  VEYRUN_HOTFIX(&ShenGeShiLianUpdateRecodePanel::StartCheckWuJinLianXu, this);
  Engine::GameObject* group = groupWuJinLianXu.Get();
  if (group && group->activeSelf()) return;
  HideCloses(*this);
  ShowObject(groupWuJinLianXu, true);
  // The close hint and the countdown share the same spot at y -200, so one must be hidden when the
  // other shows.
  ShowObject(groupClose, false);
  lianXuStartTime = Engine::Time::time();
  hooked_ = true;
}

void ShenGeShiLianUpdateRecodePanel::Update() {
  VEYRUN_HOTFIX(&ShenGeShiLianUpdateRecodePanel::Update, this);
  if (hooked_) OnCheckWuJinLianXu();
}

void ShenGeShiLianUpdateRecodePanel::OnCheckWuJinLianXu() {
  VEYRUN_HOTFIX(&ShenGeShiLianUpdateRecodePanel::OnCheckWuJinLianXu, this);
  const float elapsed = Engine::Time::time() - lianXuStartTime;
  if (Ui::Label* label = txtWuJinLianXu.Get()) label->text = CountdownLabel(lianXuStartDuration, elapsed);
  if (elapsed <= lianXuStartDuration) return;
  hooked_ = false;
  if (UIManager* ui = UIManager::Instance()) {
    ui->Destroy(PANEL_ID::BattleWinPanel);
    // The result panel armed no countdown of its own when it handed over, so it is removed here
    // along with the victory panel.
    ui->Destroy(PANEL_ID::ShenGeShiLianResultPanel);
  }
  ClosePanel(this);
}

}  // namespace Veyrun
