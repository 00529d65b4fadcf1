/*
 * Answers what the per-mode hero cells ask about teams, the edited formation and the arena, and
 * raises their tips, questions and assist removals. The look-ups read the live models at each call
 * and keep nothing here. When a model is missing they give a neutral answer (0, false or -1), so a
 * cell then behaves as if the hero were in no team and nothing were locked.
 */
#include "ui/battle/formation/BuZhenModeCellSteps.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/BoundCallback.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/packets/CompetitivePackets.h"
#include "core/services/IUIManager.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanModel.h"
#include "models/formation/BuZhenModel.h"
#include "platform/engine/Debug.h"
#include "ui/battle/formation/BuZhenPanelSteps.h"

namespace Veyrun {
namespace {

bool Holds(const BuZhenVo& vo, int32_t heroIndex) {
  return std::any_of(vo.poses.begin(), vo.poses.end(),
                     [heroIndex](const BuZhenPosVo& pos) { return pos.heroIndex == heroIndex; });
}

}  // namespace

int32_t BuZhenModeCellSteps::StoredTeamOf(int32_t heroIndex, std::span<const int32_t> teams) {
  VEYRUN_HOTFIX(&BuZhenModeCellSteps::StoredTeamOf, heroIndex, teams);
  BuZhenModel* formations = BuZhenSteps::Formations();
  if (!formations) return 0;
  // Teams are searched in the order given and the first match wins, so a hero stored in both 700
  // and 701 is reported as 700.
  for (int32_t team : teams)
    if (std::shared_ptr<BuZhenVo> vo = formations->GetSavedBuZhenVo(team); vo && Holds(*vo, heroIndex)) return team;
  return 0;
}

int32_t BuZhenModeCellSteps::EditedIndex() {
  VEYRUN_HOTFIX(&BuZhenModeCellSteps::EditedIndex);
  BuZhenModel* formations = BuZhenSteps::Formations();
  return formations && formations->nowTempBuZhenVo ? formations->nowTempBuZhenVo->index : 0;
}

bool BuZhenModeCellSteps::InEditedFormation(int32_t heroIndex) {
  VEYRUN_HOTFIX(&BuZhenModeCellSteps::InEditedFormation, heroIndex);
  BuZhenModel* formations = BuZhenSteps::Formations();
  return formations && formations->nowTempBuZhenVo && Holds(*formations->nowTempBuZhenVo, heroIndex);
}

int32_t BuZhenModeCellSteps::AssistPlace(int32_t heroIndex) {
  VEYRUN_HOTFIX(&BuZhenModeCellSteps::AssistPlace, heroIndex);
  XueZhanModel* arena = ModelOf(&ModelSet::xueZhanModel);
  // Index 0 is refused because an unused assist slot can hold 0 and would match. With assists {0,
  // 5}, hero 5 gives place 1 and hero 0 gives -1.
  if (!arena || heroIndex == 0) return -1;
  const auto at = std::find(arena->zhuzhans.begin(), arena->zhuzhans.end(), heroIndex);
  return at == arena->zhuzhans.end() ? -1 : static_cast<int32_t>(at - arena->zhuzhans.begin());
}

bool BuZhenModeCellSteps::XueZhanLocked() {
  VEYRUN_HOTFIX(&BuZhenModeCellSteps::XueZhanLocked);
  XueZhanModel* arena = ModelOf(&ModelSet::xueZhanModel);
  return arena && arena->CheckLockBuZhen();
}

void BuZhenModeCellSteps::Tip(const std::string& text) {
  VEYRUN_HOTFIX(&BuZhenModeCellSteps::Tip, text);
  BuZhenSteps::Tip(text);
}

void BuZhenModeCellSteps::Ask(const std::string& desc, std::function<void()> onConfirm) {
  VEYRUN_HOTFIX(&BuZhenModeCellSteps::Ask, desc, onConfirm);
  // Copies of the OK callback share this one function object. An empty onConfirm makes OK do
  // nothing.
  auto confirm = std::make_shared<std::function<void()>>(std::move(onConfirm));
  ConfirmRequest request;
  request.desc = desc;
  request.exceptGuide = true;
  request.OK = CallBackFunctionWithObject::Named(nullptr, "BuZhenModeCell.Confirm", [confirm](const Payload&) {
    if (*confirm) (*confirm)();
  });
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

void BuZhenModeCellSteps::SendAssistRemoval(int32_t place, int32_t heroIndex) {
  VEYRUN_HOTFIX(&BuZhenModeCellSteps::SendAssistRemoval, place, heroIndex);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("BuZhenModeCell: no entry object; the assist removal of hero " +
                            std::to_string(heroIndex) + " is not sent");
    return;
  }
  XueZhanZhuZhanPacket packet;
  packet.operate = kZhuZhanRemove;
  // Places count from 0 here but from 1 in the packet, so place 0 is sent as 1.
  packet.pos = place + 1;
  packet.heroIndex = heroIndex;
  main->Send(packet);
}

}  // namespace Veyrun
