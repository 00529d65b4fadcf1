/*
 * Runs the trial's list screen: a row of type tabs, one detail cell for the selected type and a 3D
 * menu scene that shows its boss. A tab selection sets nowShowType and calls ShowView, which is
 * also the handler of RESPONSE_ShenHuaBoss; it refills the cell, the scene and the tabs from the
 * model. The cell has no listener of its own and is refreshed through the panel. The scene loads
 * asynchronously, so it can arrive after the type has changed or the panel has gone, and the load
 * callback deals with both.
 */
#include "features/pve/deification_trial/ShenHuaShiLianListPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/pve/TrialTypeTabs.h"
#include "features/pve/deification_trial/ShenHuaShiLianMenuScene.h"
#include "features/pve/deification_trial/ShenHuaShiLianReport.h"
#include "features/pve/deification_trial/ShenHuaShiLianText.h"
#include "features/pve/PveParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using C = ShenHuaShiLianListCell;
using P = ShenHuaShiLianListPanel;

ShenHuaShiLianModel* Model() { return ModelOf(&ModelSet::shenHuaShiLianModel); }

// Gives null when the tables are not loaded or hold no row for the type, so callers have to test
// it. When a type has several rows the first one counts.
const StaticShenHuaBossVo* BossRow(int32_t type) {
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!tables || !tables->staticShenHuaBossPool) return nullptr;
  const auto rows = tables->staticShenHuaBossPool->GetStaticDataVo(type);
  return rows.empty() ? nullptr : rows.front();
}

