/*
 * Runs the screen laid over the daily-dungeon 3D map: it loads the scene, binds the controls to
 * it, switches between hub and level groups and reports won map fights. Start subscribes first and
 * then requests the scene; OnSceneLoaded hands the starting type to the map, and later changes
 * arrive as events that the map and this panel each handle. For fights, a map cell sets
 * nowBattleVo and calls StartedMapFight, and BattleOnResult later uses both to build the packet.
 * OnDestroy undoes the subscriptions and destroys the scene.
 */
#include "features/pve/WalkableMapOverlay.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenPanel.h"

#include <string>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/AdventurePackets.h"
#include "exploration/ui/TanSuoRushButton.h"
#include "exploration/ui/markers/NormalTaskStateComponent.h"
#include "features/pve/daily_dungeon/map/DailyDungeonMapScreens.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenLevelUI.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenMap.h"
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "scenes/walkable/Normal3DScene.h"
#include "tables/exploration/DailyTables.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/SelfJoyStick.h"
#include "ui/common/widgets/TalkBubbleComponent.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = EverydayFuBenPanel;
constexpr const char* kWho = "EverydayFuBenPanel";

constexpr EventSubscription<P> kListeners[] = {
    {GameEventTypeDefine::NormalLockView, &P::LockView},
    {GameEventTypeDefine::NormalJoyStickShow, &P::JoyStickShow},
    {GameEventTypeDefine::BattleOnResult, &P::BattleOnResult},
    {GameEventTypeDefine::EverydayFubenMapChange, &P::OnMapChange},
};

}  // namespace

// Shared by the map cells and the panel, and kept after a result has been handled. A set pointer
// therefore does not mean that a fight is pending; fightStarted_ tells that.
std::shared_ptr<const StaticEverydayFuBenEnemyVo> EverydayFuBenPanel::nowBattleVo;
EverydayFuBenPanel* EverydayFuBenPanel::open_ = nullptr;

// Marks the fight on the panel that is open now. With no panel open nothing is marked, and a panel
// started later clears its own flag, so it does not claim that fight.
void EverydayFuBenPanel::StartedMapFight() {
  VEYRUN_HOTFIX(&EverydayFuBenPanel::StartedMapFight);
  if (open_) open_->fightStarted_ = true;
}

