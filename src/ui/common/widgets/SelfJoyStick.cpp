/*
 * Runs an on-screen stick and the action button beside it. Create sets the pixel-to-UI conversion
 * and the callbacks, and has to come before Show. Show fixes the centre in startPos, and
 * FixedUpdate then measures the pointer from it and reports a direction for as long as nowAlpha is
 * above 0. Separately, the map scenes given to InitAction report the nearest cell, which is
 * remembered, pictured on the button and acted on in BtnClick. The saved on/off switch decides
 * whether the press area is shown.
 */
#include "ui/common/widgets/SelfJoyStick.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/_3DClickListener.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/toolkit/UiToolkit.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun {

namespace {

// 180 divided by pi: atan2 gives radians, while the arrow's rotation is set in degrees.
constexpr float kRadToDeg = 57.29577951308232f;

// A cell with no collider, or whose first one is gone, counts as not enabled.
bool FirstColliderEnabled(const MapCellState& cell) {
  const Engine::Collider* first = cell.colliders.empty() ? nullptr : cell.colliders.front().Get();
  return first && first->enabled;
}

// The desktop reads the mouse unless the entry object tests touches.
bool ReadsMouse() {
  const auto platform = Engine::Application::platform();
  const bool desktop = platform == Engine::RuntimePlatform::Editor || platform == Engine::RuntimePlatform::Desktop;
  GameMain* main = GameMain::instance.Get();
  return desktop && !(main && main->testTouch);
}

// The player's power reaches a row's quick-win threshold (-1: never).
bool BeatenAtOnce(int32_t miaoshaZhanLi) {
  if (miaoshaZhanLi == -1) return false;
  DataPool* pool = DataPool::instance;
  const HeroModel* heroes = pool && pool->models ? pool->models->heroModel.get() : nullptr;
  // Reaching the threshold exactly is enough: 5000 against 5000 is true. Without a hero model the
  // answer is false.
  return heroes && heroes->totalZhanLi >= miaoshaZhanLi;
}

}  // namespace

std::string SelfJoyStick::StateKey() {
  VEYRUN_HOTFIX(&SelfJoyStick::StateKey);
  return GameMain::AccountServerKey() + kStateKey;
}

void SelfJoyStick::Create(std::function<void(bool)> onChangeState_, SelfJoyStickCallBack callBack_,
                          std::function<void()> OnShowJoystick_, std::function<void()> OnHideJoystick_) {
  VEYRUN_HOTFIX(&SelfJoyStick::Create, this, onChangeState_, callBack_, OnShowJoystick_, OnHideJoystick_);
  onChangeState = std::move(onChangeState_);
  callBack = std::move(callBack_);
  OnShowJoystick = std::move(OnShowJoystick_);
  OnHideJoystick = std::move(OnHideJoystick_);
  // Each one left out is skipped where it would be called.
  if (!onChangeState) Engine::Debug::LogError("SelfJoyStick: no onChangeState given");
  if (!callBack) Engine::Debug::LogError("SelfJoyStick: no callBack given");
  if (!OnShowJoystick) Engine::Debug::LogError("SelfJoyStick: no OnShowJoystick given");
  if (!OnHideJoystick) Engine::Debug::LogError("SelfJoyStick: no OnHideJoystick given");
  // The middle of the screen in pixels. Pointer positions count from a corner, while the stick's
  // local position counts from the middle.
  screenParam = Engine::Vector3{Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f, 0};
  const Ui::Root* root = nullptr;
  // Climbs from this object through its parents and stops at the first UI root.
  for (Engine::Transform* t = transform(); t && !root; t = t->parent())
    root = t->gameObject()->GetComponent<Ui::Root>();
  if (root && root->activeHeight() > 0) {
    // Screen pixels per UI unit: a 1080 pixel screen with an active height of 720 gives 1.5. The
    // check above keeps it from being 0, since Show and FixedUpdate divide by it.
    scaleParam = static_cast<float>(Engine::Screen::height()) / static_cast<float>(root->activeHeight());
  } else {
    Engine::Debug::LogError("SelfJoyStick: no UI root above " + gameObject()->name() + "; one pixel per unit");
    scaleParam = 1;
  }
  gameObject()->SetActive(true);
  // The object is active but transparent; FixedUpdate returns early until nowAlpha rises above 0.
  SetAlpha(0);
}

