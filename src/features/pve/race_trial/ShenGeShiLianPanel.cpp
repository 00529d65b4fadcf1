/*
 * Runs the controls laid over the walkable race trial map and connects them to the 3D scene. Init
 * only stores the race type; Start asks for the scene, and OnSceneLoaded then passes the camera to
 * the markers, the type to the map and the scene to the rush button. Init therefore has to run
 * before the scene is ready. While the map is up, events lock the controls or switch the joystick,
 * and BtnClick either leaves or opens the formation editor for the open type's stage. OnDestroy
 * gives up the scene and the subscriptions.
 */
#include "features/pve/WalkableMapOverlay.h"
#include "features/pve/race_trial/ShenGeShiLianPanel.h"

#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/TanSuoRushButton.h"
#include "exploration/ui/markers/NormalTaskStateComponent.h"
#include "features/pve/PveParts.h"
#include "features/pve/race_trial/ShenGeShiLianRules.h"
#include "features/pve/race_trial/ShenGeShiLianTrackingCells.h"
#include "features/pve/race_trial/map/ShenGeShiLianMap.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "scenes/walkable/Normal3DScene.h"
#include "tables/exploration/AbyssTables.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/markers/NormalMapTracking.h"
#include "ui/common/widgets/SelfJoyStick.h"
#include "ui/common/widgets/TalkBubbleComponent.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ShenGeShiLianPanel;
using R = ShenGeShiLianRules;

// Passed along by the event handlers to name this screen to the shared overlay code.
constexpr const char* kName = "ShenGeShiLianPanel";
using PveParts::ButtonNode;
// One table serves both Start and OnDestroy, so whatever is subscribed is also what gets removed.
constexpr const auto& kListeners = WalkableMapOverlay::kMapEvents<P>;

}  // namespace

Prefab::Node ShenGeShiLianPanel::Describe() {
  VEYRUN_HOTFIX(&ShenGeShiLianPanel::Describe);
  using namespace Prefab;
  Node menu = Node("menuTracking").Add(Script<NormalMapTrackingComponent>(), &P::menuTracking);
  std::vector<Node> cells;
  cells.push_back(ShenGeShiLianBoxTrackingCell::Describe());
  // Cells are bound by tag, so each tag must match the node name its Describe produces. The box
  // cell comes first and the types follow in order, which puts type t at index t of staticCells.
  menu.BindAt(ShenGeShiLianBoxTrackingCell::kTag, &NormalMapTrackingComponent::staticCells);
  for (int32_t t = 1; t <= R::kTypes; ++t) {
    cells.push_back(ShenGeShiLianMenuTrackingCell::Describe(t));
    menu.BindAt(ShenGeShiLianMenuTrackingCell::TagOf(t), &NormalMapTrackingComponent::staticCells);
  }
  menu.Children(std::move(cells));
  std::vector<Node> children;
  children.push_back(Node("talkBubble").Add(Script<TalkBubbleComponent>(), &P::talkBubbleComponent));
  children.push_back(std::move(Node("taskStates")
                                   .Add(Script<NormalTaskStateComponent>(), &P::normalTaskStateComponent)
                                   .Children({Node("container").Bind(&TanSuoTaskStateComponent::container)})));
  children.push_back(std::move(menu));
  // Starts without static cells, unlike menuTracking, and gets its camera in OnSceneLoaded.
  children.push_back(Node("fubenTracking").Add(Script<NormalMapTrackingComponent>(), &P::fubenTracking));
  // Everything under groupUI is what LockView acts on. The talk bubble, task states and both
  // tracking layers are siblings, so locking the controls leaves them alone.
  children.push_back(std::move(
      Node("groupUI")
          .Bind(&P::groupUI)
          .Children({
              ButtonNode("btnBack", "返回", -560, 320).Bind(&P::btnBack),
              ButtonNode("btnBuZhen", "布阵", 560, -200).Bind(&P::btnBuZhen),
              Node("tanSuoRushButton")
                  .Add(Script<TanSuoRushButton>(), &P::tanSuoRushButton)
                  .Children({
                      Node("trasnLeft").At(-280, -300).Bind(&TanSuoRushButton::trasnLeft),
                      Node("trasnRight").At(280, -300).Bind(&TanSuoRushButton::trasnRight),
                      Node("btnRush")
                          .At(280, -300)
                          .Add(Sprite().Size(120, 120).Depth(2))
                          .Add(Button())
                          .Bind(&TanSuoRushButton::btnRush)
                          .Children({Node("imgEnergy")
                                         .Add(Sprite().Size(120, 120).Fill(1).Depth(3), &TanSuoRushButton::imgEnergy)}),
                  }),
              WalkableMapOverlay::JoyStickNode(&P::joyStick),
          })));
  return WalkableMapOverlay::ScreenNode<P>("ShenGeShiLianPanel", PANEL_ID::ShenGeShiLianPanel, std::move(children));
}

void ShenGeShiLianPanel::Init(int32_t type) {
  VEYRUN_HOTFIX(&ShenGeShiLianPanel::Init, this, type);
  // Read once, when the scene is ready.
  nowType = type;
}

