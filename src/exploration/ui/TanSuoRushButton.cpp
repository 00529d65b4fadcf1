/*
 * Runs a rush button for two kinds of scene: a tap spends energy and makes the scene's main avatar
 * dash, while a frame listener refills the energy and draws the gauge. An Init overload has to
 * hand over a scene first; until then a tap with enough energy does nothing. BtnClick checks the
 * energy and picks the scene, then RushOrTip checks the avatar, takes the cost and starts the
 * dash. Taps and refill share nowEnergy.
 */
#include "exploration/ui/TanSuoRushButton.h"

#include <algorithm>
#include <string>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun {
namespace {

// Start and OnDestroy both build the callback here, so the removal names the same object and
// method as the registration. FrameListener does the same for the frame step.
CallBackFunctionWithObject LeftHandListener(TanSuoRushButton* button) {
  return CallBackFunctionWithObject::Make(button, &TanSuoRushButton::OnChangeLeftHand);
}

FrameAction FrameListener(TanSuoRushButton* button) { return FrameAction::Make(button, &TanSuoRushButton::OnFrame); }

void Tip(const char* text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

bool Rushing(const TanSuo3DNPCCell& avatar) { return avatar.rushing; }
bool Rushing(const NormalMapCell& avatar) { return avatar.IsRushing(); }

// The avatar's rush state and dash, whichever kind of scene holds it.
template <class Avatar>
void RushOrTip(TanSuoRushButton& button, Avatar* avatar, const char* sceneKind) {
  if (!avatar) {
    Engine::Debug::LogWarning(std::string("TanSuoRushButton: the ") + sceneKind + " scene has no avatar; no rush");
    return;
  }
  if (Rushing(*avatar)) {
    Tip(TanSuoRushButton::kRushingTip);
    return;
  }
  // Taken only after both checks above, so a tap with no avatar or during a running rush costs
  // nothing. BtnClick has already made sure the cost is covered: with 50 left and a cost of 30, 20
  // remain, and the result does not drop below zero.
  button.nowEnergy -= button.rushEnergy;
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayYinXiao(TanSuoRushButton::kRushSound, TanSuoRushButton::kRushSoundChannel);
  avatar->Rush();
}

}  // namespace

void TanSuoRushButton::Start() {
  VEYRUN_HOTFIX(&TanSuoRushButton::Start, this);
  Engine::Ref<TanSuoRushButton> self(this);
  BindClick(btnRush.Get(), [self](Engine::GameObject* clicked) {
    if (TanSuoRushButton* button = self.Get()) button->BtnClick(clicked);
  });
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->AddListener(gameObject(), FrameListener(this));
  EventCenter::instance().AddListener(GameEventTypeDefine::ChangeLeftHand, LeftHandListener(this));
  // Places the button at once, without waiting for a first ChangeLeftHand event.
  OnChangeLeftHand();
}

void TanSuoRushButton::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoRushButton::OnDestroy, this);
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->RemoveListener(gameObject(), FrameListener(this));
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ChangeLeftHand, LeftHandListener(this));
}

void TanSuoRushButton::Init(TanSuo3DScene* scene) {
  VEYRUN_HOTFIX_AS(static_cast<void (TanSuoRushButton::*)(TanSuo3DScene*)>(&TanSuoRushButton::Init),
                   "TanSuoRushButton.Init", this, scene);
  tanSuo3DScene = scene;
}

// Setting this scene leaves the exploration scene as it was. While both are set, BtnClick takes
// the exploration scene.
void TanSuoRushButton::Init(NormalMapScene* scene) {
  VEYRUN_HOTFIX_AS(static_cast<void (TanSuoRushButton::*)(NormalMapScene*)>(&TanSuoRushButton::Init),
                   "TanSuoRushButton.Init", this, scene);
  normal3DScene = scene;
}

void TanSuoRushButton::OnChangeLeftHand(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoRushButton::OnChangeLeftHand, this, obj);
  const DataPool* pool = DataPool::instance;
  const ConfigVo* config = pool ? dynamic_cast<const ConfigVo*>(pool->configVo.get()) : nullptr;
  // Left, as the setting starts, when nothing is loaded.
  const bool left = !config || config->leftHand;
  const Engine::GameObject* marker = left ? trasnLeft.Get() : trasnRight.Get();
  // The button, not this object: markers under this object would otherwise move with it.
  if (Engine::GameObject* button = btnRush.Get(); button && marker)
    button->transform()->SetPosition(marker->transform()->position());
}

// Recovery is a rate per second, scaled by the fixed step. With a full value of 100, a rate of 10
// and a step of 0.02, each call adds 0.2, and 99.9 becomes 100 rather than 100.1. The else branch
// also pulls a value above full back down.
void TanSuoRushButton::OnFrame() {
  VEYRUN_HOTFIX(&TanSuoRushButton::OnFrame, this);
  // Capped as it rises, so the gauge never shows more than full for a step.
  if (nowEnergy < fullEnergy)
    nowEnergy = std::min(fullEnergy, nowEnergy + recoverEnergy * Engine::Time::fixedDeltaTime());
  else
    nowEnergy = fullEnergy;
  // A full value of zero or less draws an empty gauge instead of dividing by it.
  if (Ui::Sprite* gauge = imgEnergy.Get()) gauge->fillAmount = fullEnergy > 0 ? nowEnergy / fullEnergy : 0;
}

void TanSuoRushButton::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&TanSuoRushButton::BtnClick, this, button);
  if (!button || button != btnRush.Get()) return;
  // Energy equal to the cost is enough. This check comes before the scene is looked up, so the tip
  // also shows when no scene is set.
  if (nowEnergy < rushEnergy) {
    Tip(kNoEnergyTip);
    return;
  }
  // One rush per tap: the button serves one scene at a time.
  if (TanSuo3DScene* scene = tanSuo3DScene.Get()) {
    RushOrTip(*this, scene->mainCharactor.Get(), "exploration");
  } else if (NormalMapScene* normal = normal3DScene.Get()) {
    // A main cell that does not walk counts as no avatar.
    NormalMapCell* avatar = normal->mainCharactor.Get();
    RushOrTip(*this, avatar && avatar->IsWalker() ? avatar : nullptr, "walkable map");
  }
}

}  // namespace Veyrun
