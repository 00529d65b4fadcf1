/*
 * Builds and runs the main exploration screen around a separately loaded 3D scene. Start requests
 * the scene, wires the buttons, subscribes to the events and fills the controls from the current
 * models; OnSceneReady later hands the scene to the parts that need it. Events then switch single
 * buttons on or off, and FitButton or FitButton2 closes the gaps afterwards. Update runs the idle
 * box's clock and animation. The scene follows the screen: it is hidden and shown with it and
 * destroyed when it goes.
 */
#include "exploration/ui/TanSuoPanel2.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/PlatDefine.h"
#include "exploration/ui/DaTieTanSuoButton.h"
#include "exploration/ui/ITanSuoPanelScreens.h"
#include "exploration/ui/LingYuanGouTanSuoButton.h"
#include "exploration/ui/ShouChongLiBaoButton.h"
#include "ui/common/widgets/TalkBubbleComponent.h"
#include "exploration/ui/markers/TanSuoChengHaoCell.h"
#include "exploration/ui/markers/TanSuoGuideComponent.h"
#include "exploration/ui/TanSuoRushButton.h"
#include "exploration/ui/TanSuoJuQingSkipComponent.h"
#include "exploration/ui/TanSuoSelfTalkComponent2.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "exploration/ui/progress/TanSuoProgressPanel.h"
#include "exploration/ui/progress/TanSuoProgressTipController.h"
#include "exploration/ui/tasks/TanSuoSmallTaskComponent.h"
#include "exploration/ui/TanSuoSpeedUpButton.h"
#include "exploration/ui/maps/TanSuoSmallMapPanel2.h"
#include "exploration/ui/markers/TanSuoTaskStateComponent.h"
#include "exploration/ui/tasks/TanSuoTaskTrackingComponent2.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/panels/DownloadButton.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/common/tweens/TypewriterEffect.h"
#include "ui/common/widgets/SelfJoyStick.h"
#include "ui/hero/maincharacter/MainWeiJieUpResultPanel.h"
#include "ui/main/chat/ChatSimpleComponent.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = TanSuoPanel2;

// Where the self-talk box rests hidden and shown.
constexpr Engine::Vector3 kSelfTalkHidden{-780, 200, 0};
// Both ends share y = 200, so the slide is purely horizontal: 420 units to the right in the 0.3 s
// that Describe sets.
constexpr Engine::Vector3 kSelfTalkShown{-360, 200, 0};

// The box animation of each idle state (1, 2, 3).
constexpr const char* kBoxAnimations[] = {"budong", "dong", "dong2"};

using Subscription = EventSubscription<P>;
// The one table serves for subscribing and unsubscribing, so a row added here is also removed
// again. The world and main task answers share a handler because both can change the progress
// controls.
constexpr Subscription kSubscriptions[] = {
    {GameEventTypeDefine::TanSuoLockView, &P::OnTanSuoLockView},
    {GameEventTypeDefine::TanSuoJoyStickShow, &P::OnTanSuoJoyStickShow},
    {Opcodes::RESPONSE_WORLD, &P::UpdateProgress},
    {Opcodes::RESPONSE_MAINTASK, &P::UpdateProgress},
    {GameEventTypeDefine::PnClose, &P::OnPnClose},
    {Opcodes::RESPONSE_CHONGZHI, &P::OnChongZhi},
    {Opcodes::RESPONSE_WUJING, &P::UpdateGuaJi},
    {Opcodes::RESPONSE_ROLE_INFO, &P::OnRoleInfo},
};
// Adding or removing a row stops the build until this count is changed with it.
static_assert(std::size(kSubscriptions) == 8);

// Reads the object's own flag rather than its parents', so a button still counts as shown while
// groupUI is hidden and a layout done during a story stays right afterwards.
bool Shown(const Engine::GameObject* go) { return go && go->activeSelf(); }

// The widget when its object is shown; layouts skip the others.
void AddShown(UITool::Widgets& row, Ui::Widget* widget) {
  // Null is accepted, so callers can pass a reference that the template left unbound.
  if (widget && Shown(widget->gameObject())) row.push_back(widget);
}

// Works for component types with a `widget` reference; a missing component and an unbound widget
// both come out as null, which AddShown skips.
template <class C>
Ui::Widget* WidgetOf(const Engine::Ref<C>& component) {
  C* c = component.Get();
  return c ? c->widget.Get() : nullptr;
}

template <class C>
void ShowComponent(const Engine::Ref<C>& component, bool shown) {
  // Switches the whole object, which is also the flag that AddShown reads, so a layout has to
  // follow the call.
  if (C* c = component.Get()) c->gameObject()->SetActive(shown);
}

// Without the unlock model (no login yet) a feature counts as open, as the model itself answers
// before its first refresh.
bool Unlocked(PANEL_ID panel) {
  const SystemOpenModel* unlocks = ModelOf(&ModelSet::systemOpenModel);
  return !unlocks || unlocks->CheckOpen(panel);
}

