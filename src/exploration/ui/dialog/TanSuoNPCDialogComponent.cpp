#include "exploration/ui/dialog/TanSuoNPCDialogComponent.h"

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

void TanSuoNPCDialogComponent::Create(const StaticTanSuoArtResourceVo* art, const std::string& talk,
                                      std::function<void()> onFinish_, int32_t talkIndex, bool playWord) {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::Create, this, art, talk, onFinish_, talkIndex, playWord);
}

void TanSuoNPCDialogComponent::SetSpeed(bool on) { VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::SetSpeed, this, on); }

void TanSuoNPCDialogComponent::SetAuto(bool on) { VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::SetAuto, this, on); }

void TanSuoNPCDialogComponent::StopAuto() { VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::StopAuto, this); }

void TanSuoNPCDialogComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::BtnClick, this, btn);
}

void TanSuoNPCDialogComponent::OnAnimFinish() { VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::OnAnimFinish, this); }

void TanSuoNPCDialogComponent::OnAutoEnd(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::OnAutoEnd, this, obj);
}

void TanSuoNPCDialogComponent::InitCharactor() { VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::InitCharactor, this); }

}  // namespace Veyrun