// Without a model a default record is handed back instead of null, because the tab lookup in
// ShowView reads open from the result with no test.
std::shared_ptr<ShenHuaShiLianVo> Record(int32_t type) {
  ShenHuaShiLianModel* model = Model();
  return model ? model->GetShenGeShiLianVo(type) : std::make_shared<ShenHuaShiLianVo>();
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

// The cell.

void ShenHuaShiLianListCell::Start() {
  VEYRUN_HOTFIX(&ShenHuaShiLianListCell::Start, this);
  // Held as a Ref, so the handler does nothing once the cell is destroyed.
  Engine::Ref<C> self(this);
  BindClick(btnEnter.Get(), [self](Engine::GameObject* clicked) {
    if (C* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void ShenHuaShiLianListCell::Create(int32_t t) {
  VEYRUN_HOTFIX(&ShenHuaShiLianListCell::Create, this, t);
  // ShowType goes first: the two lookups below read the member type, not the argument t, and
  // nothing else here sets it.
  TrialListCells::ShowType(*this, t);
  shenHuaShiLianVo = Record(type);
  staticShenHuaBossVo = BossRow(type);
  // Only logged: ShowView copes with a null row by showing no rewards and an attempt limit of 0.
  if (!staticShenHuaBossVo) Engine::Debug::LogError("ShenHuaShiLianListCell: no boss row for type " + std::to_string(type));
  ShowView({});
}

void ShenHuaShiLianListCell::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenHuaShiLianListCell::ShowView, this, unused);
  // The rewards pass through GetDrops with attribute 115 before they are shown, so the amounts
  // here can differ from those of the enter panel, which takes the row's list as it is.
  TrialListCells::ShowRewards(*this, staticShenHuaBossVo
                                         ? ChenLiePinAttTool::GetDrops(staticShenHuaBossVo->reward, kRewardUpAttribute)
                                         : std::vector<DropVo>{});
  // A missing record counts as no attempts used.
  const int32_t used = shenHuaShiLianVo ? shenHuaShiLianVo->time : 0;
  SetText(txtChallengeTime,
          ShenHuaShiLianText::AttemptsText(used, staticShenHuaBossVo ? staticShenHuaBossVo->challengeTime : 0));
}

void ShenHuaShiLianListCell::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenHuaShiLianListCell::BtnClick, this, button);
  // The shown type is fought even while closed, as long as attempts remain.
  if (button && button == btnEnter.Get()) ShenHuaShiLianReport::StartFight(type, true);
}

// The screen.

Prefab::Node ShenHuaShiLianListPanel::Describe() {
  VEYRUN_HOTFIX(&ShenHuaShiLianListPanel::Describe);
  using namespace Prefab;
  // Built by the helper shared between the trial screens; BindFields further down ties the panel's
  // own fields to these nodes, so the two have to agree on names.
  std::vector<Node> tabs = TrialTypeTabs::TabNodes();
  Node rewards = Node("fitWidget").At(0, -120).Add(Widget().Size(440, 110), &C::fitWidget);
  std::vector<Node> slots;
  for (int i = 0; i < C::kRewardCells; ++i) slots.push_back(DropItem::Describe("dropItem" + std::to_string(i)));
  rewards.Children(std::move(slots));
  Node cellNode = Node("cell").At(300, 0).Add(Script<C>(), &P::cell);
  // The bindings are paths below the cell and are written before its children are attached at the
  // end, so a renamed node must be renamed here too. They go in index order, cells 0 to 3 and
  // backgrounds 1 to 4, which fixes the order in dropItems and objBgs.
  for (int i = 0; i < C::kRewardCells; ++i) cellNode.BindAt("fitWidget/dropItem" + std::to_string(i), &C::dropItems);
  for (int t = 1; t <= kTypes; ++t) cellNode.BindAt("objBg" + std::to_string(t), &C::objBgs);
  std::vector<Node> cellChildren;
  for (int t = 1; t <= kTypes; ++t)
    cellChildren.push_back(Node("objBg" + std::to_string(t)).Add(Sprite().Size(460, 600).Depth(1)));
  cellChildren.push_back(
      Node("txtChallengeTime").At(0, 0).Add(Label().Size(200, 30).FontSize(24).Depth(3), &C::txtChallengeTime));
  cellChildren.push_back(std::move(rewards));
  cellChildren.push_back(Node("btnEnter")
                             .At(0, -250)
                             .Add(Sprite().Size(200, 70).Depth(3))
                             .Add(BoxCollider({200, 70, 0}))
                             .Add(Button())
                             .Bind(&C::btnEnter)
                             .Children({Node("Label").Add(Label("挑战").Depth(4))}));
  cellNode.Children(std::move(cellChildren));
  return TrialTypeTabs::BindFields<P>(Node("ShenHuaShiLianListPanel").Add(Panel(0)).Add(Script<P>([](P& panel) {
           panel.panelIdString = "ShenHuaShiLianListPanel";
           panel.intPanelId = PANEL_ID::ShenHuaShiLianListPanel;
           panel.bl3dPanel = true;
           panel.useDestroyTween = false;
         })))
      .Children({
          Node("BtnClose").At(580, 320).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("selectGroup").At(0, 280).Add(Script<SelectGroup>(), &P::selectGroup).Children(std::move(tabs)),
          std::move(cellNode),
          Node("btnRanking")
              .At(-560, -300)
              .Add(Sprite().Size(100, 60))
              .Add(BoxCollider({100, 60, 0}))
              .Add(Button())
              .Bind(&P::btnRanking)
              .Children({Node("Label").Add(Label("排行"))}),
          PveParts::ButtonNode("btnMap", "试炼地图", -420, -300).Bind(&P::btnMap),
      });
}

void ShenHuaShiLianListPanel::Start() {
  VEYRUN_HOTFIX(&ShenHuaShiLianListPanel::Start, this);
  BasePanel::Start();
  // The tabs are hooked up before the first open one is selected, so that the selection finds its
  // handlers in place. Without a model nothing is selected and nowShowType keeps its default of 1.
  TrialTypeTabs::Hook(*this);
  if (ShenHuaShiLianModel* model = Model()) TrialTypeTabs::SelectFirstOpen(*this, model->vos);
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(GameEventTypeDefine::BattleOnResult, CallBackFunctionWithObject::Make(this, &P::BattleOnResult));
  bus.AddListener(Opcodes::RESPONSE_ShenHuaBoss, CallBackFunctionWithObject::Make(this, &P::ShowView));
  listening_ = true;
  bus.CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // This handler and the next use nothing of the panel, so they need no Ref to it.
  BindClick(btnRanking.Get(), [](Engine::GameObject*) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::RankingShenHuaPanel);
  });
  // The route into the walkable hub, whose entrances open each open type's enter panel.
  BindClick(btnMap.Get(), [](Engine::GameObject*) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::ShenHuaShiLianPanel);
  });
  // Paired with the false sent in OnDestroy. Keep both, or whatever hides on this event is not
  // told to come back.
  bus.CallEvent(GameEventTypeDefine::OnHomecityHide, Payload::Of(true));
}

void ShenHuaShiLianListPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenHuaShiLianListPanel::OnDestroy, this);
  EventCenter& bus = EventCenter::instance();
  if (listening_) {
    bus.RemoveListener(GameEventTypeDefine::BattleOnResult, CallBackFunctionWithObject::Make(this, &P::BattleOnResult));
    bus.RemoveListener(Opcodes::RESPONSE_ShenHuaBoss, CallBackFunctionWithObject::Make(this, &P::ShowView));
    listening_ = false;
  }
  bus.CallEvent(GameEventTypeDefine::OnHomecityHide, Payload::Of(false));
  // The menu scene lives outside the panel's own nodes and has to be destroyed by hand. If it is
  // still loading, the callback in ShowView finds the panel gone and destroys it then.
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::ShenHuaShiLianMenuScene);
  BasePanel::OnDestroy();
}

void ShenHuaShiLianListPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&ShenHuaShiLianListPanel::OnSelect, this, index);
  // The index is taken as the trial type unchanged, so the tabs must report 1 to 4 and not 0 to 3.
  nowShowType = index;
  ShowView({});
}

void ShenHuaShiLianListPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenHuaShiLianListPanel::ShowView, this, unused);
  if (ShenHuaShiLianListCell* detail = cell.Get()) detail->Create(nowShowType);
  // Three cases: the scene is there and switches to the type; it has been asked for and is still
  // on its way, so nothing is done; or it has not been asked for and is requested now.
  if (ShenHuaShiLianMenuScene* scene = menuScene.Get()) {
    scene->Create(nowShowType);
  } else if (!sceneAsked_) {
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) {
      // Set only once a scene manager is found, so without one the next refresh tries again. It is
      // not reset, which keeps the panel to a single request even when several refreshes come
      // during the load.
      sceneAsked_ = true;
      Engine::Ref<P> self(this);
      scenes->CreateAsync(Scenes::ShenHuaShiLianMenuScene, [self](Engine::GameObject* root) {
        P* panel = self.Get();
        // The panel was closed during the load. Its OnDestroy has already run, so the scene is
        // removed here or it would stay behind with no owner.
        if (!panel) {
          if (_3DSceneManager* manager = _3DSceneManager::Instance.Get(); manager && root)
            manager->Destroy(Scenes::ShenHuaShiLianMenuScene);
          return;
        }
        auto* scene = root ? root->GetComponent<ShenHuaShiLianMenuScene>() : nullptr;
        if (!scene) {
          Engine::Debug::LogError("ShenHuaShiLianListPanel: scene 21 has no menu scene; no boss is shown");
          return;
        }
        panel->menuScene = scene;
        // Reads the type as it is now, not as it was at the request: if tab 2 started the load and
        // tab 3 was picked meanwhile, the scene opens on 3.
        scene->Create(panel->nowShowType);
      });
    }
  }
  ShenHuaShiLianModel* model = Model();
  TrialTypeTabs::Show(
      TrialTypeTabs::FieldsOf(*this), [](int32_t n) { return Record(n)->open; },
      [model](int32_t n) { return model ? model->GetTargetTime(n) : 0; });
}

void ShenHuaShiLianListPanel::Update() {
  VEYRUN_HOTFIX(&ShenHuaShiLianListPanel::Update, this);
  // Rewrites just the countdown texts from the panel's fields; records and opening times are not
  // fetched again here. GetTargetTimeString can be passed as a plain function because it is
  // static.
  TrialTypeTabs::ShowCountdowns(TrialTypeTabs::FieldsOf(*this), &P::GetTargetTimeString);
}

void ShenHuaShiLianListPanel::OnDisableClick(int32_t index) {
  VEYRUN_HOTFIX(&ShenHuaShiLianListPanel::OnDisableClick, this, index);
  // Works from the same fields as the countdown texts.
  TrialTypeTabs::TipCountdown(TrialTypeTabs::FieldsOf(*this), index);
}

void ShenHuaShiLianListPanel::BattleOnResult(const Payload& list) {
  VEYRUN_HOTFIX(&ShenHuaShiLianListPanel::BattleOnResult, this, list);
  // Fights started here are reported like the enter panel's: one path for the mode.
  ShenHuaShiLianReport::OnBattleResult(list);
}

std::string ShenHuaShiLianListPanel::GetTargetTimeString(int32_t targetTime) {
  VEYRUN_HOTFIX(&ShenHuaShiLianListPanel::GetTargetTimeString, targetTime);
  // The wording comes from ShenHuaShiLianText, which the hub's enter cells also use for their tip,
  // so a change there shows in both places.
  return ShenHuaShiLianText::GetTargetTimeString(targetTime);
}

}  // namespace Veyrun