// Without a model no task counts as finished, so the buttons tied to a task stay hidden before
// login.
bool TaskFinished(const TanSuoModel* model, int32_t taskId) {
  return model && std::find(model->finishedTaskIds.begin(), model->finishedTaskIds.end(), taskId) !=
                      model->finishedTaskIds.end();
}

int32_t RoleLevel() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->level : 0;
}

int32_t TowerLevel() {
  const WuJinModel* tower = ModelOf(&ModelSet::wujinModel);
  return tower ? tower->nowLevel : 0;
}

// Idle seconds: whole seconds since the last collection plus those banked; a difference the
// 64-bit clock cannot hold saturates instead of wrapping.
int64_t IdleSeconds(const WuJinModel& tower) {
  // The clock and the last collection are in milliseconds and the banked part in seconds. With now
  // 10500, last 4000 and 30 banked, 6500 / 1000 gives 6 and the result is 36. Without a data pool
  // now is 0, so the result can be negative; Update clamps it for display.
  const int64_t now = DataPool::instance ? DataPool::instance->GetServerTime() : 0;
  return IntMath::SaturatingSub(now, tower.lastGuaJiTime) / 1000 + tower.guajiOverSecond;
}

// The result screens after which a rank rise is shown.
bool ShowsRankTipAfter(const BasePanel& panel) {
  // A dynamic_cast also accepts classes derived from these four, so a specialised result screen
  // counts as well.
  return dynamic_cast<const BattleWinPanel*>(&panel) || dynamic_cast<const GetRewardPanel*>(&panel) ||
         dynamic_cast<const TanSuoDialogPanel*>(&panel) || dynamic_cast<const MainWeiJieUpResultPanel*>(&panel);
}

const StaticTanSuoMapVo* MapRow(int32_t mapId) {
  const StaticDataPool* tables = StaticDataPool::instance;
  // Tables or pool may be absent, and the answer is then null like that for a row that cannot be
  // given; callers have to pass on or handle null.
  const StaticTanSuoMapPool* pool = tables ? tables->staticTanSuoMapPool.get() : nullptr;
  return pool ? pool->GetStaticDataVo(mapId) : nullptr;
}

}  // namespace

