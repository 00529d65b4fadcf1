/*
 * Shows the tasks of one hero's artifact quest and sends the requests to start, activate or give
 * it up. Create stores the hero and artifact and calls Show, which rebuilds the list and picks the
 * button to offer; each quest state message runs Show again. Clicks change no quest state here:
 * they send a request or open a dialog, and the result comes back as a message. RunningQuest and
 * Complete read the shared ShenQiModel, and finish carries the outcome of the last Show to
 * BtnClick. When the activation message arrives, the panel closes and opens the artifact screen
 * for the same hero.
 */
#include "ui/hero/artifact/ShenQiTaskPanel.h"

#include <memory>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/SkillDefine.h"
#include "core/packets/HeroPackets.h"
#include "core/services/IUIManager.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/TaskVo.h"
#include "models/hero/HeroVo.h"
#include "models/hero/ShenQiModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/artifact/HeroShenQiPanel.h"
#include "ui/hero/artifact/ShenQiConfirmPanel.h"
#include "ui/hero/artifact/ShenQiTaskBar.h"

namespace Veyrun {
namespace {

using P = ShenQiTaskPanel;

constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_SHENQI, &P::OnShenQiJiHuo},
    {Opcodes::RESPONSE_SHENQITASK, &P::Show},
};

// A label that is not bound or no longer exists is skipped.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

Prefab::Node ButtonNode(const std::string& name, float x, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, -500).Add(Sprite().Size(180, 64)).Add(BoxCollider({180, 64, 0})).Bind(field));
}

}  // namespace

// A missing model, 0 and negative ids all come back as -1, so callers need to test for just that
// one value.
int32_t ShenQiTaskPanel::RunningQuest() {
  VEYRUN_HOTFIX(&ShenQiTaskPanel::RunningQuest);
  const ShenQiModel* model = ModelOf(&ModelSet::shenQiModel);
  if (!model || model->id <= 0) return -1;
  return model->id;
}

// The first task that is null, has no row or falls short ends the walk with false. An empty list
// yields true, so the answer means something only for a quest known to run; Show checks that
// first.
bool ShenQiTaskPanel::Complete() {
  VEYRUN_HOTFIX(&ShenQiTaskPanel::Complete);
  const ShenQiModel* model = ModelOf(&ModelSet::shenQiModel);
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!model || !tables || !tables->staticShenQiTaskPool) return false;
  for (const ShenQiModel::Task& task : model->tasks) {
    const StaticShenQiTaskVo* row = task ? tables->staticShenQiTaskPool->GetStaticDataVo(task->id) : nullptr;
    if (!row || task->num < row->target) return false;
  }
  return true;
}

// Without a GameMain the request is dropped and the caller is not told. Nothing is changed
// locally, so the screens keep their state until the server answers.
void ShenQiTaskPanel::SendTask(int32_t heroTemplateId, int32_t operate) {
  VEYRUN_HOTFIX(&ShenQiTaskPanel::SendTask, heroTemplateId, operate);
  HeroShenQiTaskPacket pkt;
  pkt.heroTemplateId = heroTemplateId;
  pkt.operate = operate;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
}

Prefab::Node ShenQiTaskPanel::Describe() {
  VEYRUN_HOTFIX(&ShenQiTaskPanel::Describe);
  using namespace Prefab;
  // btnStart at x 0 overlaps its neighbours at -150 and 150, as each is 180 wide. That works
  // because Show leaves exactly one of the three active.
  return Node("ShenQiTaskPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenQiTaskPanel";
        panel.intPanelId = PANEL_ID::ShenQiTaskPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("txtShenQiName").At(0, 480).Add(Prefab::Label().Size(240, 40), &P::txtShenQiName),
          Node("imgSkill").At(-250, 380).Add(Prefab::Texture().Size(80, 80), &P::imgSkill),
          Node("txtDesc").At(50, 380).Add(Prefab::Label().Size(460, 80), &P::txtDesc),
          Node("scroller")
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                panel.SetBaseClipRegion({0, 0, 620, 600});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &P::scroller)
              .Children({Node("Content").At(0, 300).Bind(&EndlessScrollView::dragObject)}),
          ButtonNode("btnStart", 0, &P::btnStart),
          ButtonNode("btnJiHuo", 150, &P::btnJiHuo),
          ButtonNode("btnFangQi", -150, &P::btnFangQi),
      });
}