void SelfJoyStick::InitAction(TanSuoMapScene* scene) {
  // The cast picks one of the two InitAction overloads, whose address would otherwise be
  // ambiguous.
  VEYRUN_HOTFIX_AS(static_cast<void (SelfJoyStick::*)(TanSuoMapScene*)>(&SelfJoyStick::InitAction),
                   "SelfJoyStick.InitAction", this, scene);
  tanSuo3DScene = scene;
  if (!scene) return;
  // The scene keeps this callback and may call it after the stick is gone, so it holds a Ref and
  // checks it.
  Engine::Ref<SelfJoyStick> self(this);
  scene->OnCheckNeareatCell = [self](TanSuoMapCell* cell) {
    if (SelfJoyStick* stick = self.Get()) stick->OnCheckNeareatTanSuoCell(cell);
  };
}

void SelfJoyStick::InitAction(NormalMapScene* scene) {
  VEYRUN_HOTFIX_AS(static_cast<void (SelfJoyStick::*)(NormalMapScene*)>(&SelfJoyStick::InitAction),
                   "SelfJoyStick.InitAction", this, scene);
  normal3DScene = scene;
  if (!scene) return;
  Engine::Ref<SelfJoyStick> self(this);
  scene->OnCheckNeareatCell = [self](NormalMapCell* cell) {
    if (SelfJoyStick* stick = self.Get()) stick->OnCheckNeareatNormalCell(cell);
  };
}

void SelfJoyStick::Start() {
  VEYRUN_HOTFIX(&SelfJoyStick::Start, this);
  // Called directly, with an empty payload, to load the saved switch before any event arrives.
  OnCheckJoyStickState();
  ShowObject(btnState, false);
  ShowObject(objMiaoSha, false);
  Engine::Ref<SelfJoyStick> self(this);
  if (Engine::GameObject* go = btnShow.Get())
    Ui::EventListener::Get(go)->onPress = [self](Engine::GameObject* pressed, bool isPressed) {
      if (SelfJoyStick* stick = self.Get()) stick->OnShowPress(pressed, isPressed);
    };
  for (Engine::GameObject* go : {btnState.Get(), btnAction.Get()}) {
    if (!go) continue;
    Ui::EventListener::Get(go)->onClick = [self](Engine::GameObject* clicked) {
      if (SelfJoyStick* stick = self.Get()) stick->BtnClick(clicked);
    };
  }
  EventCenter::instance().AddListener(GameEventTypeDefine::CheckJoyStickState,
                                      CallBackFunctionWithObject::Make(this, &SelfJoyStick::OnCheckJoyStickState));
}

void SelfJoyStick::OnDestroy() {
  VEYRUN_HOTFIX(&SelfJoyStick::OnDestroy, this);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::CheckJoyStickState,
                                         CallBackFunctionWithObject::Make(this, &SelfJoyStick::OnCheckJoyStickState));
}

void SelfJoyStick::ShowStateLooks() {
  VEYRUN_HOTFIX(&SelfJoyStick::ShowStateLooks, this);
  ShowObject(objStateOn, showState);
  ShowObject(objStateOff, !showState);
  ShowObject(btnShow, showState);
}

void SelfJoyStick::OnCheckJoyStickState(const Payload& obj) {
  VEYRUN_HOTFIX(&SelfJoyStick::OnCheckJoyStickState, this, obj);
  // The payload is not read; the saved value decides, so a sender has to write it before sending
  // the event.
  showState = Store::PlayerPrefs::GetInt(StateKey(), 1) == 1;
  ShowStateLooks();
}

