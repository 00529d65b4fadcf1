/*
 * Keeps the hammer count and the look of the smithing button in step with the bag. Start registers
 * for the bag answer and draws once, each later answer redraws through OnPackage, and OnDestroy
 * unregisters. A tap only asks the UI manager for the screen.
 */
#include "exploration/ui/DaTieTanSuoButton.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/role/PackageModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

int32_t DaTieTanSuoButton::HammerCount() {
  VEYRUN_HOTFIX(&DaTieTanSuoButton::HammerCount);
  const PackageModel* bag = ModelOf(&ModelSet::packageModel);
  const PackageModel::Item hammers = bag ? bag->GetItemByTemplateId(kHammerItem) : nullptr;
  // A missing bag model and a missing record both read as 0, so the button still draws.
  return hammers ? hammers->num : 0;
}

void DaTieTanSuoButton::Start() {
  VEYRUN_HOTFIX(&DaTieTanSuoButton::Start, this);
  Listen(true);
  // Draws from the bag as it stands now, without waiting for the next answer.
  OnPackage();
  Engine::Ref<DaTieTanSuoButton> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (DaTieTanSuoButton* button = self.Get()) button->BtnClick(clicked);
  });
}

void DaTieTanSuoButton::OnDestroy() {
  VEYRUN_HOTFIX(&DaTieTanSuoButton::OnDestroy, this);
  Listen(false);
}

void DaTieTanSuoButton::Listen(bool on) {
  VEYRUN_HOTFIX(&DaTieTanSuoButton::Listen, this, on);
  // The flag makes a repeated call harmless, so the listener is never added twice or removed
  // without having been added.
  if (on == listening_) return;
  listening_ = on;
  auto listener = CallBackFunctionWithObject::Make(this, &DaTieTanSuoButton::OnPackage);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_PACKAGE, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_PACKAGE, listener);
}

void DaTieTanSuoButton::OnPackage(const Payload& unused) {
  VEYRUN_HOTFIX(&DaTieTanSuoButton::OnPackage, this, unused);
  const int32_t n = HammerCount();
  if (Ui::Label* label = txtTieChui.Get()) label->text = std::to_string(n);
  // The ranges leave no gap and no overlap, so exactly one look is chosen: 9 gives the first, 10
  // and 19 the second, 20 the third.
  ShowObject(objState1, n < 10);
  ShowObject(objState2, n >= 10 && n < 20);
  ShowObject(objState3, n >= 20);
}

void DaTieTanSuoButton::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&DaTieTanSuoButton::BtnClick, this, btn);
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::DaTiePanel);
}

}  // namespace Veyrun