// groupUI holds the menu, the level group, the rush button and the joystick, so hiding it hides
// all four, while the talk bubble and the task markers stay outside it. groupLevel starts inactive
// because the hub is the default view, and the back button sits in groupMenu, so it vanishes on a
// level. The names trasnLeft and trasnRight occur twice, bound once to the level UI and once to
// the rush button. transTask starts at the level's trasnRight position, 220, 360, and btnRush at
// its own trasnRight, 280, -300.
Prefab::Node EverydayFuBenPanel::Describe() {
  using namespace Prefab;
  using U = EverydayFuBenLevelUI;
  return Node("EverydayFuBenPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "EverydayFuBenPanel";
        panel.intPanelId = PANEL_ID::EverydayFuBenPanel;
        // Laid over its 3D map: the screens it was opened from hide until it closes.
        panel.bl3dPanel = true;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("talkBubbleComponent").Add(Script<TalkBubbleComponent>(), &P::talkBubbleComponent),
          Node("normalTaskStateComponent")
              .Add(Script<NormalTaskStateComponent>(), &P::normalTaskStateComponent)
              .Children({Node("container").Bind(&TanSuoTaskStateComponent::container)}),
          Node("groupUI").Bind(&P::groupUI).Children({
              Node("groupMenu").Bind(&P::groupMenu).Children({
                  Node("btnCloseBg")
                      .At(-320, 600)
                      .Add(Sprite(kAtlas, "btnBack").Size(72, 72).Depth(2))
                      .Add(Button())
                      .Bind(&BasePanel::btnCloseBgs),
              }),
              Node("groupLevel")
                  .Inactive()
                  .Add(Script<U>(), &P::groupLevel)
                  .Children({
                      Node("trasnLeft").At(-220, 360).Bind(&U::trasnLeft),
                      Node("trasnRight").At(220, 360).Bind(&U::trasnRight),
                      Node("transTask").At(220, 360).Bind(&U::transTask).BindAt("dropItem", &U::dropItem).Children({
                          Node("txtMapName").At(0, 60).Add(Label().Size(300, 30).FontSize(22).Depth(4), &U::txtMapName),
                          Node("txtItem").At(0, 20).Add(Label().Size(300, 30).FontSize(22).Depth(4), &U::txtItem),
                          Node("txtEnemy").At(0, -20).Add(Label().Size(300, 30).FontSize(22).Depth(4), &U::txtEnemy),
                          DropItem::Describe("dropItem").At(-60, -70),
                          Node("txtNum").At(40, -70).Add(Label().Size(200, 30).FontSize(22).Depth(4), &U::txtNum),
                      }),
                      Node("btnGiveup")
                          .At(-300, 600)
                          .Add(Sprite(kAtlas, "btnGiveup").Size(72, 72).Depth(2))
                          .Add(Button())
                          .Bind(&U::btnGiveup),
                      Node("btnClose")
                          .At(300, 600)
                          .Add(Sprite(kAtlas, "btnClose").Size(72, 72).Depth(2))
                          .Add(Button())
                          .Bind(&U::btnClose),
                      Node("btnAutoTracking")
                          .At(300, 480)
                          .Add(Sprite(kAtlas, "btnTracking").Size(72, 72).Depth(2))
                          .Add(Button())
                          .Bind(&U::btnAutoTracking),
                  }),
              Node("tanSuoRushButton")
                  .Add(Script<TanSuoRushButton>(), &P::tanSuoRushButton)
                  .Children({
                      Node("trasnLeft").At(-280, -300).Bind(&TanSuoRushButton::trasnLeft),
                      Node("trasnRight").At(280, -300).Bind(&TanSuoRushButton::trasnRight),
                      Node("btnRush")
                          .At(280, -300)
                          .Add(Sprite(kAtlas, "btnRush").Size(120, 120).Depth(2))
                          .Add(Button())
                          .Bind(&TanSuoRushButton::btnRush)
                          .Children({Node("imgEnergy").Add(
                              Sprite(kAtlas, "rushEnergy").Size(120, 120).Fill(1).Depth(3),
                              &TanSuoRushButton::imgEnergy)}),
                  }),
              Node("joyStick")
                  .At(0, -420)
                  .Inactive()
                  .Add(Widget().Size(240, 240), &SelfJoyStick::widget)
                  .Add(Script<SelfJoyStick>(), &P::joyStick)
                  .Children({
                      Node("pad").Add(Sprite(kAtlas, "joyPad").Size(240, 240).Depth(2)).Bind(
                          &SelfJoyStick::objPad),
                      Node("arrow").Add(Sprite(kAtlas, "joyArrow").Size(60, 60).Depth(3)).Bind(
                          &SelfJoyStick::objArrow),
                      Node("btnShow")
                          .At(-250, 0)
                          .Add(Sprite(kAtlas, "btnJoyStick").Size(100, 100).Depth(2))
                          .Bind(&SelfJoyStick::btnShow),
                      Node("imgShow")
                          .At(-250, 0)
                          .Add(Sprite(kAtlas, "joyShow").Size(100, 100).Depth(3))
                          .Bind(&SelfJoyStick::imgShow),
                      Node("btnAction")
                          .At(250, 0)
                          .Add(Sprite(kAtlas, "btnAction").Size(120, 120).Depth(2),
                               &SelfJoyStick::imgAction)
                          .Add(Button())
                          .Bind(&SelfJoyStick::btnAction),
                      Node("btnState")
                          .At(-250, 120)
                          .Add(Sprite(kAtlas, "btnJoyState").Size(80, 50).Depth(2))
                          .Add(Button())
                          .Bind(&SelfJoyStick::btnState)
                          .Children({
                              Node("objStateOn").Bind(&SelfJoyStick::objStateOn),
                              Node("objStateOff").Inactive().Bind(&SelfJoyStick::objStateOff),
                          }),
                  }),
          }),
      });
}

void EverydayFuBenPanel::Awake() {
  VEYRUN_HOTFIX(&EverydayFuBenPanel::Awake, this);
  BasePanel::Awake();
}