void SelfJoyStick::SetAlpha(float alpha) {
  VEYRUN_HOTFIX(&SelfJoyStick::SetAlpha, this, alpha);
  if (Ui::Widget* w = widget.Get()) w->SetAlpha(alpha);
}

void SelfJoyStick::OnShowPress(Engine::GameObject* pressed, bool isPressed) {
  VEYRUN_HOTFIX(&SelfJoyStick::OnShowPress, this, pressed, isPressed);
  // imgShow is the resting picture: Show hides it and Hide brings it back, so its active flag
  // tells whether the stick is closed. That makes a second press or a second release do nothing.
  const bool closed = imgShow && imgShow->activeSelf();
  if (isPressed) {
    if (!closed) return;
    if (const auto& check = UiToolkit::checks().tanSuoSmallTask) check(gameObject());
    Show(true);
    // Goes straight to full alpha. As nowAlpha is then at its limit, the fade step set by Show has
    // nothing left to do.
    nowAlpha = 1;
  } else {
    if (closed) return;
    Hide();
    nowAlpha = 0;
  }
  SetAlpha(nowAlpha);
}

void SelfJoyStick::Show(bool btnPos) {
  VEYRUN_HOTFIX(&SelfJoyStick::Show, this, btnPos);
  ShowObject(imgShow, false);
  // Alpha added per fixed step. With steps of 0.02 s and a showTime of 0.3 s it is about 0.067, so
  // a fade takes 15 steps; a showTime of 0 or less fades in one.
  deltaAlpha = showTime > 0 ? Engine::Time::fixedDeltaTime() / showTime : 1;
  if (btnPos && btnShow) {
    transform()->SetPosition(btnShow->transform()->position());
  } else {
    Engine::Vector3 p;
    if (ReadsMouse()) {
      p = Engine::Input::mousePosition();
    } else {
      const Engine::Touch touch = _3DClickListener::GetTouch(0);
      p = Engine::Vector3{touch.position.x, touch.position.y, 0};
    }
    p.z = 0;
    // From pixels to local units: on a 1920 by 1080 screen at scale 1.5, a pointer at (1260, 690)
    // is (300, 150) from the middle and lands at (200, 100).
    transform()->SetLocalPosition((p - screenParam) * (1.0f / scaleParam));
  }
  // Taken after the move, in local units for both branches, because FixedUpdate subtracts it from
  // a pointer converted the same way.
  startPos = transform()->localPosition();
  if (objPad) objPad->SetLocalPosition(Engine::Vector3{});
  if (onChangeState) onChangeState(true);
  if (OnShowJoystick) OnShowJoystick();
}

void SelfJoyStick::Hide() {
  VEYRUN_HOTFIX(&SelfJoyStick::Hide, this);
  ShowObject(imgShow, true);
  // The negative sign makes FixedUpdate fade out instead of in.
  deltaAlpha = showTime > 0 ? -Engine::Time::fixedDeltaTime() / showTime : -1;
  if (onChangeState) onChangeState(false);
  if (OnHideJoystick) OnHideJoystick();
}

