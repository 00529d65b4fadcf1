/*
 * Drives the defeat screen in steps: Create fills the MVP icon, hides the panel body and opens the
 * 3D result scene, whose end callback runs OnShowUI; that schedules the coins and the close
 * buttons on the timeline. A missing scene manager or scene component leads to OnShowUI as well,
 * because the 3D path has no other way to bring back the body and the close buttons. Load and
 * click callbacks hold a Ref, so one that arrives late finds no panel and leaves it alone.
 * OnDestroy takes down the scene, the battle screen and the pending timeline events.
 */
#include "features/pve/boss_ladders/ZJWXFail3DPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleModel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/WuJinModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/battle/result/stats/BattleLogPanels.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ZJWXFail3DPanel;

CallBackFunctionWithObject Handler(P* panel, void (P::*method)(const Payload&)) {
  return CallBackFunctionWithObject::Make(panel, method);
}

void ShowCloseButtons(BasePanel& panel, bool shown) {
  for (const auto& close : panel.btnCloseBgs) ShowObject(close, shown);
}

Prefab::Node ButtonNode(const char* name, const char* text, float x, float y) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(140, 60).Depth(3)).Add(BoxCollider({140, 60, 0})).Add(Button()).Children({
      Node("Label").Add(Label(text).Depth(4)),
  }));
}

}  // namespace

Prefab::Node ZJWXFail3DPanel::Describe() {
  VEYRUN_HOTFIX(&ZJWXFail3DPanel::Describe);
  using namespace Prefab;
  return Node("ZJWXFail3DPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZJWXFail3DPanel";
        panel.intPanelId = PANEL_ID::ZJWXFail3DPanel;
        // Create branches on this flag: true takes the path through the result scene, false shows
        // the close buttons and stops there.
        panel.bl3dPanel = true;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("btnCloseBg").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("objUI")
              .Bind(&P::objUI)
              .Children({
                  BattleResultParts::HeroIconNode("heroIconMVP", &P::heroIconMVP).At(-420, 160),
                  ButtonNode("btnShowSetting", "设置", -420, 40).Bind(&P::btnShowSetting),
                  ButtonNode("btnLog", "统计", 420, 160).Bind(&P::btnLog),
                  Node("title").At(0, 80).Add(Label("获得奖励").Depth(3)),
                  Node("widgetItem").At(0, -40).Add(Widget().Size(600, 110), &P::widgetItem),
              }),
      });
}

void ZJWXFail3DPanel::Start() {
  VEYRUN_HOTFIX(&ZJWXFail3DPanel::Start, this);
  BasePanel::Start();
  // Either model may be absent; whichever exists loses its lianXu state here, so neither carries
  // it past this defeat.
  if (WuJinModel* tower = ModelOf(&ModelSet::wujinModel)) {
    tower->lianXu = false;
    tower->lianXuLevel = 0;
  }
  if (ShenGeShiLianModel* race = ModelOf(&ModelSet::shenGeShiLianModel)) {
    race->lianXu = false;
    race->lianXuLevel = 0;
  }
  // Hidden until ShowCloses. Create's branch without the 3D flag has to run after this line, as a
  // later Start would hide the buttons it has just shown.
  ShowCloseButtons(*this, false);
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnShowSetting.Get(), btnLog.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
}

void ZJWXFail3DPanel::Create(const std::string& dropStr, std::shared_ptr<BattleModel> batModel, int32_t battleId) {
  VEYRUN_HOTFIX(&ZJWXFail3DPanel::Create, this, dropStr, batModel, battleId);
  // The move empties batModel, so everything below reads the member. The panel keeps its share of
  // the model for the statistics button.
  battleModel = std::move(batModel);
  dropVos = DropVo::GetList(dropStr);
  const StaticDataPool* tables = StaticDataPool::instance;
  // Without a battle model the id is 0. A missing hero row is only logged: the icon and the scene
  // are still created, with a null hero.
  const int32_t mvp = battleModel ? battleModel->battleMvpHeroId : 0;
  const StaticHeroVo* hero = tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(mvp) : nullptr;
  if (!hero) Debug::LogWarning("ZJWXFail3DPanel: no hero row for the MVP " + std::to_string(mvp));
  if (HeroIcon* icon = heroIconMVP.Get()) icon->CreateStatic(hero);
  if (!bl3dPanel) {
    ShowCloseButtons(*this, true);
    return;
  }
  // The body stays hidden during the show; each path below that goes on with a living panel must
  // reach OnShowUI, or the player is left without coins and close buttons.
  ShowObject(objUI, false);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Debug::LogError("ZJWXFail3DPanel: no 3D scene manager; the coins show without the MVP show");
    OnShowUI();
    return;
  }
  // Set before the load starts rather than in its callback, so OnDestroy also closes a scene that
  // is still loading.
  sceneOpened_ = true;
  Engine::Ref<P> self(this);
  scenes->CreateAsync(Scenes::BattleResultScene, [self, hero](Engine::GameObject* root) {
    P* panel = self.Get();
    // The panel went away during the load, so a scene that did load is destroyed here instead of
    // staying behind without an owner.
    if (!panel) {
      if (_3DSceneManager* manager = _3DSceneManager::Instance.Get(); manager && root)
        manager->Destroy(Scenes::BattleResultScene);
      return;
    }
    BattleResultScene* scene = root ? root->GetComponent<BattleResultScene>() : nullptr;
    if (!scene) {
      Debug::LogError("ZJWXFail3DPanel: the result scene did not load; the coins show without the MVP show");
      panel->OnShowUI();
      return;
    }
    panel->battleResultScene = scene;
    scene->Create(
        hero, false,
        [self] {
          if (P* p = self.Get()) p->OnShowUI();
        },
        nullptr, true);
  });
}