void ShenQiTaskPanel::Start() {
  VEYRUN_HOTFIX(&ShenQiTaskPanel::Start, this);
  // Captured in place of this, so that a click after the panel is destroyed finds null.
  Engine::Ref<P> self(this);
  for (const Engine::Ref<Engine::GameObject>* button : {&btnJiHuo, &btnFangQi, &btnStart})
    BindClick(button->Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  // Guards against a double subscription, which would run Show twice per message; OnDestroy uses
  // the same flag to undo it once.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void ShenQiTaskPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenQiTaskPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  BasePanel::OnDestroy();
}

// Both pointers are kept without ownership, so the hero and the artifact record must outlive the
// panel.
void ShenQiTaskPanel::Create(HeroVo* hero, const StaticShenQiVo* artifact) {
  VEYRUN_HOTFIX(&ShenQiTaskPanel::Create, this, hero, artifact);
  heroVo = hero;
  staticShenQiVo = artifact;
  // Draws at once from the current model rather than waiting for the next quest state message.
  Show({});
}

void ShenQiTaskPanel::Show(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenQiTaskPanel::Show, this, unused);
  EndlessScrollView* list = scroller.Get();
  // Old rows go first, because Show runs again on each quest state message and would otherwise
  // append a second set. Both branches then add their rows before calling Init.
  if (list) list->Remove();
  const ShenQiModel* model = ModelOf(&ModelSet::shenQiModel);
  const int32_t running = RunningQuest();
  // Live progress is drawn only when the running quest belongs to this hero. If hero 12 is shown
  // while the quest of hero 7 runs, the other branch lists hero 12's tasks at zero.
  if (heroVo && model && running == heroVo->templateId) {
    ShowObject(btnStart, false);
    if (list)
      for (const ShenQiModel::Task& task : model->tasks)
        if (task) list->AddChild(ShenQiTaskBar::kPrefabPath, Payload::Of(task));
    if (list) list->Init();
    // Kept in a field because BtnClick tests it on activation; it is as fresh as the last quest
    // state message.
    finish = Complete();
    ShowObject(btnJiHuo, finish);
    ShowObject(btnFangQi, !finish);
  } else {
    if (list && staticShenQiVo)
      for (int32_t id : staticShenQiVo->taskIds) list->AddChild(ShenQiTaskBar::kPrefabPath, Payload(id));
    if (list) list->Init();
    finish = false;
    ShowObject(btnFangQi, false);
    ShowObject(btnJiHuo, false);
    ShowObject(btnStart, true);
    // Grey while another quest runs, but still active, so a click reaches BtnClick and gets the
    // busy tip.
    if (Engine::GameObject* start = btnStart.Get()) AITool::SetImgGrey(start, running != -1);
  }
  // The list and buttons are already up to date here; without an artifact only the name,
  // description and icon keep what they had.
  if (!staticShenQiVo) return;
  SetText(txtShenQiName, staticShenQiVo->name);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticSkillVo* skill =
      tables && tables->staticSkillPool ? tables->staticSkillPool->GetStaticDataVo(staticShenQiVo->skillId) : nullptr;
  // A missing skill row clears the description but leaves the icon as it is.
  SetText(txtDesc, skill ? SkillDefine::GetSkillDesc(*skill, false, "", "") : "");
  if (skill) icons_.LoadTexture(ResourcePathStartDefine::GetSkillIcon(skill->icon), imgSkill);
}

void ShenQiTaskPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenQiTaskPanel::BtnClick, this, button);
  // heroVo is null until Create has run, so earlier clicks are ignored.
  if (!button || !heroVo) return;
  UIManager* ui = UIManager::Instance();
  // Copied as a number so that the callback below depends on neither this panel nor the hero when
  // the confirm panel finishes loading.
  const int32_t templateId = heroVo->templateId;
  if (button == btnStart.Get()) {
    // Asks the model again at the time of the click instead of relying on the grey state set by
    // the last Show.
    const int32_t running = RunningQuest();
    if (running != -1) {
      Tip(kBusyTip);
      Engine::Debug::Log("ShenQiTaskPanel: the quest of hero template " + std::to_string(running) + " runs");
      return;
    }
    if (ui)
      ui->CreateAsync(PANEL_ID::ShenQiConfirmPanel, [templateId](Engine::GameObject* panel) {
        // The load may deliver null or an object without the component. Create has to run here,
        // since it gives the confirm panel the template id that its OK button sends.
        if (auto* confirm = panel ? panel->GetComponent<ShenQiConfirmPanel>() : nullptr) confirm->Create(templateId);
      });
  } else if (button == btnFangQi.Get()) {
    if (!ui) return;
    ConfirmRequest ask;
    ask.desc = kGiveUpQuestion;
    // Nothing is sent yet; the give-up request goes out from OK once the player agrees.
    ask.OK = CallBackFunctionWithObject::Make(this, &P::OK);
    ask.strTitle = "提示";
    ask.strOK = "确认";
    ask.strCancel = "取消";
    ask.exceptGuide = true;
    ui->CreateConfirmPanel(std::move(ask));
  } else if (button == btnJiHuo.Get()) {
    if (!finish) {
      Tip(kUnfinishedTip);
      return;
    }
    // Sent only when the last Show found every task complete. The panel stays open until
    // OnShenQiJiHuo handles the reply.
    SendTask(templateId, kActivate);
    // Disabling the collider keeps further clicks from sending the activation again while the
    // reply is on its way.
    if (auto* area = button->GetComponent<Engine::BoxCollider>()) area->enabled = false;
  }
}

// Runs when the give-up question is confirmed. It closes the panel right after sending, without
// waiting for the new quest state.
void ShenQiTaskPanel::OK(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenQiTaskPanel::OK, this, unused);
  if (heroVo) SendTask(heroVo->templateId, kGiveUp);
  ClosePanel(this);
}

void ShenQiTaskPanel::OnShenQiJiHuo(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenQiTaskPanel::OnShenQiJiHuo, this, unused);
  // Both pointers are copied before ClosePanel, and the callback captures the copies instead of
  // this, because the new screen loads asynchronously and this panel may be gone by then.
  HeroVo* hero = heroVo;
  const StaticShenQiVo* artifact = staticShenQiVo;
  ClosePanel(this);
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::HeroShenQiPanel, [hero, artifact](Engine::GameObject* panel) {
      if (auto* screen = panel ? panel->GetComponent<HeroShenQiPanel>() : nullptr) screen->Create(hero, artifact);
    });
}

}  // namespace Veyrun
