/*
 * Shows the outcome of a guessed battle in two ways. DravikCCCResultPanel2 hooks into the frame
 * loop, shows a waiting group until the event model holds a winner, then draws the result a single
 * time. DravikCCCResultPanel instead runs a chain of callbacks: ShowMvp loads a 3D scene,
 * OnSceneLoaded starts the show there, and ShowUI reveals the reward, which is also where the
 * chain ends when a step fails. Both compare the side last bet on, kept in the event model, with
 * the winning side, and both close the battle screen when they are destroyed.
 */
#include "features/competitive/guessing/DravikCCCResultPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/formation/BattlePlayModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using P2 = DravikCCCResultPanel2;
using P = DravikCCCResultPanel;
using namespace DravikCCCParts;

// Adding and removing the listener both build the action here, so that the removal names the same
// target and method as the registration.
FrameAction ResultHook(P2* panel) { return FrameAction::Make(panel, &P2::OnFrame); }

// Markers start inactive. The show methods therefore need to touch just the ones that apply, and a
// marker nobody sets stays hidden.
template <class Owner>
Prefab::Node Marker(const char* name, float x, float y, Engine::Ref<Engine::GameObject> Owner::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Inactive().Add(Sprite().Size(120, 60)).Bind(field));
}

// Binds to the base panel's list of close buttons, which is also the list ShowCloseBgs goes
// through.
Prefab::Node CloseNode(const char* name, float x, float y) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(60, 60))
                       .Add(BoxCollider({60, 60, 0}))
                       .Add(Button())
                       .Bind(&BasePanel::btnCloseBgs));
}

void CloseBattleScreen() {
  if (UIManager* ui = UIManager::Instance()) ui->DestroyInt(PANEL_ID::BattlePanel);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DravikCCCResultPanel2

Prefab::Node DravikCCCResultPanel2::Describe() {
  VEYRUN_HOTFIX(&DravikCCCResultPanel2::Describe);
  using namespace Prefab;
  std::vector<Node> result = SidesNodes();
  result.push_back(Marker("objWin", 0, 520, &P2::objWin));
  result.push_back(Marker("objFail", 0, 520, &P2::objFail));
  result.push_back(Marker("objYa1", -180, 560, &P2::objYa1));
  result.push_back(Marker("objYa2", 180, 560, &P2::objYa2));
  result.push_back(Marker("objCamp1Win", -180, 600, &P2::objCamp1Win));
  result.push_back(Marker("objCamp2Win", 180, 600, &P2::objCamp2Win));
  result.push_back(std::move(Node("reward").At(0, -520).BindAt("dropItem", &P2::dropItem).Children({
      DropItem::Describe("dropItem")})));
  return Node("DravikCCCResultPanel2")
      .Add(Panel(0))
      .Add(Script<P2>([](P2& panel) {
        // This screen carries the string and the numeric id of DravikCCCResultPanel; the other
        // class sets the string alone.
        panel.panelIdString = "DravikCCCResultPanel";
        panel.intPanelId = PANEL_ID::DravikCCCResultPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          CloseNode("BtnClose", 320, 600),
          Node("groupWait").Bind(&P2::groupWait).Children({Node("txtWait").Add(Label().Size(300, 40))}),
          Node("group").Inactive().Bind(&P2::group).Children(std::move(result)),
      });
}

void DravikCCCResultPanel2::Start() {
  VEYRUN_HOTFIX(&DravikCCCResultPanel2::Start, this);
  BasePanel::Start();
  // Starts in the waiting state, which OnFrame below replaces at once if the winner is already
  // known.
  ShowObject(groupWait, true);
  ShowObject(group, false);
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    frames->AddListener(gameObject(), ResultHook(this));
    hooked_ = true;
  }
  // Runs one check by hand so that a known winner shows without waiting for the next frame, and
  // also when there is no frame manager to hook into.
  OnFrame();
}

void DravikCCCResultPanel2::OnDestroy() {
  VEYRUN_HOTFIX(&DravikCCCResultPanel2::OnDestroy, this);
  // Removes the hook only if Start added it; the frame manager may be gone by now.
  if (hooked_)
    if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), ResultHook(this));
  hooked_ = false;
  CloseBattleScreen();
  BasePanel::OnDestroy();
}

