/*
 * Puts together the hub screen's controls and reacts to its buttons, while WalkableMapOverlay does
 * the work shared with other walkable maps. Start hands over the buttons, the listener table and
 * the scene to load; OnSceneLoaded then connects the loaded scene to the panel. LockView and
 * JoyStickShow pass their payloads on to the overlay helpers. OnDestroy takes down the scene and
 * the subscriptions that Start set up.
 */
#include "features/pve/WalkableMapOverlay.h"
#include "features/pve/deification_trial/ShenHuaShiLianPanel.h"

#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/markers/NormalTaskStateComponent.h"
#include "features/pve/PveParts.h"
#include "features/pve/deification_trial/ShenHuaShiLianTrackingCell.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DScene.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/markers/NormalMapTracking.h"
#include "ui/common/widgets/SelfJoyStick.h"
#include "ui/common/widgets/TalkBubbleComponent.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ShenHuaShiLianPanel;

constexpr const char* kName = "ShenHuaShiLianPanel";
using PveParts::ButtonNode;
// Start and OnDestroy both use this table together with listening_, so the events removed are the
// same ones that were added.
constexpr const auto& kListeners = WalkableMapOverlay::kMapEvents<P>;

}  // namespace

Prefab::Node ShenHuaShiLianPanel::Describe() {
  VEYRUN_HOTFIX(&ShenHuaShiLianPanel::Describe);
  using namespace Prefab;
  Node markers = Node("menuTracking").Add(Script<NormalMapTrackingComponent>(), &P::menuTracking);
  std::vector<Node> cells;
  for (int32_t t = 1; t <= kTypes; ++t) {
    const std::string name = "ShenHuaShiLianTrackingCell" + std::to_string(t);
    cells.push_back(ShenHuaShiLianTrackingCell::Describe(t));
    // The cell for type t must carry exactly this name, since the binding finds it by name. Going
    // up from 1 keeps staticCells in type order.
    markers.BindAt(name, &NormalMapTrackingComponent::staticCells);
  }
  markers.Children(std::move(cells));
  std::vector<Node> children;
  children.push_back(Node("talkBubble").Add(Script<TalkBubbleComponent>(), &P::talkBubbleComponent));
  children.push_back(Node("taskStates").Add(Script<NormalTaskStateComponent>(), &P::normalTaskStateComponent));
  children.push_back(std::move(markers));
  children.push_back(WalkableMapOverlay::JoyStickNode(&P::joyStick));
  children.push_back(std::move(Node("groupUI").Bind(&P::groupUI).Children({
      ButtonNode("btnBack", "返回", -560, 320).Bind(&P::btnBack),
      ButtonNode("btnBuZhen", "布阵", 560, -200).Bind(&P::btnBuZhen),
      ButtonNode("btnRanking", "排行", 560, -280).Bind(&P::btnRanking),
  })));
  return WalkableMapOverlay::ScreenNode<P>("ShenHuaShiLianPanel", PANEL_ID::ShenHuaShiLianPanel, std::move(children));
}

void ShenHuaShiLianPanel::Start() {
  VEYRUN_HOTFIX(&ShenHuaShiLianPanel::Start, this);
  BasePanel::Start();
  WalkableMapOverlay::StartScreen(*this, {btnBuZhen.Get(), btnRanking.Get(), btnBack.Get()}, kListeners, listening_,
                                  Scenes::ShenHuaShiLianScene,
                                  "ShenHuaShiLianPanel: no 3D scene manager; the hub is not shown", &P::OnSceneLoaded);
}

// Passed to StartScreen as the callback for the loaded scene. TakeSceneFor fills the camera
// reference, but this screen has no further use for it, so it stays a local.
void ShenHuaShiLianPanel::OnSceneLoaded(Engine::GameObject* root) {
  VEYRUN_HOTFIX(&ShenHuaShiLianPanel::OnSceneLoaded, this, root);
  Engine::Camera* camera = nullptr;
  WalkableMapOverlay::TakeSceneFor(*this, root, "ShenHuaShiLianPanel: scene 13 has no walkable map; the hub has no controls",
                                   camera);
}

void ShenHuaShiLianPanel::LockView(const Payload& flag) {
  VEYRUN_HOTFIX(&ShenHuaShiLianPanel::LockView, this, flag);
  WalkableMapOverlay::LockView(groupUI, flag, kName);
}

void ShenHuaShiLianPanel::JoyStickShow(const Payload& flag) {
  VEYRUN_HOTFIX(&ShenHuaShiLianPanel::JoyStickShow, this, flag);
  WalkableMapOverlay::JoyStickShow(joyStick.Get(), flag, kName);
}

// Finds the action by comparing the clicked object with the bound buttons. The null check has to
// come first: a button reference that is unset also yields null, so a null click would match it
// and could close the panel.
void ShenHuaShiLianPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenHuaShiLianPanel::BtnClick, this, button);
  if (!button) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (button == btnBack.Get()) {
    ClosePanel(this);
  } else if (button == btnRanking.Get()) {
    ui->CreateAsync(PANEL_ID::RankingShenHuaPanel);
  } else if (button == btnBuZhen.Get()) {
    const ShenHuaShiLianModel* model = ModelOf(&ModelSet::shenHuaShiLianModel);
    int32_t type = 0;
    // The first open record in the model's order wins, even if several types are open. Type 0
    // stands for none found.
    if (model)
      for (const auto& vo : model->vos)
        if (vo && vo->open) {
          type = vo->type;
          break;
        }
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticShenHuaBossPool* bosses = tables ? tables->staticShenHuaBossPool.get() : nullptr;
    // Missing tables, no open type and a type without boss rows all end as an empty list, so the
    // one check below covers the three cases and bosses is known to be non-null after it.
    const auto rows = bosses && type ? bosses->GetStaticDataVo(type) : std::vector<const StaticShenHuaBossVo*>{};
    if (rows.empty()) {
      Debug::LogWarning("ShenHuaShiLianPanel: no open deification type with a boss row; no formation to edit");
      return;
    }
    // The panel is created asynchronously, so its callback can run after this method has returned.
    // Capturing the shared pointer by value keeps the row available until then, which a plain
    // pointer from rows would not promise.
    std::shared_ptr<const StaticShenHuaBossVo> row = bosses->Hold(rows.front());
    ui->CreateAsync(PANEL_ID::BuZhenPanel, [row](Engine::GameObject* go) {
      // Creation may hand back no object, or one without the formation component; in both cases
      // the row is dropped quietly.
      if (auto* formation = go ? go->GetComponent<BuZhenPanel>() : nullptr)
        formation->InitShenHuaBoss(row, nullptr, nullptr);
    });
  }
}

// The scene and the subscriptions go before the base class teardown, while the panel's own members
// are still intact.
void ShenHuaShiLianPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenHuaShiLianPanel::OnDestroy, this);
  WalkableMapOverlay::DestroyScene(Scenes::ShenHuaShiLianScene);
  SubscribeAll(this, kListeners, false, listening_);
  BasePanel::OnDestroy();
}

}  // namespace Veyrun