Prefab::Node TanSuoPanel2::Describe() {
  VEYRUN_HOTFIX(&TanSuoPanel2::Describe);
  using namespace Prefab;
  // Builds a red dot that begins hidden, so none flashes before UpdateProgress has looked at the
  // models. Depth 3 draws it over a button sprite of depth 2, and the offset of 36 puts it near
  // the upper right corner of a 96 unit button.
  auto dot = [](const char* name, Engine::Ref<Engine::GameObject> P::*field) {
    return Node(name).At(36, 36).Inactive().Add(Sprite(kAtlas, "redPoint").Size(26, 26).Depth(3)).Bind(field);
  };
  // The top row: each button's widget is the sprite on its own object.
  Node topRow = Node("widgetFit").At(0, 560).Add(Widget().Size(700, 100), &P::widgetFit).Children({
      Node("downloadButton")
          .Add(Script<DownloadButton>(), &P::downloadButton)
          .Add(Sprite(kAtlas, "btnDownload").Size(96, 96).Depth(2))
          .Children({
              Node("objPause").Inactive().Add(Sprite(kAtlas, "downloadPause").Size(40, 40).Depth(3)).Bind(
                  &DownloadButton::objPause),
              Node("objAcive").Add(Sprite(kAtlas, "downloadActive").Size(40, 40).Depth(3)).Bind(&DownloadButton::objAcive),
              Node("txtProgress").At(0, -36).Add(Label().FontSize(18).Depth(4), &DownloadButton::txtProgress),
              Node("objReward").Inactive().Add(Sprite(kAtlas, "downloadReward").Size(40, 40).Depth(3)).Bind(
                  &DownloadButton::objReward),
          }),
      Node("btnTanSuoProgress")
          .Add(Sprite(kAtlas, "btnProgress").Size(96, 96).Depth(2), &P::widgetTanSuoProgress)
          .Add(Button())
          .Bind(&P::btnTanSuoProgress)
          .Children({
              Node("txtProgress").At(0, -36).Add(Label("0").FontSize(18).Depth(4), &P::txtProgress),
              dot("tansuoPropressPt", &P::tansuoPropressPt),
          }),
      Node("btnSmallMap")
          .Add(Sprite(kAtlas, "btnSmallMap").Size(96, 96).Depth(2), &P::widgetSmallMap)
          .Add(Button())
          .Bind(&P::btnSmallMap),
      Node("btnMap")
          .Add(Sprite(kAtlas, "btnMap").Size(96, 96).Depth(2), &P::widgetCuanSong)
          .Add(Button())
          .Bind(&P::btnMap)
          .Children({dot("mapPt", &P::mapPt)}),
      Node("tanSuoSpeedUpButton")
          .Add(Script<TanSuoSpeedUpButton>(), &P::tanSuoSpeedUpButton)
          .Add(Sprite(kAtlas, "btnSpeed").Size(96, 96).Depth(2), &TanSuoSpeedUpButton::widget)
          .Add(Button())
          .Children({Node("txtSpeed").Add(Label("x1").FontSize(22).Depth(4), &TanSuoSpeedUpButton::txtSpeed)}),
  });
  // The left column: the idle box over the row of shop buttons, stacked from the top.
  Node leftColumn =
      Node("widgetFit2").At(-290, 440).Add(Widget().Size(140, 300).Pivot(Ui::Pivot::Top), &P::widgetFit2).Children({
          Node("groupGuaJi")
              .Add(Widget().Size(140, 150).Pivot(Ui::Pivot::Top), &P::widgetGuaJi)
              .Bind(&P::groupGuaJi)
              .Children({
                  Node("btnGuaJi")
                      .At(0, -60)
                      .Add(Sprite(kAtlas, "guaJiBox").Size(120, 110).Depth(2))
                      .Add(Button())
                      .Add(Script<Engine::SkeletonAnimation>([](Engine::SkeletonAnimation& box) {
                             // The skeleton's names come from the same array that Update indexes
                             // by state, so the two cannot drift apart.
                             box.animationNames = {std::begin(kBoxAnimations), std::end(kBoxAnimations)};
                           }),
                           &P::skeletonAnimation)
                      .Bind(&P::btnGuaJi),
                  Node("txtGuaJi").At(0, -130).Add(Label("00:00:00").FontSize(20).Depth(4), &P::txtGuaJi),
              }),
          Node("widgetFit2_1")
              .At(-70, 0)
              .Add(Widget().Size(300, 100).Pivot(Ui::Pivot::TopLeft), &P::widgetFit2_1)
              .Children({
                  Node("datieButton")
                      .Add(Script<DaTieTanSuoButton>(), &P::datieButton)
                      .Add(Sprite(kAtlas, "btnDaTie").Size(96, 96).Pivot(Ui::Pivot::TopLeft).Depth(2),
                           &DaTieTanSuoButton::widget)
                      .Children({
                          Node("objState1").At(48, -48).Bind(&DaTieTanSuoButton::objState1),
                          Node("objState2").At(48, -48).Inactive().Bind(&DaTieTanSuoButton::objState2),
                          Node("objState3").At(48, -48).Inactive().Bind(&DaTieTanSuoButton::objState3),
                          Node("txtTieChui")
                              .At(48, -84)
                              .Add(Label("0").Size(96, 24).FontSize(18).Depth(4), &DaTieTanSuoButton::txtTieChui),
                      }),
                  Node("shouChongLiBaoButton")
                      .Add(Script<ShouChongLiBaoButton>(), &P::shouChongLiBaoButton)
                      .Add(Sprite(kAtlas, "btnShouChong").Size(96, 96).Pivot(Ui::Pivot::TopLeft).Depth(2),
                           &ShouChongLiBaoButton::widget)
                      .Children(ShouChongLiBaoButton::Parts()),
                  Node("lingyuangouButton")
                      .Add(Script<LingYuanGouTanSuoButton>(), &P::lingyuangouButton)
                      .Add(Sprite(kAtlas, "btnLingYuanGou").Size(96, 96).Pivot(Ui::Pivot::TopLeft).Depth(2),
                           &LingYuanGouTanSuoButton::widget)
                      .Children({Node("txtCountDown")
                                     .At(48, -84)
                                     .Inactive()
                                     .Add(Label().Size(140, 24).FontSize(18).Depth(4),
                                          &LingYuanGouTanSuoButton::txtCountDown)}),
              }),
      });
  // The stick begins inactive, and its parts bind to fields of SelfJoyStick; only the component
  // itself is bound to this screen.
  Node stick = Node("joyStick")
                   .At(0, -420)
                   .Inactive()
                   .Add(Widget().Size(240, 240), &SelfJoyStick::widget)
                   .Add(Script<SelfJoyStick>(), &P::joyStick)
                   .Children({
                       Node("pad").Add(Sprite(kAtlas, "joyPad").Size(240, 240).Depth(2)).Bind(&SelfJoyStick::objPad),
                       Node("arrow").Add(Sprite(kAtlas, "joyArrow").Size(60, 60).Depth(3)).Bind(&SelfJoyStick::objArrow),
                       Node("btnShow")
                           .At(-250, 0)
                           .Add(Sprite(kAtlas, "btnJoyStick").Size(100, 100).Depth(2))
                           .Bind(&SelfJoyStick::btnShow),
                       Node("imgShow").At(-250, 0).Add(Sprite(kAtlas, "joyShow").Size(100, 100).Depth(3)).Bind(
                           &SelfJoyStick::imgShow),
                       Node("objMiaoSha").At(250, 120).Inactive().Bind(&SelfJoyStick::objMiaoSha),
                       Node("btnAction")
                           .At(250, 0)
                           .Add(Sprite(kAtlas, "btnAction").Size(120, 120).Depth(2), &SelfJoyStick::imgAction)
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
                   });
  // The self-talk box waits off the left edge and slides in with its first line.
  Node selfTalk = Node("tanSuoSelfTalkComponent")
                      .At(kSelfTalkHidden.x, kSelfTalkHidden.y)
                      .Add(Widget().Size(560, 120).Pivot(Ui::Pivot::Left))
                      .Add(TweenPosition(kSelfTalkHidden, kSelfTalkShown).Duration(0.3f).Paused(),
                           &TanSuoSelfTalkComponent2::tp)
                      .Add(Script<TanSuoSelfTalkComponent2>(), &P::tanSuoSelfTalkComponent)
                      .Children({
                          Node("bg").At(280, 0).Add(Sprite(kAtlas, "selfTalkBg").Size(560, 120).Depth(2)),
                          Node("icon").At(60, 0).Add(Texture().Size(100, 100).Depth(3), &TanSuoSelfTalkComponent2::icon),
                          Node("txtName").At(330, 36).Add(Label().Size(400, 30).FontSize(20).Depth(4),
                                                          &TanSuoSelfTalkComponent2::txtName),
                          Node("txtTalk")
                              .At(330, -12)
                              .Add(Label().Size(400, 60).FontSize(18).Depth(4), &TanSuoSelfTalkComponent2::txtTalk)
                              .Add(Script<TypewriterEffect>(), &TanSuoSelfTalkComponent2::typewriterEffect),
                      });
  // Offered only while a story sequence holds the view, so outside the controls it hides.
  Node juQingSkip =
      Node("tanSuoJuQingSkipComponent")
          .At(290, 420)
          .Add(Script<TanSuoJuQingSkipComponent>(), &P::tanSuoJuQingSkipComponent)
          .Children({
              Node("btnStartSkip")
                  .Inactive()
                  .Add(Sprite(kAtlas, "btnStartSkip").Size(80, 80).Depth(2))
                  .Add(Button())
                  .Bind(&TanSuoJuQingSkipComponent::btnStartSkip),
              Node("groupSkip").At(-120, 0).Inactive().Bind(&TanSuoJuQingSkipComponent::groupSkip).Children({
                  Node("btnSkip")
                      .Inactive()
                      .Add(Sprite(kAtlas, "btnSkip").Size(140, 60).Depth(3))
                      .Add(Button())
                      .Bind(&TanSuoJuQingSkipComponent::btnSkip),
              }),
          });
  // The tracking and small task nodes are built by their own classes, so they are bound by path
  // from the root. Renaming such a node or moving it out of groupUI means changing its path here.
  // Whatever sits under groupUI disappears during a view lock, and what must stay visible then
  // belongs beside it. The prepared nodes are moved into the tree and are empty afterwards.
  return Node("TanSuoPanel2")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoPanel2";
        panel.intPanelId = PANEL_ID::TanSuoPanel2;
        panel.useDestroyTween = false;
      }))
      .BindAt("trackingComponent", &P::trackingComponent)
      .BindAt("groupUI/tanSuoSmallTaskComponent", &P::tanSuoSmallTaskComponent)
      .Children({
          // Drawn over the world, under the controls.
          Node("talkBubbleComponent").Add(Script<TalkBubbleComponent>(), &P::talkBubbleComponent),
          Node("tanSuoTaskStateComponent")
              .Add(Script<TanSuoTaskStateComponent>(), &P::tanSuoTaskStateComponent)
              .Children({Node("container").Bind(&TanSuoTaskStateComponent::container)}),
          // The markers and the title apart, so that a map change clears only the markers.
          Node("tanSuoGuideComponent")
              .Add(Script<TanSuoGuideComponent>(), &P::tanSuoGuideComponent)
              .Children({
                  Node("tsGuide").Bind(&TanSuoGuideComponent::tsGuide),
                  Node("chengHaoCell")
                      .Add(Script<TanSuoChengHaoCell>(), &TanSuoGuideComponent::chengHaoCell)
                      .Children({Node("tsChengHao").At(0, 60).Bind(&TanSuoChengHaoCell::tsChengHao)}),
              }),
          TanSuoTaskTrackingComponent2::Describe(),
          // Outside groupUI, so goal tips keep coming while the controls are hidden.
          TanSuoProgressTipController::Describe(),
          Node("groupUI").Bind(&P::groupUI).Children({
              // A corner button rather than a full-screen background, so that taps on the world
              // are never taken for taps on the screen.
              Node("btnCloseBg")
                  .At(-320, 600)
                  .Add(Sprite(kAtlas, "btnBack").Size(72, 72).Depth(2))
                  .Add(Button())
                  .Bind(&BasePanel::btnCloseBgs),
              std::move(topRow),
              std::move(leftColumn),
              TanSuoSmallTaskComponent::Describe(),
              // The markers stay put while the button moves between them.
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
                          .Children({Node("imgEnergy").Add(Sprite(kAtlas, "rushEnergy").Size(120, 120).Fill(1).Depth(3),
                                                           &TanSuoRushButton::imgEnergy)}),
                  }),
              std::move(stick),
              std::move(selfTalk),
              // Above the main panel's tab bar.
              ChatSimpleComponent::Describe().At(-100, -470),
          }),
          std::move(juQingSkip),
      });
}

