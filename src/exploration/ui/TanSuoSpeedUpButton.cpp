/*
 * Steps a stored speed factor with each tap and shows it on a label, while the list of finished
 * tasks decides whether the button is visible. The stored value leads: a tap writes it, ShowView
 * reads it back, and only then is the avatar told to check its speed.
 */
#include "exploration/ui/TanSuoSpeedUpButton.h"

#include <algorithm>
#include <string>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuoSpeedSetting.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

// Adding and removing both build the listener here, so they name the same button and method.
CallBackFunctionWithObject MainTaskListener(TanSuoSpeedUpButton* button) {
  return CallBackFunctionWithObject::Make(button, &TanSuoSpeedUpButton::OnMainTask);
}

}  // namespace

void TanSuoSpeedUpButton::Start() {
  VEYRUN_HOTFIX(&TanSuoSpeedUpButton::Start, this);
  Engine::Ref<TanSuoSpeedUpButton> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (TanSuoSpeedUpButton* button = self.Get()) button->BtnClick(clicked);
  });
  EventCenter::instance().AddListener(Opcodes::RESPONSE_MAINTASK, MainTaskListener(this));
  // The task message may have arrived before the listener was added, so the state is read once
  // directly.
  OnMainTask();
  ShowView();
}

void TanSuoSpeedUpButton::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoSpeedUpButton::OnDestroy, this);
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_MAINTASK, MainTaskListener(this));
}

void TanSuoSpeedUpButton::OnMainTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSpeedUpButton::OnMainTask, this, obj);
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  const bool finished = model && std::find(model->finishedTaskIds.begin(), model->finishedTaskIds.end(),
                                           kUnlockTaskId) != model->finishedTaskIds.end();
  // Hiding leaves the listener in place, as only OnDestroy removes it, so a later message can show
  // the button again. Without a model the task counts as unfinished.
  gameObject()->SetActive(finished);
}

void TanSuoSpeedUpButton::ShowView() {
  VEYRUN_HOTFIX(&TanSuoSpeedUpButton::ShowView, this);
  // The one reader: a stored value out of range shows (and walks) as its clamp.
  nowSpeed = TanSuoSpeedSetting::Read(maxSpeed);
  if (Ui::Label* label = txtSpeed.Get()) label->text = "x" + std::to_string(nowSpeed);
}

void TanSuoSpeedUpButton::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&TanSuoSpeedUpButton::BtnClick, this, button);
  if (!button || button != gameObject()) return;
  // Wraps round after the top factor: with `maxSpeed` 2 the taps give 2, 1, 2.
  nowSpeed = nowSpeed >= maxSpeed ? 1 : nowSpeed + 1;
  TanSuoSpeedSetting::Write(nowSpeed);
  ShowView();
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  auto* scene = scenes ? dynamic_cast<TanSuo3DScene*>(scenes->Get3DScene(Scenes::TanSuo3DScene)) : nullptr;
  // Outside the exploration scene there is no avatar to tell, and the stored factor stands.
  if (TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr) avatar->CheckNowSpeed();
}

}  // namespace Veyrun
