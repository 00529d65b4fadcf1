/*
 * Turns a click into a move of the main screen to its exploration tab and the opening of further
 * panels. The exploration option waits for the goal guide to open, then either closes the jump
 * panels at once or leaves that to a short timed step; the tower option swaps this panel for the
 * tower's two. Callbacks may arrive after the panel has gone, so they hold tracked references, and
 * destruction cancels the timed step.
 */
#include "exploration/ui/tools/TanSuoWeiJieJumpPanel.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/SceneManagers.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/MainPanel.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// The main screen's tab shown now; -1 without a main panel.
int32_t MainPage() {
  const MainSceneManager* scene = MainSceneManager::mainSceneInstance.Get();
  const auto* panel = scene ? dynamic_cast<const MainPanel*>(scene->mainPanel.Get()) : nullptr;
  return panel ? panel->nowPage : -1;
}

void ShowExplorationTab() {
  // MainPage gives -1 without a main panel, which differs from the tab too, so the event is raised
  // in that case as well.
  if (MainPage() != TanSuoWeiJieJumpPanel::kTanSuoTab)
    EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeMainPanel, Payload(TanSuoWeiJieJumpPanel::kTanSuoTab));
}

TanSuo3DScene* OpenWorld() {
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  return scenes ? dynamic_cast<TanSuo3DScene*>(scenes->Get3DScene(Scenes::TanSuo3DScene)) : nullptr;
}

void Tip(const char* text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// This panel and the rank target panel go.
void CloseJumpPanels() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->Destroy(PANEL_ID::TanSuoWeiJieJumpPanel);
  ui->Destroy(PANEL_ID::WeiJieTargetPanel);
}

}  // namespace

void TanSuoWeiJieJumpPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoWeiJieJumpPanel::Start, this);
  BasePanel::Start();
  // The handlers hold a tracked reference instead of `this`, so a click that comes after the panel
  // is destroyed does nothing.
  Engine::Ref<TanSuoWeiJieJumpPanel> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (TanSuoWeiJieJumpPanel* panel = self.Get()) panel->BtnClick(clicked);
  };
  BindClick(btnGoTanSuo.Get(), onClick);
  BindClick(btnGoWuJin.Get(), onClick);
  ShowView();
}

void TanSuoWeiJieJumpPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoWeiJieJumpPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // A tracking step still waiting dies with the panel.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void TanSuoWeiJieJumpPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoWeiJieJumpPanel::ShowView, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticSystemOpenVo* row = tables && tables->staticSystemOpenPool
                                      ? tables->staticSystemOpenPool->GetStaticDataVoByPanel(PANEL_ID::WuJinPanel)
                                      : nullptr;
  // Without an unlock row the tower is not locked.
  const bool open = !row || row->CheckOpen(false);
  // This look comes from the unlock row; a click is judged separately in GoWuJin, by the tower
  // level.
  if (Engine::GameObject* btn = btnGoWuJin.Get()) AITool::SetImgGrey(btn, !open);
}

void TanSuoWeiJieJumpPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoWeiJieJumpPanel::BtnClick, this, btn);
  if (!btn) return;
  if (btn == btnGoTanSuo.Get())
    GoTanSuo();
  else if (btn == btnGoWuJin.Get())
    GoWuJin();
}