void TanSuoPanel2::Start() {
  VEYRUN_HOTFIX(&TanSuoPanel2::Start, this);
  BasePanel::Start();
  // The callbacks below can run after the screen is destroyed, so they hold this tracked reference
  // and look it up each time instead of capturing the raw pointer.
  Engine::Ref<P> self(this);
  // Loading is asynchronous, so the rest of Start runs without relying on the scene. Until
  // OnSceneReady the scene reference stays empty, and the methods that use it have to test it.
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) {
    scenes->CreateAsync(Scenes::TanSuo3DScene, [self](Engine::GameObject* root) {
      if (P* panel = self.Get()) {
        panel->OnSceneReady(root);
      } else if (root) {
        // Closed while the scene loaded: the scene was this screen's request and nobody else removes it.
        if (_3DSceneManager* manager = _3DSceneManager::Instance.Get()) manager->Destroy(Scenes::TanSuo3DScene);
      }
    });
  } else {
    Debug::LogError("TanSuoPanel2: no 3D scene manager; the exploration world is not shown");
  }
  // The four buttons share one handler, which tells them apart by comparing the clicked object
  // with the bound ones.
  for (const Engine::Ref<Engine::GameObject>* button : {&btnTanSuoProgress, &btnSmallMap, &btnMap, &btnGuaJi})
    BindClick(button->Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  // Events report later changes only, so the handlers are also called once by hand to show what
  // the models already hold. With no login yet they fall back to their defaults.
  Subscribe(true);
  UpdateProgress();
  OnChongZhi();
  UpdateGuaJi();
  OnRoleInfo();
  const GameMain* main = GameMain::instance.Get();
  // Outside the test platform the back button is hidden, so the player cannot close this screen
  // with it. A missing GameMain is treated like a normal platform.
  if (!main || main->platId != PlatDefine::Plat_Test)
    for (const Engine::Ref<Engine::GameObject>& closeBg : btnCloseBgs) ShowObject(closeBg, false);
  // The level at opening is the baseline for CheckWeiJieTip, so a rank reached before this screen
  // existed brings no tip.
  lastLevel = RoleLevel();
  // The download button changes its own visibility, and without this callback the top row would
  // keep a gap or an overlap until the next UpdateProgress.
  if (DownloadButton* download = downloadButton.Get()) download->onActiveChange = [self] {
      if (P* panel = self.Get()) panel->FitButton();
    };
  // The same holds for this button in the shop row, which FitButton2 lays out.
  if (ShouChongLiBaoButton* shouChong = shouChongLiBaoButton.Get()) shouChong->activeCallBack = [self] {
      if (P* panel = self.Get()) panel->FitButton2();
    };
}