// Polls the model each frame rather than listening for a message, so it does not matter whether
// the result arrives before or after this screen opens.
void DravikCCCResultPanel2::OnFrame() {
  VEYRUN_HOTFIX(&DravikCCCResultPanel2::OnFrame, this);
  const DravikCCCModel* model = Model();
  // A result record may exist before its outcome does; winCamp 0 means that no winner is known
  // yet.
  const bool known = model && model->battleResult && model->battleResult->winCamp != 0;
  ShowObject(groupWait, !known);
  ShowObject(group, known);
  if (known && !showed) ShowResult();
}

void DravikCCCResultPanel2::ShowResult() {
  VEYRUN_HOTFIX(&DravikCCCResultPanel2::ShowResult, this);
  // Set before any drawing, because OnFrame keeps running and would otherwise build the result
  // again on every frame.
  showed = true;
  const DravikCCCModel* model = Model();
  if (!model || !model->battleResult) return;
  const BattleVideoModel& result = *model->battleResult;
  // Compares the side stored when the bet was confirmed with the winner; for example a bet on 1
  // with winCamp 2 shows objFail.
  const bool right = model->lastYaCamp == result.winCamp;
  ShowObject(objWin, right);
  ShowObject(objFail, !right);
  // Just the first drop is shown, as the layout has one reward item. An empty list hides that item
  // and leaves a warning with the raw text.
  const std::vector<DropVo> drops = DropVo::GetList(result.A_dropData);
  if (DropItem* item = dropItem.Get()) {
    item->gameObject()->SetActive(!drops.empty());
    if (!drops.empty()) item->Create(&drops.front());
  }
  if (drops.empty())
    Engine::Debug::LogWarning("DravikCCCResultPanel2: the result carries no reward item (\"" + result.A_dropData +
                              "\"); the reward area stays empty");
  // A side other than 1 or 2 leaves both markers in the hidden state they were built in. The same
  // goes for the winner markers below.
  if (model->lastYaCamp == 1 || model->lastYaCamp == 2) {
    ShowObject(objYa1, model->lastYaCamp == 1);
    ShowObject(objYa2, model->lastYaCamp == 2);
  }
  if (result.winCamp == 1 || result.winCamp == 2) {
    ShowObject(objCamp1Win, result.winCamp == 1);
    ShowObject(objCamp2Win, result.winCamp == 2);
  }
  ShowSides(result);
}

// ---------------------------------------------------------------------------------------------
// DravikCCCResultPanel

Prefab::Node DravikCCCResultPanel::Describe() {
  VEYRUN_HOTFIX(&DravikCCCResultPanel::Describe);
  using namespace Prefab;
  return Node("DravikCCCResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) { panel.panelIdString = "DravikCCCResultPanel"; }))
      .Children({
          Node("btnSkip").At(0, -560).Add(Sprite().Size(160, 60)).Add(BoxCollider({160, 60, 0})).Add(Button()).Bind(
              &P::btnSkip),
          Node("objUI").Bind(&P::objUI).Children({
              CloseNode("BtnClose", 320, 600),
              Marker("objWin", 0, 400, &P::objWin),
              Marker("objFail", 0, 400, &P::objFail),
              Node("win").At(-120, 0).BindAt("dropItem", &P::dropItem).Children({DropItem::Describe("dropItem")}),
              Node("fail").At(120, 0).BindAt("dropItemFail", &P::dropItemFail).Children({
                  DropItem::Describe("dropItemFail")}),
          }),
      });
}

void DravikCCCResultPanel::Start() {
  VEYRUN_HOTFIX(&DravikCCCResultPanel::Start, this);
  BasePanel::Start();
  // The click handler holds a tracked reference instead of this, so a click that comes after the
  // panel is gone does nothing.
  Engine::Ref<P> self(this);
  BindClick(btnSkip.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // These three steps must come before ShowMvp. Without a hero or a scene manager ShowMvp calls
  // ShowUI directly, which reveals objUI and the close buttons and hides the skip button; setting
  // the opening state afterwards would undo that and leave no way out.
  ShowObject(objUI, false);
  ShowObject(btnSkip, true);
  ShowCloseBgs(false);
  ShowMvp();
}

void DravikCCCResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&DravikCCCResultPanel::OnDestroy, this);
  // Destroys the scene only if this panel asked for it.
  if (sceneOpened_)
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::BattleResultScene);
  sceneOpened_ = false;
  CloseBattleScreen();
  BasePanel::OnDestroy();
}

