/*
 * Queues the unlocks of one rank-up and shows them one page at a time on a single panel. The Init
 * methods store what is to be shown, Show turns the first page, and an accepted tap takes the next
 * entry: skills before systems, then the formation slot, after which the panel is destroyed. The
 * queues are consumed as they are shown, so an empty queue is what moves the sequence on to the
 * next kind. Skill pages hand their data to an embedded MainSkillBar, while the other pages fill
 * labels directly. The Init calls belong before Show, which picks its page from what is queued at
 * that moment.
 */
#include "ui/hero/maincharacter/OpenSystemTipPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "tables/hero/RankTables.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/mainskill/MainSkillBar.h"
#include "ui/hero/maincharacter/MainWeiJieView.h"

namespace Veyrun {
namespace {

using P = OpenSystemTipPanel;
constexpr int32_t kSoundGroup = 1;

// Gives the row's first slot entry, or null when it has none. The pointer leads into
// row.openParams, so it is good only while the caller keeps the row alive; ShowBuZhenPage does so
// through its shared pointers.
const OpenParam* FirstSlot(const StaticZhuJueWeiJieVo& row) {
  for (const OpenParam& param : row.openParams)
    if (param.type == MainWeiJieView::kBuZhen) return &param;
  return nullptr;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

Prefab::Node OpenSystemTipPanel::Describe() {
  VEYRUN_HOTFIX(&OpenSystemTipPanel::Describe);
  using namespace Prefab;
  Node root = Node("OpenSystemTipPanel")
                  .Add(Panel(0))
                  .Add(Script<P>([](P& panel) {
                    panel.panelIdString = "OpenSystemTipPanel";
                    panel.intPanelId = PANEL_ID::OpenSystemTipPanel;
                    panel.useDestroyTween = false;
                  }))
                  .Children({
                      Node("btnClose")
                          .Add(Widget().Size(1280, 720))
                          .Add(BoxCollider({1280, 720, 0}))
                          .Add(Button())
                          .Bind(&P::btnClose),
                      Node("objSystem")
                          .Bind(&P::objSystem)
                          .Inactive()
                          .Children({
                              Node("imgIcon").At(0, 80).Add(Sprite().Size(120, 120), &P::imgIcon),
                              Node("txtName").At(0, -20).Add(Label().Size(300, 32), &P::txtName),
                              Node("txtDesc").At(0, -70).Add(Label().Size(500, 60), &P::txtDesc),
                          }),
                      Node("objSkill").Bind(&P::objSkill).Inactive().Children({MainSkillBar::Describe()}),
                      Node("objBuZhen")
                          .Bind(&P::objBuZhen)
                          .Inactive()
                          .Children({
                              Node("txtBuZhenName").At(0, 20).Add(Label().Size(300, 32), &P::txtBuZhenName),
                              Node("txtBuZhenDesc").At(0, -30).Add(Label().Size(500, 30), &P::txtBuZhenDesc),
                          }),
                  });
  // The skill row's tree comes from MainSkillBar::Describe, whose binds fill the bar's own fields,
  // so the panel's field is bound afterwards by path. Taking the last part of the path from the
  // node's name keeps the two in step if that name changes.
  root.BindAt("objSkill/" + MainSkillBar::Describe().name(), &P::mainSkillBar);
  return root;
}

void OpenSystemTipPanel::Start() {
  VEYRUN_HOTFIX(&OpenSystemTipPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnClose.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // Opening counts as a tap: with the default of 2 seconds, a panel started at 10.0 ignores taps
  // up to and including 12.0, so the first page cannot be skipped at once.
  lastClickTime = Engine::Time::time();
}

void OpenSystemTipPanel::OnDestroy() {
  VEYRUN_HOTFIX(&OpenSystemTipPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void OpenSystemTipPanel::InitSkill(const std::vector<SkillMainLevelVo>& skills) {
  VEYRUN_HOTFIX(&OpenSystemTipPanel::InitSkill, this, skills);
  // Replaces an earlier queue instead of adding to it; an empty list leaves no skill page.
  staticSkillVos.assign(skills.begin(), skills.end());
}

void OpenSystemTipPanel::InitSystem(const std::vector<std::shared_ptr<const StaticSystemOpenVo>>& systems) {
  VEYRUN_HOTFIX(&OpenSystemTipPanel::InitSystem, this, systems);
  staticSystemOpenVos.assign(systems.begin(), systems.end());
}

void OpenSystemTipPanel::InitBuZhen(std::shared_ptr<const StaticZhuJueWeiJieVo> now,
                                    std::shared_ptr<const StaticZhuJueWeiJieVo> next) {
  VEYRUN_HOTFIX(&OpenSystemTipPanel::InitBuZhen, this, now, next);
  nowBuZhenWeiJie = std::move(now);
  nextBuZhenWeiJie = std::move(next);
  // This flag, not the rows, decides whether BtnClick turns to the slot page; the page copes with
  // either row being null.
  buzhenOpen = true;
}

void OpenSystemTipPanel::Show() {
  VEYRUN_HOTFIX(&OpenSystemTipPanel::Show, this);
  if (!staticSkillVos.empty())
    ShowSkillPage();
  else if (!staticSystemOpenVos.empty())
    ShowSystemPage();
}

void OpenSystemTipPanel::ShowOnly(const Engine::Ref<Engine::GameObject>& page) {
  VEYRUN_HOTFIX(&OpenSystemTipPanel::ShowOnly, this, page);
  // Pages are told apart by address, so the argument must be the member itself; a copy of the
  // reference would match none and hide all three.
  for (const auto* each : {&objSystem, &objSkill, &objBuZhen}) ShowObject(*each, each == &page);
}

void OpenSystemTipPanel::ShowSkillPage() {
  VEYRUN_HOTFIX(&OpenSystemTipPanel::ShowSkillPage, this);
  // The queue must not be empty, which both callers check. The entry is copied out first because
  // pop_front destroys it.
  nowSkillVo = staticSkillVos.front();
  staticSkillVos.pop_front();
  ShowOnly(objSkill);
  if (MainSkillBar* bar = mainSkillBar.Get()) bar->Create(nowSkillVo);
}

void OpenSystemTipPanel::ShowSystemPage() {
  VEYRUN_HOTFIX(&OpenSystemTipPanel::ShowSystemPage, this);
  // nowVo takes a share of the row before the queue drops its own, so the row outlives the pop.
  nowVo = staticSystemOpenVos.front();
  staticSystemOpenVos.pop_front();
  ShowOnly(objSystem);
  const StaticSystemOpenVo* system = nowVo.get();
  if (!system) return;
  if (Ui::Sprite* icon = imgIcon.Get()) icon->spriteName = system->icon;
  SetText(txtName, system->name);
  SetText(txtDesc, system->desc);
}

void OpenSystemTipPanel::ShowBuZhenPage() {
  VEYRUN_HOTFIX(&OpenSystemTipPanel::ShowBuZhenPage, this);
  ShowOnly(objBuZhen);
  if (const StaticZhuJueWeiJieVo* now = nowBuZhenWeiJie.get())
    if (const OpenParam* slot = FirstSlot(*now))
      SetText(txtBuZhenName, "解锁" + std::to_string(slot->num) + "个上阵位");
  const StaticZhuJueWeiJieVo* next = nextBuZhenWeiJie.get();
  const OpenParam* nextSlot = next ? FirstSlot(*next) : nullptr;
  if (Ui::Label* desc = txtBuZhenDesc.Get()) {
    // Without a further slot row the whole line is hidden. Otherwise a next row with sLevel 2 and
    // slot num 4 gives 第4个上阵位将在主角, the rank name, then 2阶解锁.
    desc->gameObject()->SetActive(nextSlot != nullptr);
    if (nextSlot)
      desc->text = "第" + std::to_string(nextSlot->num) + "个上阵位将在主角" + AITool::GetWeiJie(next->lLevel) +
                   std::to_string(next->sLevel) + "阶解锁";
  }
}

void OpenSystemTipPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&OpenSystemTipPanel::BtnClick, this, btn);
  if (!btn || btn != btnClose.Get()) return;
  const float now = Engine::Time::time();
  if (!(now - lastClickTime > clickableTime)) return;
  lastClickTime = now;
  bool turned = true;
  // With two skills, one system and a slot, Show gives the first skill, three taps give the second
  // skill, the system and the slot, and the fourth tap closes.
  if (!staticSkillVos.empty()) {
    ShowSkillPage();
  } else if (!staticSystemOpenVos.empty()) {
    ShowSystemPage();
  } else if (buzhenOpen) {
    // Cleared before the page is shown, so the slot page comes up once and the next accepted tap
    // falls through to the closing branch.
    buzhenOpen = false;
    ShowBuZhenPage();
  } else {
    turned = false;
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
  }
  if (turned)
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kPageSound, kSoundGroup);
}

}  // namespace Veyrun