void TanSuoPanel2::OnSceneReady(Engine::GameObject* root) {
  VEYRUN_HOTFIX(&TanSuoPanel2::OnSceneReady, this, root);
  // A failed load and an object without the component both end here, with different messages. The
  // screen stays usable, but the scene reference stays empty.
  TanSuo3DScene* scene = root ? root->GetComponent<TanSuo3DScene>() : nullptr;
  if (!scene) {
    Debug::LogError(root ? "TanSuoPanel2: the scene object \"" + root->name() + "\" has no TanSuo3DScene"
                         : std::string("TanSuoPanel2: the exploration scene did not load"));
    return;
  }
  // Stored before the parts are set up, because ShowScene at the end of this method works through
  // this field.
  tansuoMap = scene;
  // The stick keeps its callbacks beyond this call, so they look the scene up through a tracked
  // reference and do nothing once it is destroyed.
  Engine::Ref<TanSuo3DScene> world(scene);
  if (SelfJoyStick* stick = joyStick.Get()) {
    stick->Create(
        [world](bool on) {
          if (TanSuo3DScene* s = world.Get()) s->OnChangeJoystickState(on);
        },
        [world](Engine::Vector3 direction, float lenth) {
          if (TanSuo3DScene* s = world.Get()) s->OnJoyStickMove(direction, lenth);
        },
        [world] {
          if (TanSuo3DScene* s = world.Get()) s->OnJoyStickShow();
        },
        [world] {
          if (TanSuo3DScene* s = world.Get()) s->OnJoyStickHide();
        });
    stick->InitAction(scene);
  }
  // The bubbles and task markers belong to this screen but follow things in the world, so they are
  // given the scene's overlay camera. It is passed on even when null.
  Engine::Camera* overlay = scene->overlayCamera.Get();
  if (TalkBubbleComponent* bubbles = talkBubbleComponent.Get()) {
    bubbles->InitCamera(overlay);
    bubbles->bubbleType = TalkBubbleType::TanSuo;
  }
  if (TanSuoTaskStateComponent* markers = tanSuoTaskStateComponent.Get()) markers->InitCamera(overlay);
  // These parts need the scene itself, which is why they are set up here and not in Start. Each is
  // optional, and a missing one does not stop the others.
  if (TanSuoTaskTrackingComponent2* tracking = trackingComponent.Get()) tracking->Init(scene);
  if (TanSuoGuideComponent* guide = tanSuoGuideComponent.Get()) guide->Init(scene);
  if (TanSuoRushButton* rush = tanSuoRushButton.Get()) rush->Init(scene);
  if (TanSuoSmallTaskComponent* tasks = tanSuoSmallTaskComponent.Get()) tasks->Init(scene);
  // Created while the screen was hidden: the world waits hidden too.
  if (!isActiveAndEnabled()) ShowScene(false);
}