void SelfJoyStick::FixedUpdate() {
  VEYRUN_HOTFIX(&SelfJoyStick::FixedUpdate, this);
  if (deltaAlpha > 0 && nowAlpha < 1) {
    nowAlpha = std::min(1.0f, nowAlpha + deltaAlpha);
    SetAlpha(nowAlpha);
  } else if (deltaAlpha < 0 && nowAlpha > 0) {
    nowAlpha = std::max(0.0f, nowAlpha + deltaAlpha);
    SetAlpha(nowAlpha);
  }
  // An invisible stick reads no input and sends no direction.
  if (nowAlpha <= 0) return;

  Engine::Vector3 p;
  if (ReadsMouse()) {
    if (!Engine::Input::GetMouseButton(0)) return;
    p = Engine::Input::mousePosition();
  } else {
    const Engine::Touch touch = _3DClickListener::GetTouch(0);
    if (touch.fingerId == -1) return;
    // Only a finger that is down and held steers; the steps in which it lands or lifts are
    // skipped.
    if (touch.phase != Engine::TouchPhase::Moved && touch.phase != Engine::TouchPhase::Stationary) return;
    p = Engine::Vector3{touch.position.x, touch.position.y, 0};
  }
  p.z = 0;
  // The pointer's offset from the stick's centre. With startPos (200, 100), a pointer at (1335,
  // 690) converts to (250, 100), so v is (50, 0).
  Engine::Vector3 v = (p - screenParam) * (1.0f / scaleParam) - startPos;
  v.z = 0;
  const float d = v.magnitude();
  // The share of the radius the knob moves out, at most 1. For a radius of 100, an offset of 50
  // gives 0.5 and the knob stands at 50; an offset of 250 gives 1 and it stops at 100.
  const float e = d < radius ? d / radius : 1.0f;
  // An offset of almost nothing has no direction, and dividing by it would blow up, so it becomes
  // the zero vector. callBack is still called with it.
  const Engine::Vector3 u = d > 1e-5f ? v * (1.0f / d) : Engine::Vector3{};
  if (objPad) objPad->SetLocalPosition(u * (e * radius));
  // Signed angle from up, counter-clockwise positive: right of up is -90.
  const float angle = d > 1e-5f ? std::atan2(-u.x, u.y) * kRadToDeg : 0.0f;
  if (objArrow) objArrow->SetLocalRotation(Engine::Quaternion::Euler(0, 0, angle));
  if (callBack) callBack(u, 1);
}

// Picks the action button's picture for a task state. subType matters for state 8 alone, and
// whatever has no case of its own gets picture 15.
std::string SelfJoyStick::GetTaskStateImg(int32_t state, int32_t subType) {
  VEYRUN_HOTFIX(&SelfJoyStick::GetTaskStateImg, state, subType);
  switch (state) {
    case 1: return "action_tansuo_1";
    case 2:
    case 5: return "action_tansuo_5";
    case 3: return "action_tansuo_2";
    case 4: return "action_tansuo_3";
    case 6: return "action_tansuo_4";
    case 7: return "action_tansuo_7";
    case 8:
      // Sub-types -1 … 5 are pictures 8 … 14.
      if (subType >= -1 && subType <= 5) return "action_tansuo_" + std::to_string(subType + 9);
      break;
    case 9: return "action_tansuo_6";
    default: break;
  }
  return "action_tansuo_15";
}

void SelfJoyStick::ShowMiaoSha(bool shown) {
  VEYRUN_HOTFIX(&SelfJoyStick::ShowMiaoSha, this, shown);
  ShowObject(objMiaoSha, shown);
}

void SelfJoyStick::ShowAction(bool shown) {
  VEYRUN_HOTFIX(&SelfJoyStick::ShowAction, this, shown);
  ShowObject(btnAction, shown);
}

void SelfJoyStick::OnCheckNeareatTanSuoCell(TanSuoMapCell* cell) {
  VEYRUN_HOTFIX(&SelfJoyStick::OnCheckNeareatTanSuoCell, this, cell);
  nearestTanSuoCell = cell;
  if (!cell) {
    lastTaskState = lastTaskSubState = 0;
    // Picture and remembered pair are reset together. A next cell with state 0 and sub-type 0
    // takes the early return below and still finds its proper picture in place.
    if (imgAction) imgAction->spriteName = GetTaskStateImg(0, 0);
    ShowAction(false);
    ShowMiaoSha(false);
    return;
  }
  int32_t state = cell->nowTaskState;
  int32_t subType = cell->nowTaskStateSubtype;
  if (cell->IsResourceCell()) {
    // A resource cell offers the button only while its box is enabled and has to be collected by
    // hand; it then shows state 7 whatever its own task state is.
    if (!cell->GetBoxEnabled() || cell->IsAutoCollect()) {
      ShowAction(false);
    } else {
      ShowAction(true);
      state = 7;
      subType = 0;
    }
  } else {
    ShowAction(true);
  }
  // The button's visibility is settled above on each call, while the picture and the quick-win
  // mark are redone only when the pair changes.
  if (state == lastTaskState && subType == lastTaskSubState) return;
  lastTaskState = state;
  lastTaskSubState = subType;
  if (imgAction) imgAction->spriteName = GetTaskStateImg(state, subType);
  if (cell->IsNPCCell()) {
    const StaticTanSuoTaskVo* task = cell->MiaoShaTaskRow();
    // NPC cells are judged by their task row and enemy cells by their enemy row; a cell without a
    // row shows no mark.
    ShowMiaoSha(task && BeatenAtOnce(task->miaoshaZhanLi));
  } else if (cell->IsEnemyCell()) {
    const StaticTanSuoEnemyVo* enemy = cell->MiaoShaEnemyRow();
    if (objMiaoSha) ShowMiaoSha(enemy && BeatenAtOnce(enemy->miaoshaZhanLi));
  } else {
    ShowMiaoSha(false);
  }
}