void ZJWXFail3DPanel::OnShowUI() {
  VEYRUN_HOTFIX(&ZJWXFail3DPanel::OnShowUI, this);
  ShowObject(objUI, true);
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) {
    ShowCoins({});
    ShowCloses({});
    return;
  }
  timeLine->AddTimeEvent(Handler(this, &P::ShowCoins), kCoinsDelay, {}, gameObject());
  timeLine->AddTimeEvent(Handler(this, &P::ShowCloses), showCloseTime, {}, gameObject());
}

void ZJWXFail3DPanel::ShowCoins(const Payload& unused) {
  VEYRUN_HOTFIX(&ZJWXFail3DPanel::ShowCoins, this, unused);
  Engine::Ref<P> self(this);
  LoadForPanel(this, kDropItemPath, Assets::AssetKind::Prefab, [self](const Assets::Asset* asset) {
    if (P* panel = self.Get()) panel->PlaceCoins(asset);
  });
}

// Makes one cell for each drop under widgetItem, then lets SetWidgetCenter lay them out as a row.
// An empty drop list creates no cells. A null template, meaning the load failed, is logged and
// leaves the row empty.
void ZJWXFail3DPanel::PlaceCoins(const Assets::Asset* cellTemplate) {
  VEYRUN_HOTFIX(&ZJWXFail3DPanel::PlaceCoins, this, cellTemplate);
  Ui::Widget* row = widgetItem.Get();
  if (!row) return;
  if (!cellTemplate) {
    Debug::LogError(std::string("ZJWXFail3DPanel: no reward cell template ") + kDropItemPath + "; no coins shown");
    return;
  }
  UITool::Widgets widgets;
  for (const DropVo& vo : dropVos) {
    // Every cell starts at the same point, so the cells overlap until the centring step after the
    // loop.
    Engine::GameObject* go =
        Tools::CreateGameObjectByObject(cellTemplate, row->transform(), {0, 55, 0}, Engine::Vector3::one());
    DropItem* cell = go ? go->GetComponent<DropItem>() : nullptr;
    // All cells come from one template, so a missing component shows on the first; the stray copy
    // is destroyed and the loop ends.
    if (!cell) {
      Debug::LogError(std::string("ZJWXFail3DPanel: ") + kDropItemPath + " has no DropItem; no coins shown");
      if (go) Engine::Object::Destroy(go);
      return;
    }
    // The pointer leads into the dropVos member, so that list must not be changed while a cell may
    // still read it.
    cell->Create(&vo);
    dropItems.emplace_back(cell);
    if (Ui::Widget* widget = cell->widget()) widgets.push_back(widget);
  }
  UITool::SetWidgetCenter(row, widgets, true, 0);
}

void ZJWXFail3DPanel::ShowCloses(const Payload& unused) {
  VEYRUN_HOTFIX(&ZJWXFail3DPanel::ShowCloses, this, unused);
  ShowCloseButtons(*this, true);
}

void ZJWXFail3DPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ZJWXFail3DPanel::BtnClick, this, button);
  UIManager* ui = UIManager::Instance();
  if (!button || !ui) return;
  if (button == btnShowSetting.Get()) {
    ui->CreateAsync(PANEL_ID::BattleMVPSettingPanel);
  } else if (button == btnLog.Get()) {
    // The callback shares ownership of the battle model, so the log panel gets it even if this
    // panel closes while the other loads.
    std::shared_ptr<BattleModel> model = battleModel;
    ui->CreateAsync(PANEL_ID::BattleLogPanel, [model](Engine::GameObject* go) {
      if (auto* log = go ? go->GetComponent<BattleLogPanel>() : nullptr) log->Create(model);
    });
  }
}

void ZJWXFail3DPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZJWXFail3DPanel::OnDestroy, this);
  // Only a panel that asked for the scene destroys it; the branch without the 3D flag never did.
  if (sceneOpened_)
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::BattleResultScene);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattlePanel);
  // Drops coin and close events that have not fired yet, since their handlers are bound to this
  // panel.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BasePanel::OnDestroy();
}

}  // namespace Veyrun