// Only stores the type, with 0 meaning the hub. It has to be called before Start, which reads the
// value to decide on the question about a running dungeon; OnSceneLoaded reads it again for the
// first map.
void EverydayFuBenPanel::InitType(int32_t initType_) {
  VEYRUN_HOTFIX(&EverydayFuBenPanel::InitType, this, initType_);
  initType = initType_;
}

void EverydayFuBenPanel::Start() {
  VEYRUN_HOTFIX(&EverydayFuBenPanel::Start, this);
  BasePanel::Start();
  open_ = this;
  fightStarted_ = false;
  // Subscribing comes before the scene request, so a type chosen while the scene is loading is
  // caught by OnMapChange and kept in nowType for OnSceneLoaded.
  SubscribeAll(this, kListeners, true);
  listening_ = true;
  if (Engine::GameObject* menu = groupMenu.Get()) menu->SetActive(true);
  if (EverydayFuBenLevelUI* level = groupLevel.Get()) level->gameObject()->SetActive(false);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Debug::LogError(std::string(kWho) + ": no 3D scene manager; the map is not shown");
  } else {
    // The panel can be closed before the scene arrives; the callback then finds the reference
    // empty and does nothing.
    Engine::Ref<P> self(this);
    scenes->CreateAsync(Scenes::EverydayFuBenScene, [self](Engine::GameObject* go) {
      if (P* panel = self.Get()) panel->OnSceneLoaded(go);
    });
  }
  // A panel opened for a given type goes straight there. The question is for one opened on the hub
  // while the model still holds a dungeon in progress.
  if (initType != 0) return;
  const EverydayFuBenModel* model = ModelOf(&ModelSet::everydayFuBenModel);
  if (!model || !model->nowFuBenVo) return;
  if (UIManager* ui = UIManager::Instance()) {
    ConfirmRequest request;
    request.desc = kInProgressQuestion;
    request.OK = CallBackFunctionWithObject::Make(this, &P::GoToLevelInProgress);
    ui->CreateConfirmPanel(request);
  }
}

void EverydayFuBenPanel::OnSceneLoaded(Engine::GameObject* sceneObject) {
  VEYRUN_HOTFIX(&EverydayFuBenPanel::OnSceneLoaded, this, sceneObject);
  // A null scene object and one without a Normal3DScene end the same way: an error is logged and
  // neither the controls nor the map are set up.
  Normal3DScene* s = sceneObject ? sceneObject->GetComponent<Normal3DScene>() : nullptr;
  if (!s) {
    Debug::LogError(std::string(kWho) + ": scene 11 has no walkable scene; nothing is bound");
    return;
  }
  scene = s;
  WalkableMapOverlay::Bind(*s, talkBubbleComponent.Get(), normalTaskStateComponent.Get(), joyStick.Get());
  if (TanSuoRushButton* rush = tanSuoRushButton.Get()) rush->Init(s);
  // The map listens only from now: the starting type (or one chosen while the scene loaded; the
  // hub without either) is handed to it here.
  const int32_t start = initType != 0 ? initType : nowType;
  // A given initType wins over a choice made during loading: initType 2 with nowType 1 starts type
  // 2, initType 0 with nowType 1 starts type 1, and 0 for both starts the hub.
  if (EverydayFuBenMap* map = sceneObject->GetComponent<EverydayFuBenMap>())
    map->Init(start);
  else
    Debug::LogError(std::string(kWho) + ": scene 11 has no daily-dungeon map");
  // The direct call to the map's Init sends no event, so OnMapChange does not run for a given
  // starting type and its switch from menu to level group is made here. Without an initType the
  // groups are already right, from Start or from a change event received meanwhile.
  if (initType != 0) {
    const int32_t t = initType;
    nowType = t;
    if (Engine::GameObject* menu = groupMenu.Get()) menu->SetActive(false);
    if (EverydayFuBenLevelUI* level = groupLevel.Get()) {
      level->gameObject()->SetActive(true);
      level->Create(t);
    }
  }
}

