/*
 * Carries one guide through its steps and records its start and finish, both in the local model
 * and towards the server. Starting loads the step rows and makes step 0 current; each advance
 * first finishes the guide if the step being left is the packet step, then looks up the next
 * number. A record either goes out as a packet of its own or is left on the guide seam for another
 * request.
 */
#include "tutorial/engine/TutorialGuideStep.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/packets/AccountPackets.h"
#include "models/ModelSet.h"
#include "models/role/OpenSystemModel.h"
#include "platform/engine/Debug.h"
#include "tables/systems/GuideTables.h"
#include "tutorial/engine/GuideRows.h"
#include "tutorial/engine/GuideStartConditions.h"

namespace Veyrun {

namespace {

bool Lists(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Without a game main the packet is dropped after an error log; nothing is queued for a later try.
void Send(BasePacket& pkt, int32_t guideId) {
  if (GameMain* main = GameMain::instance.Get())
    main->Send(pkt);
  else
    Engine::Debug::LogError("GuideCommonManager: no game main; the progress of guide " + std::to_string(guideId) +
                            " is not sent");
}

}  // namespace

void TutorialGuideStep::StartGuide() {
  VEYRUN_HOTFIX(&TutorialGuideStep::StartGuide, this);
  start = true;
  nowStep = 0;
  voList = GuideRows::StepsOf(staticGuideOpenVo->id);
  staticGuideStepVo = StepRow(nowStep);
  ArmConfirm();
}

void TutorialGuideStep::CheckStart() {
  VEYRUN_HOTFIX(&TutorialGuideStep::CheckStart, this);
  if (start) return;
  if (GuideStartConditions::Met(*staticGuideOpenVo)) StartGuide();
}

bool TutorialGuideStep::GoNext() {
  VEYRUN_HOTFIX(&TutorialGuideStep::GoNext, this);
  // This must run before the step number moves on, because IsPacketStep judges the current row.
  if (staticGuideStepVo && IsPacketStep()) FinishGuide();
  ++nowStep;
  staticGuideStepVo = StepRow(nowStep);
  // Steps are found by number, so a gap ends the guide: with rows 0, 1, 3 it ends after step 1.
  if (!staticGuideStepVo) return false;
  ArmConfirm();
  return true;
}

bool TutorialGuideStep::CheckListen() {
  VEYRUN_HOTFIX(&TutorialGuideStep::CheckListen, this);
  const StaticGuideOpenVo& vo = *staticGuideOpenVo;
  if (!vo.forceGuide) return false;
  OpenSystemModel* open = ModelOf(&ModelSet::openSystemModel);
  if (open && Lists(open->openIds, vo.id)) return true;
  // Noted locally before the server hears of it, so a second call returns true and does not record
  // the start again.
  if (open) open->openIds.push_back(vo.id);
  if (vo.injectStartPktId != 0) {
    GuideSeam::Get().injectStartVo = staticGuideOpenVo;
  } else {
    OpenSystemPacket pkt;
    pkt.id = vo.id;
    Send(pkt, vo.id);
  }
  return false;
}

void TutorialGuideStep::FinishGuide() {
  VEYRUN_HOTFIX(&TutorialGuideStep::FinishGuide, this);
  const StaticGuideOpenVo& vo = *staticGuideOpenVo;
  if (OpenSystemModel* open = ModelOf(&ModelSet::openSystemModel)) open->openBtns.push_back(vo.id);
  // ArmConfirm already put the row on the seam when the packet step became current, so a packet
  // here would report the finish twice.
  if (vo.injectConfirmPktId != 0) return;
  BtnTipsPacket pkt;
  pkt.id = vo.id;
  pkt.offlineSave = true;
  Send(pkt, vo.id);
}

bool TutorialGuideStep::CheckStartSpecial() const {
  VEYRUN_HOTFIX(&TutorialGuideStep::CheckStartSpecial, this);
  return GuideStartConditions::CheckStartSpecial(*staticGuideOpenVo);
}

// If two rows share a number, the first in table order wins.
std::shared_ptr<const StaticGuideStepVo> TutorialGuideStep::StepRow(int32_t step) const {
  VEYRUN_HOTFIX(&TutorialGuideStep::StepRow, this, step);
  for (const auto& row : voList)
    if (row && row->step == step) return row;
  return nullptr;
}

// For -1 the pointers themselves are compared, which works because the current row is taken from
// voList. With rows in the order 0, 2, 1 the packet step is therefore step 1.
bool TutorialGuideStep::IsPacketStep() const {
  VEYRUN_HOTFIX(&TutorialGuideStep::IsPacketStep, this);
  // -1: the last row in table order, whatever its number.
  if (staticGuideOpenVo->packetStep == -1) return !voList.empty() && voList.back() == staticGuideStepVo;
  return staticGuideStepVo && staticGuideStepVo->step == staticGuideOpenVo->packetStep;
}

// Call it after the current row is set, as it tests that row. Arming on entry lets a request sent
// during the step carry the finish.
void TutorialGuideStep::ArmConfirm() {
  VEYRUN_HOTFIX(&TutorialGuideStep::ArmConfirm, this);
  if (staticGuideStepVo && IsPacketStep() && staticGuideOpenVo->injectConfirmPktId != 0)
    GuideSeam::Get().injectConfirmVo = staticGuideOpenVo;
}

}  // namespace Veyrun