// Picks the map first, then opens the goal guide for it. When the exploration scene is not open
// yet, the click does no more than change the tab.
void TanSuoWeiJieJumpPanel::GoTanSuo() {
  VEYRUN_HOTFIX(&TanSuoWeiJieJumpPanel::GoTanSuo, this);
  ShowExplorationTab();
  TanSuo3DScene* world = OpenWorld();
  if (!world) return;
  const int32_t m = world->GetRemainEnemyMap();
  // A map number below 1 means that no map has an enemy left, so the player gets the tip instead
  // of a guide.
  if (m < 1) {
    Tip(kNoEnemyTip);
    return;
  }
  const ModelSet* models = ModelSet::Current();
  const TanSuoModel* model = models ? models->tanSuoModel.get() : nullptr;
  // Without a model the current map is unknown, and the target is treated as another map.
  const bool thisMap = model && m == model->nowMapId;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  Engine::Ref<TanSuoWeiJieJumpPanel> self(this);
  ui->CreateAsync(PANEL_ID::MuBiaoGuidePanel, [self, m, thisMap](Engine::GameObject* go) {
    MuBiaoGuidePanel* guide = go ? go->GetComponent<MuBiaoGuidePanel>() : nullptr;
    if (!guide) {
      Debug::LogError("TanSuoWeiJieJumpPanel: the goal guide did not open; nothing is guided");
      return;
    }
    if (!thisMap) {
      // Changing map needs no further step from this panel, so both jump panels can close right
      // away.
      guide->Create(kGuideOtherMap, m, 0);
      CloseJumpPanels();
      return;
    }
    guide->Create(kGuideThisMap, 0, 0);
    TanSuoWeiJieJumpPanel* panel = self.Get();
    TimeLine* timeLine = TimeLine::GetInstance();
    // The timed step belongs to this panel's object, and OnDestroy removes the steps of that
    // object. The panel therefore has to stay open until StartTracking has run; closing it here
    // would cancel the tracking.
    if (panel && timeLine)
      timeLine->AddTimeEvent(TimeLineCall::Make(panel, &TanSuoWeiJieJumpPanel::StartTracking), kTrackingDelay, {},
                             panel->gameObject());
  });
}

void TanSuoWeiJieJumpPanel::StartTracking(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoWeiJieJumpPanel::StartTracking, this, obj);
  (void)obj;
  // Raised before the panels close, while this object is still alive.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoAutoTracking);
  CloseJumpPanels();
}

void TanSuoWeiJieJumpPanel::GoWuJin() {
  VEYRUN_HOTFIX(&TanSuoWeiJieJumpPanel::GoWuJin, this);
  const ModelSet* models = ModelSet::Current();
  const WuJinModel* tower = models ? models->wujinModel.get() : nullptr;
  // With kTowerLevel at 4, a nowLevel of 3 is refused and 4 passes; a missing model counts as
  // locked. The test comes before the tab change, so a refused click leaves the main screen where
  // it was.
  if (!tower || tower->nowLevel < kTowerLevel) {
    Tip(kTowerLockedTip);
    return;
  }
  ShowExplorationTab();
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // This destroys the panel the method runs on, so the lines after it use only the local `ui` and
  // no members.
  ui->Destroy(PANEL_ID::TanSuoWeiJieJumpPanel);
  ui->CreateAsync(PANEL_ID::WuJinPanel);
  ui->CreateAsync(PANEL_ID::WuJinGuaJiPanel);
}

Prefab::Node TanSuoWeiJieJumpPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoWeiJieJumpPanel::Describe);
  using namespace Prefab;
  using P = TanSuoWeiJieJumpPanel;
  // Bind ties each node to the member that Start and BtnClick read, so a button left unbound would
  // get no click handler. The two option groups sit 200 units to either side of the centre.
  return Node("TanSuoWeiJieJumpPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoWeiJieJumpPanel";
        panel.intPanelId = PANEL_ID::TanSuoWeiJieJumpPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("groupTanSuo")
              .At(-200, 0)
              .Bind(&P::groupTanSuo)
              .Children({Node("btnGoTanSuo").At(0, -120).Add(Sprite().Size(200, 70)).Add(Button()).Bind(&P::btnGoTanSuo)}),
          Node("groupWuJin")
              .At(200, 0)
              .Bind(&P::groupWuJin)
              .Children({Node("btnGoWuJin").At(0, -120).Add(Sprite().Size(200, 70)).Add(Button()).Bind(&P::btnGoWuJin)}),
      });
}

}  // namespace Veyrun