// Like the method for the other cell type, but without the quick-win mark, and the button is shown
// for every cell that is not null.
void SelfJoyStick::OnCheckNeareatNormalCell(NormalMapCell* cell) {
  VEYRUN_HOTFIX(&SelfJoyStick::OnCheckNeareatNormalCell, this, cell);
  nearestNormalCell = cell;
  if (!cell) {
    lastTaskState = lastTaskSubState = 0;
    if (imgAction) imgAction->spriteName = GetTaskStateImg(0, 0);
    ShowAction(false);
    return;
  }
  if (cell->nowTaskState != lastTaskState || cell->nowTaskStateSubtype != lastTaskSubState) {
    lastTaskState = cell->nowTaskState;
    lastTaskSubState = cell->nowTaskStateSubtype;
    int32_t picture = cell->nowTaskState;
    if (picture == 0 && cell->IsResourceCell() && !cell->colliders.empty() &&
        FirstColliderEnabled(*cell))
      picture = 7;
    if (imgAction) imgAction->spriteName = GetTaskStateImg(picture, lastTaskSubState);
  }
  ShowAction(true);
}

void SelfJoyStick::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&SelfJoyStick::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnAction.Get()) {
    TanSuoMapScene* world = tanSuo3DScene.Get();
    TanSuoMapCell* cell = nearestTanSuoCell.Get();
    const TanSuoMapCell* avatar = world ? world->MainCharactorCell() : nullptr;
    // The click is dropped while the player's own cell is playing an event; if there is no such
    // cell, it does not block. An absent scene or cell skips the whole step, so a stick tied to
    // one kind of map ignores the other.
    if (world && cell && !(avatar && avatar->playingEvent) && FirstColliderEnabled(*cell)) {
      // CheckChuanSong is asked only for a cell of that kind, and its refusal stops the click.
      if (!cell->IsChuanSongCell() || cell->CheckChuanSong())
        world->OnTanSuoItemClick(cell, cell->transform()->localPosition(), true);
    }
    NormalMapScene* map = normal3DScene.Get();
    NormalMapCell* normal = nearestNormalCell.Get();
    const NormalMapCell* walker = map ? map->mainCharactor.Get() : nullptr;
    if (map && normal && !(walker && walker->playingEvent) && FirstColliderEnabled(*normal))
      map->OnTanSuoItemClick(normal, normal->transform()->localPosition());
    return;
  }
  if (clicked == btnState.Get()) {
    // No switching while the stick is visible, since that would hide the press area in the middle
    // of a press.
    if (nowAlpha > 0) return;
    showState = !showState;
    ShowStateLooks();
    // Runs the nearest cell through again so that the action button is shown or hidden to suit it;
    // with no cell it is hidden.
    OnCheckNeareatTanSuoCell(nearestTanSuoCell.Get());
    Store::PlayerPrefs::SetInt(StateKey(), showState ? 1 : 0);
  }
}

}  // namespace Veyrun