void TanSuoPanel2::Subscribe(bool on) {
  VEYRUN_HOTFIX(&TanSuoPanel2::Subscribe, this, on);
  // Never twice, however often it is switched on.
  SubscribeAll(this, kSubscriptions, false);
  // The removal above has already run in both cases, so switching off is simply the call that adds
  // nothing. A second switch on leaves one listener per table row instead of two.
  if (on) SubscribeAll(this, kSubscriptions, true);
}

void TanSuoPanel2::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoPanel2::OnDestroy, this);
  // Covers a scene that has already loaded. If the load is still running, the callback in Start
  // finds this screen gone and destroys the scene when it arrives.
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::TanSuo3DScene);
  BasePanel::OnDestroy();
  // The listeners point at this object, so leaving them registered would let a later event call
  // into a destroyed screen.
  Subscribe(false);
}

void TanSuoPanel2::OnEnable() {
  VEYRUN_HOTFIX(&TanSuoPanel2::OnEnable, this);
  // On the first enabling the scene is usually not there yet and the call does nothing; a scene
  // that arrives later is checked against the screen's state in OnSceneReady.
  ShowScene(true);
}

void TanSuoPanel2::OnDisable() {
  VEYRUN_HOTFIX(&TanSuoPanel2::OnDisable, this);
  ShowScene(false);
}

void TanSuoPanel2::ShowScene(bool shown) {
  VEYRUN_HOTFIX(&TanSuoPanel2::ShowScene, this, shown);
  // Only the scene's root object is switched. The scene stays loaded while the screen is hidden,
  // so coming back needs no new load.
  if (TanSuo3DScene* scene = tansuoMap.Get()) scene->gameObject()->SetActive(shown);
}

void TanSuoPanel2::Update() {
  VEYRUN_HOTFIX(&TanSuoPanel2::Update, this);
  const WuJinModel* tower = ModelOf(&ModelSet::wujinModel);
  // Without the tower model the label and the animation keep what they last showed, at first the
  // template's 00:00:00.
  if (!tower) return;
  const int64_t elapsed = IdleSeconds(*tower);
  // State 1 lasts until kGuaJiShakeSeconds, state 2 until the idle time is full at maxGuaDuration,
  // and state 3 from then on. A negative time falls into state 1.
  const int32_t state = elapsed < kGuaJiShakeSeconds ? 1 : (elapsed < maxGuaDuration ? 2 : 3);
  // The animation is set only when the state changes; setting it on each frame would restart it
  // again and again, so the loop would not get past its beginning.
  if (state != nowState) {
    nowState = state;
    if (Engine::SkeletonAnimation* box = skeletonAnimation.Get()) box->SetAnimation(0, kBoxAnimations[state - 1], true);
  }
  // The shown time stops at maxGuaDuration although the real one runs on, and a negative one shows
  // as zero. The inner max keeps the upper bound from dropping below 0, which std::clamp does not
  // allow.
  if (Ui::Label* label = txtGuaJi.Get())
    label->text = GuaJiText(std::clamp<int64_t>(elapsed, 0, std::max<int64_t>(maxGuaDuration, 0)));
}

std::string TanSuoPanel2::GuaJiText(int64_t seconds) {
  VEYRUN_HOTFIX(&TanSuoPanel2::GuaJiText, seconds);
  // For 3725 seconds the parts are 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5. Hours are not
  // wrapped into days, so 90000 seconds gives 25. The input must not be negative, which the clamp
  // in Update ensures.
  return AITool::SetNumTo2Lenth(seconds / 3600) + ":" + AITool::SetNumTo2Lenth(seconds / 60 % 60) + ":" +
         AITool::SetNumTo2Lenth(seconds % 60);
}