void ShenGeShiLianPanel::Start() {
  VEYRUN_HOTFIX(&ShenGeShiLianPanel::Start, this);
  BasePanel::Start();
  // Returns before the map exists; the rest of the setup waits for OnSceneLoaded. listening_ is
  // handed over here and again to SubscribeAll in OnDestroy, so both ends share one flag.
  WalkableMapOverlay::StartScreen(*this, {btnBuZhen.Get(), btnBack.Get()}, kListeners, listening_,
                                  Scenes::ShenGeShiLianScene,
                                  "ShenGeShiLianPanel: no 3D scene manager; the map is not shown", &P::OnSceneLoaded);
}

void ShenGeShiLianPanel::OnSceneLoaded(Engine::GameObject* root) {
  VEYRUN_HOTFIX(&ShenGeShiLianPanel::OnSceneLoaded, this, root);
  Engine::Camera* camera = nullptr;
  // On success this supplies the camera used below. On failure nothing further is initialised, and
  // the markers, map and rush button stay unconnected.
  if (!WalkableMapOverlay::TakeSceneFor(
          *this, root, "ShenGeShiLianPanel: scene 10 has no walkable scene; the map has no controls", camera))
    return;
  if (NormalMapTrackingComponent* markers = fubenTracking.Get()) markers->Init(camera);
  // A scene without the map component is logged but not fatal: the rush button is still set up, so
  // the player can move about.
  if (ShenGeShiLianMap* map = root->GetComponent<ShenGeShiLianMap>()) {
    shenGeShiLianMap = map;
    map->Init(nowType);
  } else {
    Debug::LogError("ShenGeShiLianPanel: scene 10 has no race-trial map; only the controls are shown");
  }
  // Comes after TakeSceneFor, because scene is only meaningful once the scene has been taken over.
  if (TanSuoRushButton* rush = tanSuoRushButton.Get()) rush->Init(scene.Get());
}

void ShenGeShiLianPanel::LockView(const Payload& flag) {
  VEYRUN_HOTFIX(&ShenGeShiLianPanel::LockView, this, flag);
  WalkableMapOverlay::LockView(groupUI, flag, kName);
}

void ShenGeShiLianPanel::JoyStickShow(const Payload& flag) {
  VEYRUN_HOTFIX(&ShenGeShiLianPanel::JoyStickShow, this, flag);
  WalkableMapOverlay::JoyStickShow(joyStick.Get(), flag, kName);
}

// One handler serves both buttons and tells them apart by object; any other object is ignored.
void ShenGeShiLianPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenGeShiLianPanel::BtnClick, this, button);
  if (!button) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (button == btnBack.Get()) {
    ClosePanel(this);
    return;
  }
  if (button != btnBuZhen.Get()) return;
  const ShenGeShiLianModel* model = ModelOf(&ModelSet::shenGeShiLianModel);
  std::shared_ptr<ShenGeShiLianVo> open;
  // Takes the first open type in the model's order, whatever type Init was given. With nowType 3
  // and only type 1 open, the formation edited is the one for type 1.
  if (model)
    for (const auto& vo : model->vos)
      if (vo && vo->open) {
        open = vo;
        break;
      }
  // The row goes into a shared pointer because the callbacks below use it after this method has
  // returned.
  std::shared_ptr<const StaticShenGeShiLianVo> stage =
      open ? R::Hold(R::StageToShow(open->type, open->progress)) : nullptr;
  if (!stage) {
    // No open type (or no row for it): the time until the next type opens, at midnight UTC+8.
    const int64_t now = R::NowSeconds();
    // Seconds since local midnight. At 20:00 UTC, 72000 + 28800 = 100800, which leaves 14400, or
    // 04:00 local, and the tip counts down 72000 seconds. Adding 86400 before the second remainder
    // keeps the result from going negative. At midnight itself local is 0 and a full 86400 is
    // shown, so the value always fits the 32-bit cast.
    const int64_t local = ((now + 8 * 3600) % 86400 + 86400) % 86400;
    ui->CreateTipsPanel(R::CountdownText(static_cast<int32_t>(86400 - local)));
    Debug::LogWarning("ShenGeShiLianPanel: no open race type with a stage row; no formation to edit");
    return;
  }
  ui->CreateAsync(
      PANEL_ID::BuZhenPanel,
      [stage](Engine::GameObject* go) {
        auto* formation = go ? go->GetComponent<BuZhenPanel>() : nullptr;
        if (!formation) return;
        // Loading takes two asynchronous steps, first the panel and then its map. The formation
        // panel may be closed between them, so the inner callback tracks it and checks again,
        // while stage is held by both lambdas.
        Engine::Ref<BuZhenPanel> held(formation);
        formation->InitMap(kFormationMap, [held, stage](Engine::GameObject*) {
          if (BuZhenPanel* f = held.Get()) f->InitShenGeShiLian(stage, nullptr, nullptr, false);
        });
      },
      true);
}

// The scene is released first, then the same listener table is passed with false to unsubscribe,
// and the base class finishes last.
void ShenGeShiLianPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenGeShiLianPanel::OnDestroy, this);
  WalkableMapOverlay::DestroyScene(Scenes::ShenGeShiLianScene);
  SubscribeAll(this, kListeners, false, listening_);
  BasePanel::OnDestroy();
}

}  // namespace Veyrun