void DravikCCCResultPanel::ShowCloseBgs(bool shown) {
  VEYRUN_HOTFIX(&DravikCCCResultPanel::ShowCloseBgs, this, shown);
  for (const auto& button : btnCloseBgs) ShowObject(button, shown);
}

void DravikCCCResultPanel::ShowMvp() {
  VEYRUN_HOTFIX(&DravikCCCResultPanel::ShowMvp, this);
  playEnd = false;
  const BattlePlayModel* play = ModelOf(&ModelSet::battlePlayModel);
  const StaticDataPool* t = StaticDataPool::instance;
  // GetStaticDataVo may find no row for the hero id; the show is then left out and the reward
  // appears at once.
  const StaticHeroVo* hero =
      play && t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(play->battleMvpHeroId) : nullptr;
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!hero || !scenes) {
    ShowUI();
    return;
  }
  // Set before the load starts, not when it ends, so that a panel destroyed in between still asks
  // for the scene's removal.
  sceneOpened_ = true;
  Engine::Ref<P> self(this);
  // The load can outlive the panel. If the panel is gone by then, the callback destroys the scene
  // itself, since nobody else would.
  scenes->CreateAsync(Scenes::BattleResultScene, [self](Engine::GameObject* root) {
    if (P* panel = self.Get()) return panel->OnSceneLoaded(root);
    if (_3DSceneManager* manager = _3DSceneManager::Instance.Get()) manager->Destroy(Scenes::BattleResultScene);
  });
}

// Looks the hero up again instead of carrying the pointer across the load. A missing scene script
// or hero row falls back to ShowUI, so the player still reaches the reward.
void DravikCCCResultPanel::OnSceneLoaded(Engine::GameObject* root) {
  VEYRUN_HOTFIX(&DravikCCCResultPanel::OnSceneLoaded, this, root);
  BattleResultScene* scene = root ? root->GetComponent<BattleResultScene>() : nullptr;
  const BattlePlayModel* play = ModelOf(&ModelSet::battlePlayModel);
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticHeroVo* hero =
      play && t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(play->battleMvpHeroId) : nullptr;
  if (!scene || !hero) {
    Engine::Debug::LogError("DravikCCCResultPanel: the result scene did not load; the reward shows without the show");
    ShowUI();
    return;
  }
  battleResultScene = scene;
  Engine::Ref<P> self(this);
  // ShowUI is handed over as a callback and not called here; the skip button stays visible until
  // it runs.
  scene->Create(hero, true, [self] {
    if (P* panel = self.Get()) panel->ShowUI();
  }, nullptr, false);
}

// The common end of the normal show and of each fallback. It swaps the skip button for the reward
// and marks the show as over.
void DravikCCCResultPanel::ShowUI() {
  VEYRUN_HOTFIX(&DravikCCCResultPanel::ShowUI, this);
  ShowObject(objUI, true);
  ShowObject(btnSkip, false);
  playEnd = true;
  ShowReward();
}

// Works the reward out locally from the last stake: a stake of 20 gives 20 * 10 = 200 coins for a
// right guess and 20 * 5 = 100 for a wrong one. Without the event model the stake counts as 0 and
// the guess as wrong, so the item reads 0.
void DravikCCCResultPanel::ShowReward() {
  VEYRUN_HOTFIX(&DravikCCCResultPanel::ShowReward, this);
  const DravikCCCModel* model = Model();
  const BattlePlayModel* play = ModelOf(&ModelSet::battlePlayModel);
  const int64_t stake = model ? model->lastYazhuNum : 0;
  const bool right = model && play && model->lastYaCamp == play->theWinCamp;
  ShowObject(objWin, right);
  ShowObject(objFail, !right);
  if (right) {
    const DropVo coins(DROP_HUANLEBI, 0, stake * kWinRate);
    if (DropItem* item = dropItem.Get()) item->Create(&coins);
  } else {
    const DropVo coins(DROP_HUANLEBI, 0, stake * kFailRate);
    if (DropItem* item = dropItemFail.Get()) item->Create(&coins);
  }
  // The close buttons come back only here, after the reward is filled in.
  ShowCloseBgs(true);
}

void DravikCCCResultPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&DravikCCCResultPanel::BtnClick, this, clicked);
  if (!clicked || clicked != btnSkip.Get()) return;
  // Skipping goes through the scene; before the scene has loaded there is nothing to skip and the
  // click has no effect.
  if (BattleResultScene* scene = battleResultScene.Get()) scene->SkipAnim();
}

}  // namespace Veyrun
