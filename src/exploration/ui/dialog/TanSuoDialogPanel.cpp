/*
 * Plays a scripted dialog line by line, with a text box and a 3D speaker on the left or right.
 * Create opens the speakers' scene first and then calls ShowView, which parses the script and
 * starts PlayTalk; each box calls PlayTalk again when its line is done, until the lines run out
 * and the panel destroys itself. The opener's callback runs from OnDestroy, so it comes however
 * the panel ends. Meanwhile the world's models are hidden after a delay and brought back on
 * removal. Speed, auto-play and left-hand layout come from the shared dialog settings, not from
 * the panel.
 */
#include "exploration/ui/dialog/TanSuoDialogPanel.h"

#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/dialog/TanSuoDialogSettings.h"
#include "exploration/ui/dialog/TanSuoNPCDialogComponent.h"
#include "exploration/world/TanSuoDialogScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/tweens/TypewriterEffect.h"

namespace Veyrun {
namespace {

using P = TanSuoDialogPanel;
using C = TanSuoNPCDialogComponent;
using Engine::Debug;

// Start adds and RemovePanel removes the timed call through this one helper, so both name the same
// target and method.
TimeLineCall HideWorldCall(P* panel) { return TimeLineCall::Make(panel, &P::DelayHideTanSuoModel); }

// A missing object counts as not shown, so a switch without its inactive mark is set to off.
bool Shown(const Engine::Ref<Engine::GameObject>& object) {
  const Engine::GameObject* go = object.Get();
  return go && go->activeSelf();
}

void MoveTo(Engine::GameObject* button, const Engine::Ref<Engine::Transform>& marker) {
  if (button && marker) button->transform()->SetLocalPosition(marker->localPosition());
}

}  // namespace

void TanSuoDialogPanel::Awake() {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::Awake, this);
  BasePanel::Awake();
  // The saved switches and the button side are applied here, before the first line can play.
  CheckSpeed();
  CheckAuto();
  OnChangeLeftHand();
}

void TanSuoDialogPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  auto click = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  BindClick(btnAuto.Get(), click);
  BindClick(btnSpeed.Get(), click);
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // The hide is delayed and registered with this game object, which lets OnDestroy clear it by
  // object as well.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(HideWorldCall(this), kHideWorldDelay, {}, gameObject());
}

void TanSuoDialogPanel::RemovePanel() {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  if (TanSuoDialogScene* scene = tanSuoDialogScene.Get()) scene->CloseScene();
  // The payload is the state wanted for the models: true here brings them back, false from
  // DelayHideTanSuoModel hides them. The pending hide is then cancelled; if it fired after a quick
  // close, the models would stay hidden.
  EventCenter::instance().CallEvent(GameEventTypeDefine::HideTanSuoModels, Payload::Of(true));
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(HideWorldCall(this));
}

void TanSuoDialogPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // The scene goes before the callback: an opener that opens the next dialog at once must not
  // have its new scene taken down. The callback is taken first, so it never runs twice.
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::TanSuoDialogScene);
  if (std::function<void()> done = std::exchange(cb, nullptr)) done();
  // Drops whatever timed calls are still registered for this object, including the hide if it is
  // still waiting.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void TanSuoDialogPanel::Create(std::string talks_, std::function<void()> cb_) {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::Create, this, talks_, cb_);
  // Both parameters are read by the hotfix line above, so they are moved only after it.
  talks = std::move(talks_);
  cb = std::move(cb_);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  // Speakers are optional: the text plays at once without them, and the opener still gets its
  // callback when the panel is destroyed.
  if (!scenes) {
    Debug::LogError("TanSuoDialogPanel: no 3D scene manager; the dialog plays without its speakers");
    ShowView();
    return;
  }
  Engine::Ref<P> self(this);
  // The text waits for the scene's answer, so the speakers are there for the first line. If the
  // panel closed meanwhile, nothing is started.
  scenes->CreateAsync(Scenes::TanSuoDialogScene, [self](Engine::GameObject* root) {
    P* panel = self.Get();
    if (!panel) return;
    panel->tanSuoDialogScene = root ? root->GetComponent<TanSuoDialogScene>() : nullptr;
    if (!panel->tanSuoDialogScene)
      Debug::LogError("TanSuoDialogPanel: the dialog scene did not open; the dialog plays without its speakers");
    panel->ShowView();
  });
}

void TanSuoDialogPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::ShowView, this);
  // Both boxes start hidden, since PlayTalk shows only the side that speaks.
  for (C* box : {dialogComponentLeft.Get(), dialogComponentRight.Get()})
    if (box) box->gameObject()->SetActive(false);
  nowTalk = TanSuoDialogScript::Parse(talks);
  // A script with no lines closes the panel right here, because any index is then past the end.
  PlayTalk();
}

void TanSuoDialogPanel::PlayTalk() {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::PlayTalk, this);
  // This is also the normal end: with two lines, indexes 0 and 1 play, and the call at index 2
  // destroys the panel, which leads to the opener's callback.
  if (nowTalkIndex < 0 || static_cast<size_t>(nowTalkIndex) >= nowTalk.size()) {
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::TanSuoDialogPanel);
    return;
  }
  const TanSuoDialogLine& line = nowTalk[static_cast<size_t>(nowTalkIndex)];
  C* shown = (line.left ? dialogComponentLeft : dialogComponentRight).Get();
  C* hidden = (line.left ? dialogComponentRight : dialogComponentLeft).Get();
  if (hidden) hidden->gameObject()->SetActive(false);
  // The number is kept before the counter moves on, so the box is told the index of the line it
  // shows.
  const int32_t index = nowTalkIndex;
  // Advanced before the box runs: a box with auto-play and a complete line may call back at once.
  ++nowTalkIndex;
  if (shown) {
    shown->gameObject()->SetActive(true);
    Engine::Ref<P> self(this);
    shown->Create(line.art, line.text, [self] {
      if (P* panel = self.Get()) panel->PlayTalk();
    }, index, true);
  }
  if (TanSuoDialogScene* scene = tanSuoDialogScene.Get()) {
    // The speakers follow the boxes: the line's side gets its figure and the opposite cell is
    // hidden.
    TanSuoDialogCell* speaker = (line.left ? scene->cellLeft : scene->cellRight).Get();
    TanSuoDialogCell* other = (line.left ? scene->cellRight : scene->cellLeft).Get();
    if (speaker) speaker->Create(line.art);
    if (other) other->gameObject()->SetActive(false);
  }
}

void TanSuoDialogPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::BtnClick, this, btn);
  if (!btn) return;
  // Only the two switches are handled here; the skip button is bound to the base's close buttons.
  if (btn == btnAuto.Get())
    SetAuto();
  else if (btn == btnSpeed.Get())
    SetSpeed();
}

void TanSuoDialogPanel::CheckSpeed() {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::CheckSpeed, this);
  // One call updates the on and off marks and passes the setting to both boxes through the given
  // method, so the hidden box is ready when its side speaks.
  TanSuoDialogSettings::ShowSwitch(TanSuoDialogSettings::Speed(), objSpeedActive.Get(), objSpeedInactive.Get(), dialogComponentLeft.Get(),
                                   dialogComponentRight.Get(), &C::SetSpeed);
}

void TanSuoDialogPanel::SetSpeed() {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::SetSpeed, this);
  // The new value is read from the screen: if the inactive mark is showing, speed is off and
  // becomes on, otherwise it becomes off. CheckSpeed must follow, or marks and boxes would keep
  // the old state.
  TanSuoDialogSettings::SetSpeed(Shown(objSpeedInactive));
  CheckSpeed();
}

void TanSuoDialogPanel::CheckAuto() {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::CheckAuto, this);
  TanSuoDialogSettings::ShowSwitch(TanSuoDialogSettings::Auto(), objAutoActive.Get(), objAutoInactive.Get(), dialogComponentLeft.Get(),
                                   dialogComponentRight.Get(), &C::SetAuto);
}