void EverydayFuBenPanel::GoToLevelInProgress(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenPanel::GoToLevelInProgress, this, obj);
  const EverydayFuBenModel* model = ModelOf(&ModelSet::everydayFuBenModel);
  // Checked again, because the dungeon may have ended between the question and the answer.
  if (!model || !model->nowFuBenVo) return;
  // Copied out of the model, since the panel callback and the event should not depend on the
  // record staying there.
  const int32_t t = model->nowFuBenVo->type;
  TrialMapSteps::OpenScreen(PANEL_ID::EverydayFuBenEnterPanel, [t](BasePanel* panel) {
    if (auto* screen = dynamic_cast<IEverydayFuBenEnterPanel*>(panel)) screen->Create(t);
  });
  // Sent in addition to opening the enter panel, so the map and this panel's groups switch to the
  // level behind it.
  EventCenter::instance().CallEvent(GameEventTypeDefine::EverydayFubenMapChange, Payload(t));
}

void EverydayFuBenPanel::OnDestroy() {
  VEYRUN_HOTFIX(&EverydayFuBenPanel::OnDestroy, this);
  if (listening_) SubscribeAll(this, kListeners, false);
  listening_ = false;
  // Cleared only if it still points here; a newer panel that has already taken the place in its
  // Start keeps it.
  if (open_ == this) open_ = nullptr;
  // The map controller is a component of this scene's object, so it goes away together with the
  // panel.
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::EverydayFuBenScene);
  BasePanel::OnDestroy();
}

// Keeps the panel's groups in step with the map, which handles the same event on its own. Type 0
// shows the menu and hides the level group; another type does the reverse and fills the level UI
// for it. nowType is stored first, so it is right even when the level group is missing.
void EverydayFuBenPanel::OnMapChange(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenPanel::OnMapChange, this, obj);
  const int32_t t = static_cast<int32_t>(obj.AsInt(0));
  nowType = t;
  if (Engine::GameObject* menu = groupMenu.Get()) menu->SetActive(t == 0);
  EverydayFuBenLevelUI* level = groupLevel.Get();
  if (!level) return;
  level->gameObject()->SetActive(t != 0);
  if (t != 0) level->Create(t);
}

void EverydayFuBenPanel::BattleOnResult(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenPanel::BattleOnResult, this, obj);
  // Only a fight a map cell started while this screen was open is this screen's to report.
  if (!fightStarted_) return;
  if (!nowBattleVo) {
    Debug::LogError(std::string(kWho) + ": a battle result without a map enemy is ignored");
    return;
  }
  // The payload has to hold exactly this shared pointer type. Another content and a null pointer
  // both leave report null and are refused below.
  const auto* held = obj.As<std::shared_ptr<const BattleEndReport>>();
  const BattleEndReport* report = held ? held->get() : nullptr;
  if (!report) {
    Debug::LogError(std::string(kWho) + ": a battle result without an end report is ignored");
    return;
  }
  // Cleared once a usable report is in, won or lost, so each started fight is reported at most
  // once. The refusals above leave it set, so a proper result that follows can still be taken. A
  // result other than kWin ends here without a packet.
  fightStarted_ = false;
  if (report->jieJuType != kWin) return;
  EverydayFuBenPacket packet;
  packet.operate = EverydayFuBenPacket::Battle;
  packet.id = nowBattleVo->id;
  // A report with 8 items or more is copied into the packet. One with 7 or fewer is still sent,
  // but carries just the operation and enemy id set above, and a warning is logged.
  if (report->count > 7)
    CopyReportIntoPacket(*report, packet);
  else
    Debug::LogWarning(std::string(kWho) + ": the win over enemy " + std::to_string(nowBattleVo->id) + " holds " +
                      std::to_string(report->count) + " items, without replay; sent with seed 0");
  if (GameMain* main = GameMain::instance.Get()) main->Send(packet);
}

void EverydayFuBenPanel::JoyStickShow(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenPanel::JoyStickShow, this, obj);
  SelfJoyStick* stick = joyStick.Get();
  if (!stick) return;
  // A true payload shows the stick and a false one hides it; LockView reads its payload the other
  // way round.
  if (obj.AsBool())
    stick->Show(false);
  else
    stick->Hide();
}

void EverydayFuBenPanel::LockView(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenPanel::LockView, this, obj);
  // True means locked, so the value is inverted. The whole group is switched, which leaves the
  // active state of the menu and level groups inside it unchanged for when the view is unlocked.
  if (Engine::GameObject* ui = groupUI.Get()) ui->SetActive(!obj.AsBool());
}

}  // namespace Veyrun