void TanSuoPanel2::UpdateProgress(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoPanel2::UpdateProgress, this, obj);
  TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  // The rush button stands outside the top row, so showing or hiding it needs no new layout.
  ShowComponent(tanSuoRushButton, TaskFinished(model, kRushTaskId));
  // The speed button hears the same answer; its place in the row must follow it whichever of the
  // two listeners runs first.
  if (TanSuoSpeedUpButton* speed = tanSuoSpeedUpButton.Get()) speed->OnMainTask();
  // The map list depends on a finished task, while the small map and progress buttons below depend
  // on the unlock of the small map panel.
  ShowObject(btnMap, TaskFinished(model, kMapListTaskId));
  // One unlock governs both buttons, so they appear and disappear together.
  const bool smallMap = Unlocked(PANEL_ID::TanSuoSmallMapPanel2);
  ShowObject(btnSmallMap, smallMap);
  ShowObject(btnTanSuoProgress, smallMap);
  // Has to come after the switches above, because the layout reads which objects are active; run
  // earlier, it would place the buttons by their old visibility.
  FitButton();
  // The current map may be missing even when the model exists; the progress then reads 0 and its
  // dot is off.
  const TanSuoMapVo* nowMap = model ? model->nowMap.get() : nullptr;
  if (Ui::Label* label = txtProgress.Get()) label->text = std::to_string(nowMap ? nowMap->totalJiFen : 0);
  ShowObject(tansuoPropressPt, nowMap && nowMap->tip);
  // This dot speaks for the maps other than the current one, whose tip goes to the progress button
  // instead. If only the current map has a tip, the progress dot lights and this one stays dark,
  // unless the mode flag used as the starting value is set. Maps are compared by address, and null
  // entries are skipped.
  bool otherMapTip = RedPointManager::Instance().blTanSuoDiYuMode;
  if (model)
    for (const std::shared_ptr<TanSuoMapVo>& map : model->mapVos)
      otherMapTip = otherMapTip || (map && map.get() != nowMap && map->tip);
  ShowObject(mapPt, otherMapTip);
  FitButton2();
}

void TanSuoPanel2::UpdateGuaJi(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoPanel2::UpdateGuaJi, this, obj);
  // The limit itself is still locked, since the test is strict: the box appears from
  // kGuaJiTowerLevel + 1. BtnClick tests the exact opposite, so a change here has to be made there
  // too.
  ShowObject(groupGuaJi, TowerLevel() > kGuaJiTowerLevel);
  FitButton2();
}

void TanSuoPanel2::OnRoleInfo(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoPanel2::OnRoleInfo, this, obj);
  // Role information can change what is unlocked, so the button is judged again here and the row
  // is then laid out with the result.
  ShowComponent(datieButton, Unlocked(PANEL_ID::DaTiePanel));
  FitButton2();
}

void TanSuoPanel2::OnChongZhi(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoPanel2::OnChongZhi, this, obj);
  // Switches nothing itself; it only lays the column out again by what is visible at this moment.
  FitButton2();
}

void TanSuoPanel2::OnTanSuoLockView(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoPanel2::OnTanSuoLockView, this, obj);
  // The type test comes before AsBool, so a wrong payload neither hides the controls nor brings
  // them back.
  if (!obj.IsBool()) {
    Debug::LogError("TanSuoPanel2.OnTanSuoLockView: the payload is no boolean; the controls stay as they are");
    return;
  }
  // The flag is inverted, since a locked view means hidden controls. TanSuoJuQingSkipComponent
  // listens to the same event and does the opposite with its start button, so one of the two is
  // offered at a time.
  ShowObject(groupUI, !obj.AsBool());
}

void TanSuoPanel2::OnTanSuoJoyStickShow(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoPanel2::OnTanSuoJoyStickShow, this, obj);
  if (!obj.IsBool()) {
    Debug::LogError("TanSuoPanel2.OnTanSuoJoyStickShow: the payload is no boolean; the joystick stays as it is");
    return;
  }
  SelfJoyStick* stick = joyStick.Get();
  if (!stick) return;
  // The request goes through the stick's own Show and Hide instead of switching its object from
  // here, so the stick can do its own work with the change.
  if (obj.AsBool())
    stick->Show(false);
  else
    stick->Hide();
}

void TanSuoPanel2::FitButton() {
  VEYRUN_HOTFIX(&TanSuoPanel2::FitButton, this);
  UITool::Widgets row;
  // The top row is collected in the order in which Describe lists its buttons. This screen binds
  // no widget for the download button, so the one on its object is looked up.
  if (DownloadButton* download = downloadButton.Get()) AddShown(row, download->gameObject()->GetComponent<Ui::Widget>());
  AddShown(row, widgetTanSuoProgress.Get());
  AddShown(row, widgetSmallMap.Get());
  AddShown(row, widgetCuanSong.Get());
  AddShown(row, WidgetOf(tanSuoSpeedUpButton));
  // Called even for an empty list; deciding what that means is left to the layout helper.
  UITool::SetWidgetLeft(widgetFit.Get(), row, 2);
}

void TanSuoPanel2::FitButton2() {
  VEYRUN_HOTFIX(&TanSuoPanel2::FitButton2, this);
  // The shop row is laid out before the column because the row as a whole is one entry of that
  // column.
  UITool::Widgets shops;
  AddShown(shops, WidgetOf(datieButton));
  AddShown(shops, WidgetOf(shouChongLiBaoButton));
  AddShown(shops, WidgetOf(lingyuangouButton));
  UITool::SetWidgetLeft(widgetFit2_1.Get(), shops, 0);
  UITool::Widgets column;
  // With the idle box hidden the column holds the shop row alone, so the shops move up into its
  // place.
  if (Shown(groupGuaJi.Get())) AddShown(column, widgetGuaJi.Get());
  // The row's own object is not switched anywhere in this class, so it stays in the column even
  // when it holds no visible shop.
  AddShown(column, widgetFit2_1.Get());
  UITool::SetWidgetTop(widgetFit2.Get(), column, 2);
}