void TanSuoDialogPanel::SetAuto() {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::SetAuto, this);
  // Toggles as SetSpeed does: a visible inactive mark means auto-play is off and is now turned on.
  TanSuoDialogSettings::SetAuto(Shown(objAutoInactive));
  CheckAuto();
}

void TanSuoDialogPanel::OnChangeLeftHand(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::OnChangeLeftHand, this, obj);
  // The buttons are not rebuilt for the other hand; they take the position of the matching marker.
  // A missing button or marker leaves that one where it is.
  const bool left = TanSuoDialogSettings::LeftHand();
  MoveTo(btnSpeed.Get(), left ? speedLeft : speedRight);
  MoveTo(btnAuto.Get(), left ? autoLeft : autoRight);
  // The first close button is the skip-all button bound in Describe, so another close button must
  // not be put ahead of it.
  if (!btnCloseBgs.empty()) MoveTo(btnCloseBgs.front().Get(), left ? skipLeft : skipRight);
}

void TanSuoDialogPanel::DelayHideTanSuoModel(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::DelayHideTanSuoModel, this, obj);
  EventCenter::instance().CallEvent(GameEventTypeDefine::HideTanSuoModels, Payload::Of(false));
}

Prefab::Node TanSuoDialogPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoDialogPanel::Describe);
  using namespace Prefab;
  static constexpr float kBoxY = -440;
  static constexpr float kSlide = 760;
  // The left box gets x -760 and the right one 760 as first position; the second, x 0 at height
  // -440, is the same for both.
  auto box = [](const char* name, bool left) {
    return C::Describe(name, left, {left ? -kSlide : kSlide, kBoxY, 0}, {0, kBoxY, 0});
  };
  // Member pointers let one helper build both switches. The active mark starts hidden, so a switch
  // looks off until its setting is applied.
  auto toggle = [](const char* name, float x, Engine::Ref<Engine::GameObject> P::*button,
                   Engine::Ref<Engine::GameObject> P::*on, Engine::Ref<Engine::GameObject> P::*off) {
    return Node(name).At(x, 580).Add(Sprite().Size(100, 60).Depth(6)).Add(Button()).Bind(button).Children({
        Node("objActive").Inactive().Add(Sprite().Size(100, 60).Depth(7)).Bind(on),
        Node("objInactive").Add(Sprite().Size(100, 60).Depth(7)).Bind(off),
    });
  };
  // Markers are empty nodes that only hold a position. Left and right ones mirror each other (skip
  // -300 and 300), and the buttons below start at the right-hand places.
  auto marker = [](const char* name, float x, Engine::Ref<Engine::Transform> P::*field) {
    return Node(name).At(x, 580).Bind(field);
  };
  // The two boxes are bound by node name, so the names given to BindAt must match those passed to
  // box.
  return Node("TanSuoDialogPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoDialogPanel";
        panel.intPanelId = PANEL_ID::TanSuoDialogPanel;
        panel.useDestroyTween = false;
      }))
      .BindAt("dialogComponentLeft", &P::dialogComponentLeft)
      .BindAt("dialogComponentRight", &P::dialogComponentRight)
      .Children({
          marker("skipLeft", -300, &P::skipLeft),
          marker("autoLeft", -180, &P::autoLeft),
          marker("speedLeft", -60, &P::speedLeft),
          marker("skipRight", 300, &P::skipRight),
          marker("autoRight", 180, &P::autoRight),
          marker("speedRight", 60, &P::speedRight),
          box("dialogComponentLeft", true),
          box("dialogComponentRight", false),
          // The skip-all button: the base's first close button.
          Node("btnSkipAll").At(300, 580).Add(Sprite().Size(100, 60).Depth(6)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          toggle("btnAuto", 180, &P::btnAuto, &P::objAutoActive, &P::objAutoInactive),
          toggle("btnSpeed", 60, &P::btnSpeed, &P::objSpeedActive, &P::objSpeedInactive),
      });
}

}  // namespace Veyrun
