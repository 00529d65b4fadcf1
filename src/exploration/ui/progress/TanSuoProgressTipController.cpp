/*
 * Announces goals whose progress has risen, one tip at a time. lastProgress holds the highest
 * progress seen per goal, and ShowView compares the current map with it on each server message and
 * queues the rises in nowShowList. CheckTip shows the front of the queue, removes it and schedules
 * itself while more remain. If the battle win panel is open when a chain would start, the queue
 * waits and OnPnClose starts it.
 */
#include "exploration/ui/progress/TanSuoProgressTipController.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "exploration/ui/progress/TanSuoProgressTipPanel.h"
#include "exploration/ui/progress/TanSuoProgressTool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/battle/result/BattleWinPanel.h"

namespace Veyrun {
namespace {

using C = TanSuoProgressTipController;

}  // namespace

Prefab::Node TanSuoProgressTipController::Describe() {
  VEYRUN_HOTFIX(&TanSuoProgressTipController::Describe);
  return Prefab::Node("tanSuoProgressTipController").Add(Prefab::Script<C>());
}

void TanSuoProgressTipController::Start() {
  VEYRUN_HOTFIX(&TanSuoProgressTipController::Start, this);
  Listen(true);
  const TanSuoModel* model = TanSuoProgressTool::Model();
  tanSuoMapVo = model ? model->nowMap : nullptr;
  Init();
}

void TanSuoProgressTipController::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoProgressTipController::OnDestroy, this);
  Listen(false);
  // A tip may still be scheduled at this point; the call is named by the same target and method
  // CheckTip uses to add it.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &C::CheckTip));
}

void TanSuoProgressTipController::Listen(bool on) {
  VEYRUN_HOTFIX(&TanSuoProgressTipController::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  const auto show = CallBackFunctionWithObject::Make(this, &C::ShowView);
  const auto closed = CallBackFunctionWithObject::Make(this, &C::OnPnClose);
  if (on) {
    events.AddListener(Opcodes::RESPONSE_WORLD, show);
    events.AddListener(Opcodes::RESPONSE_MAINTASK, show);
    events.AddListener(GameEventTypeDefine::PnClose, closed);
  } else {
    events.RemoveListener(Opcodes::RESPONSE_WORLD, show);
    events.RemoveListener(Opcodes::RESPONSE_MAINTASK, show);
    events.RemoveListener(GameEventTypeDefine::PnClose, closed);
  }
}

// Takes the present progress as the baseline, so what was reached before the controller started or
// the map changed isn't announced.
void TanSuoProgressTipController::Init() {
  VEYRUN_HOTFIX(&TanSuoProgressTipController::Init, this);
  if (!tanSuoMapVo) return;
  lastProgress.clear();
  for (const TanSuoProgressVo& vo : tanSuoMapVo->progressVoList)
    if (vo.staticTanSuoProgressVo) lastProgress[vo.staticTanSuoProgressVo->id] = vo.progress;
}

void TanSuoProgressTipController::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoProgressTipController::ShowView, this, obj);
  const TanSuoModel* model = TanSuoProgressTool::Model();
  // On a new map the baseline is taken from the state already in the model, so the comparison
  // below finds no rise for this message. Tips still queued stay in the queue.
  if (model && model->nowMap != tanSuoMapVo) {
    tanSuoMapVo = model->nowMap;
    Init();
  }
  if (!tanSuoMapVo) return;
  // A list that held goals already has a chain running (or waits for the battle result); an
  // empty one starts the chain, however many goals rose at once.
  const bool idle = nowShowList.empty();
  for (const TanSuoProgressVo& vo : tanSuoMapVo->progressVoList) {
    if (!vo.staticTanSuoProgressVo) continue;
    auto known = lastProgress.find(vo.staticTanSuoProgressVo->id);
    // Only a rise above the mark counts. A jump from 2 to 5 queues one tip, not three; a drop to 3
    // leaves the mark at 5, so a later 4 is silent too.
    if (known == lastProgress.end() || vo.progress <= known->second) continue;
    known->second = vo.progress;
    nowShowList.push_back(vo);
  }
  const UIManager* ui = UIManager::Instance();
  if (idle && !nowShowList.empty() && !(ui && ui->HadOpenPanel(PANEL_ID::BattleWinPanel))) CheckTip();
}

void TanSuoProgressTipController::CheckTip(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoProgressTipController::CheckTip, this, obj);
  UIManager* ui = UIManager::Instance();
  if (nowShowList.empty() || !ui) return;
  // The panel opens asynchronously and this controller may be destroyed first, so the callback
  // holds a tracked reference and tests it rather than using `this`.
  Engine::Ref<C> self(this);
  ui->CreateAsync(PANEL_ID::TanSuoProgressTipPanel, [self](Engine::GameObject* go) {
    C* controller = self.Get();
    if (!controller || controller->nowShowList.empty()) return;
    // Copied, because the queue entry is erased below while the goal is still needed.
    const TanSuoProgressVo goal = controller->nowShowList.front();
    auto* panel = go ? go->GetComponent<TanSuoProgressTipPanel>() : nullptr;
    if (panel)
      panel->Create(goal, controller->tanSuoMapVo);
    else  // dropped, so the tips behind it still come
      Engine::Debug::LogError("TanSuoProgressTipController: the progress tip did not open; goal " +
                              std::to_string(TanSuoProgressTool::IdOf(goal)) + " is not announced");
    // The goal just shown sets the delay before the next tip: showTime2 if it is complete,
    // showTime1 otherwise.
    const float wait = TanSuoProgressTool::IsComplete(goal) ? controller->showTime2 : controller->showTime1;
    controller->nowShowList.erase(controller->nowShowList.begin());
    // With three goals queued, the first two tips each schedule a successor and the third doesn't.
    // The queue is then empty, which lets ShowView start a new chain on the next rise.
    if (!controller->nowShowList.empty())
      if (TimeLine* timeLine = TimeLine::GetInstance())
        timeLine->AddTimeEvent(TimeLineCall::Make(controller, &C::CheckTip), wait, {}, controller->gameObject());
  });
}

void TanSuoProgressTipController::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoProgressTipController::OnPnClose, this, obj);
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  // Only the closing of the battle win panel matters here. If nothing was queued behind it,
  // CheckTip returns at once.
  if (ref && dynamic_cast<BattleWinPanel*>(ref->Get())) CheckTip();
}

}  // namespace Veyrun
