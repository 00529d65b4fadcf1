/*
 * Drives a button that opens one achievement group and shows a red dot while at least one entry of
 * that group can be claimed. The entries are fetched once in Start and tested again at each
 * RESPONSE_CHENGJIU.
 */
#include "features/collections/titles/ChengJiuButton.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "features/collections/titles/ChengJiuPanel.h"
#include "features/collections/titles/TitleLists.h"
#include "models/collections/ChengJiuModel.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

void ChengJiuButton::Start() {
  VEYRUN_HOTFIX(&ChengJiuButton::Start, this);
  Engine::Ref<ChengJiuButton> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (ChengJiuButton* button = self.Get()) button->BtnClick(clicked);
  });
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHENGJIU,
                                        CallBackFunctionWithObject::Make(this, &ChengJiuButton::UpdateRedpoint));
  }
  // groupId has to be set before Start, as the dot's entries are looked up just here, while
  // BtnClick reads it at the tap. The list must be filled before the first UpdateRedpoint.
  voList = TitleLists::Group(groupId, "ChengJiuButton");
  UpdateRedpoint();
}

void ChengJiuButton::OnDestroy() {
  VEYRUN_HOTFIX(&ChengJiuButton::OnDestroy, this);
  // Without a completed registration in Start there is nothing to remove.
  if (!listening_) return;
  listening_ = false;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHENGJIU,
                                         CallBackFunctionWithObject::Make(this, &ChengJiuButton::UpdateRedpoint));
}

void ChengJiuButton::UpdateRedpoint(const Payload& unused) {
  VEYRUN_HOTFIX(&ChengJiuButton::UpdateRedpoint, this, unused);
  // Stays false for an empty group, which hides the dot; null entries are skipped.
  bool claimable = false;
  for (const auto& vo : voList)
    if (vo && ChengJiuState::Claimable(*vo)) {
      claimable = true;
      break;
    }
  ShowObject(redpoint, claimable);
}

void ChengJiuButton::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChengJiuButton::BtnClick, this, clicked);
  TitleLists::OpenChengJiu(groupId);
}

}  // namespace Veyrun
