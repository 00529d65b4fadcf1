/*
 * Reads and writes the dialog switches directly in the player preferences and passes their state
 * on to the views. The keys are built anew at each call and no value is cached here, so a change
 * of account or server counts from the next read. ShowSwitch stores nothing: a caller that flips a
 * switch also has to save it through SetAuto or SetSpeed.
 */
#include "exploration/ui/dialog/TanSuoDialogSettings.h"

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "exploration/ui/dialog/TanSuoNPCDialogComponent.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun {

std::string TanSuoDialogSettings::AutoKey() {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::AutoKey);
  return GameMain::AccountServerKey() + kAutoSuffix;
}

std::string TanSuoDialogSettings::SpeedKey() {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::SpeedKey);
  return GameMain::AccountServerKey() + kSpeedSuffix;
}

bool TanSuoDialogSettings::Auto() {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::Auto);
  return Store::PlayerPrefs::GetInt(AutoKey(), 0) == 1;
}

bool TanSuoDialogSettings::Speed() {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::Speed);
  return Store::PlayerPrefs::GetInt(SpeedKey(), 0) == 1;
}

void TanSuoDialogSettings::SetAuto(bool on) {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::SetAuto, on);
  Store::PlayerPrefs::SetInt(AutoKey(), on ? 1 : 0);
}

void TanSuoDialogSettings::SetSpeed(bool on) {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::SetSpeed, on);
  Store::PlayerPrefs::SetInt(SpeedKey(), on ? 1 : 0);
}

// `apply` names the speech box method that receives the state, which lets one body serve both
// switches. The two look objects get opposite states, so one call corrects both whatever they
// showed before.
void TanSuoDialogSettings::ShowSwitch(bool on, Engine::GameObject* active, Engine::GameObject* inactive,
                                      TanSuoNPCDialogComponent* left, TanSuoNPCDialogComponent* right,
                                      void (TanSuoNPCDialogComponent::*apply)(bool)) {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::ShowSwitch, on, active, inactive, left, right, apply);
  if (active) active->SetActive(on);
  if (inactive) inactive->SetActive(!on);
  for (TanSuoNPCDialogComponent* box : {left, right})
    if (box) (box->*apply)(on);
}

bool TanSuoDialogSettings::LeftHand() {
  VEYRUN_HOTFIX(&TanSuoDialogSettings::LeftHand);
  const DataPool* pool = DataPool::instance;
  // A config of another type casts to null and is treated like one that is not loaded: left hand.
  const ConfigVo* config = pool ? dynamic_cast<const ConfigVo*>(pool->configVo.get()) : nullptr;
  return !config || config->leftHand;
}

}  // namespace Veyrun