void TanSuoPanel2::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&TanSuoPanel2::BtnClick, this, button);
  UIManager* ui = UIManager::Instance();
  // Each branch needs the UI manager, and a null button is turned away first because it would
  // equal an unbound button reference below.
  if (!button || !ui) return;
  Engine::Ref<P> self(this);
  if (button == btnSmallMap.Get()) {
    // The small map is built from the scene's map row and the scene itself, so before the scene is
    // ready the tap opens nothing at all.
    TanSuo3DScene* scene = tansuoMap.Get();
    if (!scene) {
      Debug::LogWarning("TanSuoPanel2: the small map waits for the exploration scene; nothing opens");
      return;
    }
    // The scene can go while the panel loads, so the callback looks it up again and checks its map
    // row before passing both on.
    Engine::Ref<TanSuo3DScene> world(scene);
    ui->CreateAsync(PANEL_ID::TanSuoSmallMapPanel2, [world](Engine::GameObject* go) {
      TanSuo3DScene* s = world.Get();
      auto* smallMap = go ? go->GetComponent<TanSuoSmallMapPanel2>() : nullptr;
      if (smallMap && s && s->staticTanSuoMapVo) smallMap->Create(s->staticTanSuoMapVo, s);
    });
  } else if (button == btnTanSuoProgress.Get()) {
    // The model is read when the panel arrives, not at the tap, so a map change during the load
    // shows the new map. Without a model the row of id 0 is asked for, and Create has to cope with
    // null.
    ui->CreateAsync(PANEL_ID::TanSuoProgressPanel, [](Engine::GameObject* go) {
      if (!go) return;
      const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
      if (auto* panel = go->GetComponent<TanSuoProgressPanel>()) panel->Create(MapRow(model ? model->nowMapId : 0));
    });
    // Runs at once, without waiting for the panel to load, and only while the red dot is off.
    if (!Shown(tansuoPropressPt.Get())) MuBiaoGuidePanel::CheckClick(transform());
  } else if (button == btnMap.Get()) {
    const TanSuo3DScene* scene = tansuoMap.Get();
    const TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr;
    // While the avatar plays an event the map list stays closed and a tip explains it. With no
    // scene or avatar yet nothing counts as playing, so the list opens.
    if (avatar && avatar->playingEvent) {
      ui->CreateTipsPanel(kNoTeleportTip);
      return;
    }
    ui->CreateAsync(PANEL_ID::TanSuoMapListPanel);
  } else if (button == btnGuaJi.Get()) {
    // The box is normally hidden at this level, but its visibility dates from the last
    // UpdateGuaJi, so the level is tested again at the tap.
    if (TowerLevel() <= kGuaJiTowerLevel) {
      ui->CreateTipsPanel(kGuaJiLockedTip);
      return;
    }
    // Both panels are requested, the tower first and its idle panel second. The idle panel is also
    // the one that CheckWeiJieTip accepts on top.
    ui->CreateAsync(PANEL_ID::WuJinPanel);
    ui->CreateAsync(PANEL_ID::WuJinGuaJiPanel);
  }
}

void TanSuoPanel2::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoPanel2::OnPnClose, this, obj);
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  // The event carries a tracked reference, so the panel may already be destroyed when it is read;
  // its type can then no longer be told and no check is booked.
  const BasePanel* closed = ref ? ref->Get() : nullptr;
  if (!closed || !ShowsRankTipAfter(*closed)) return;
  // The check runs kRankTipDelay later and judges the level and the top panel as they are then,
  // not as they were at closing. This object is given as the entry's owner.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::CheckWeiJieTip), kRankTipDelay, {}, gameObject());
}

void TanSuoPanel2::CheckWeiJieTip(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoPanel2::CheckWeiJieTip, this, obj);
  const int32_t level = RoleLevel();
  // Needs a real rise inside the allowed range, both limits included. A level equal to the
  // remembered one gives nothing, so closing several result screens after one rise brings one tip.
  if (level <= lastLevel || level < kRankTipMinLevel || level > kRankTipMaxLevel) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Another panel on top puts the tip off without losing it, because lastLevel is not moved yet.
  // With 4 remembered and level 5 reached, the next result screen to close compares 5 with 4
  // again.
  if (const BasePanel* top = ui->GetAllTopPanel(); top && top->intPanelId != PANEL_ID::WuJinGuaJiPanel) return;
  // Noted before the request, so a second check during the load does not open the tip twice. A
  // jump over several levels, say from 3 to 6, gives a single tip.
  lastLevel = level;
  ui->CreateAsync(PANEL_ID::WeiJieTargetTipPanel, [](Engine::GameObject* go) {
    if (go) TanSuoPanelScreensSeam::Get().RankTipPlay(go);
  });
}

}  // namespace Veyrun
