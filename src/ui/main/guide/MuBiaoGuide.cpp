/*
 * Walks a goal guide step by step. StartGuide resets nowStep and copies the rows of guideId, which
 * the subclasses first pick from the unlock, map or progress state. GoNext finds the row for
 * nowStep, turns its position into a UI object or hands a negative one to the map, and then
 * advances nowStep. staticMuBiaoJumpVo stays on the row just taken until the next lookup, and
 * CheckMainPanelClick relies on that.
 */
#include "ui/main/guide/MuBiaoGuide.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/SceneManagers.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/common/rewards/IGuideTargets.h"
#include "ui/main/MainPanel.h"
#include "ui/main/guide/IMuBiaoMapGuide.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"
#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {

MuBiaoGuide::MuBiaoGuide(int32_t guideId, int32_t param1, int32_t param2, int32_t param3)
    : guideId(guideId), param1(param1), param2(param2), param3(param3) {}

void MuBiaoGuide::LoadSteps() {
  VEYRUN_HOTFIX(&MuBiaoGuide::LoadSteps, this);
  voList.clear();
  // This points into voList, whose rows were just cleared, so it must not outlive them.
  staticMuBiaoJumpVo = nullptr;
  const StaticDataPool* store = StaticDataPool::instance;
  if (!store || !store->staticMuBiaoJumpPool) {
    Engine::Debug::LogError("MuBiaoGuide: no \"Config/MuBiaoJump\" table; guide " + std::to_string(guideId) +
                            " has no steps");
    return;
  }
  for (const StaticMuBiaoJumpVo* row : store->staticMuBiaoJumpPool->GetStaticDataVoList(guideId))
    if (row) voList.push_back(*row);
}

void MuBiaoGuide::StartGuide() {
  VEYRUN_HOTFIX(&MuBiaoGuide::StartGuide, this);
  nowStep = 0;
  LoadSteps();
}

const StaticMuBiaoJumpVo* MuBiaoGuide::GetNowJumoVo() {
  VEYRUN_HOTFIX(&MuBiaoGuide::GetNowJumoVo, this);
  // Matches the step number, not the index, so row order does not matter. A gap ends the guide:
  // with steps 0, 1 and 3, the lookup for 2 gives null.
  auto it = std::find_if(voList.begin(), voList.end(), [this](const StaticMuBiaoJumpVo& v) { return v.step == nowStep; });
  staticMuBiaoJumpVo = it == voList.end() ? nullptr : &*it;
  return staticMuBiaoJumpVo;
}

// True means a step was taken, not that there is a target: map steps and unresolved positions
// leave `ts` null.
bool MuBiaoGuide::GoNext(Engine::Ref<Engine::Transform>& ts) {
  VEYRUN_HOTFIX(&MuBiaoGuide::GoNext, this, ts);
  ts = {};
  const StaticMuBiaoJumpVo* row = GetNowJumoVo();
  if (!row) return false;
  TanSuoModel* tanSuo = ModelOf(&ModelSet::tanSuoModel);
  if (row->pos < 0) {
    if (mubiaoTracking && tanSuo) {
      tanSuo->mubiaoTracking = true;
      tanSuo->progressTracking = false;
    }
    CheckMapClick(row->pos);
  } else {
    if (mubiaoTracking && tanSuo) tanSuo->mubiaoTracking = false;
    ts = Engine::Ref<Engine::Transform>(GuideTargetsSeam::Get().GetMuBiaoTrasnform(row->pos, param1));
  }
  // Advances even when no target was found, so the next call takes the following step.
  ++nowStep;
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoAutoRetrackingTask);
  return true;
}

bool MuBiaoGuide::CheckMainPanelClick(Engine::Transform* nowClick) {
  VEYRUN_HOTFIX(&MuBiaoGuide::CheckMainPanelClick, this, nowClick);
  if (!staticMuBiaoJumpVo || !nowClick) return false;
  if (std::find(std::begin(kTabTargets), std::end(kTabTargets), staticMuBiaoJumpVo->pos) == std::end(kTabTargets))
    return false;
  MainSceneManager* manager = MainSceneManager::mainSceneInstance.Get();
  auto* panel = manager ? dynamic_cast<MainPanel*>(manager->mainPanel.Get()) : nullptr;
  SelectGroup* tabs = panel ? panel->selectGroup.Get() : nullptr;
  // nowPage indexes the tab buttons, so it is range-checked before use.
  if (!tabs || panel->nowPage < 0 || static_cast<size_t>(panel->nowPage) >= tabs->selects.size()) return false;
  SelectBtn* shown = tabs->selects[static_cast<size_t>(panel->nowPage)].Get();
  return shown && shown->transform() == nowClick;
}

void MuBiaoGuide::CheckMapClick(int32_t id) {
  VEYRUN_HOTFIX(&MuBiaoGuide::CheckMapClick, this, id);
  if (id != IMuBiaoMapGuide::kNearestResource && id != IMuBiaoMapGuide::kNearestEnemy) return;
  const TanSuoModel* tanSuo = ModelOf(&ModelSet::tanSuoModel);
  // With param1 0 the first test decides alone, so tracking needs no exploration model; otherwise
  // the model's current map must equal param1.
  if (param1 == 0 || (tanSuo && tanSuo->nowMapId == param1)) MuBiaoMapGuideSeam::Get().TrackNearest(id, param2, param3);
  // Map steps end the pointer guide, on the goal's map or not.
  MuBiaoGuidePanel::DestroyPanel();
}

void MBGWeiJieUp::StartGuide() {
  VEYRUN_HOTFIX(&MBGWeiJieUp::StartGuide, this);
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticSystemOpenVo* unlock =
      store && store->staticSystemOpenPool ? store->staticSystemOpenPool->GetStaticDataVoByPanel(kDungeonPanel) : nullptr;
  // A screen the unlock table does not hold counts as open, as everywhere else.
  guideId = !unlock || unlock->CheckOpen(false) ? kDungeonGuide : kRankGuide;
  MuBiaoGuide::StartGuide();
  // Called for its side effect: staticMuBiaoJumpVo is on the first row before any GoNext.
  GetNowJumoVo();
}

void MBGTanSuoCell::StartGuide() {
  VEYRUN_HOTFIX(&MBGTanSuoCell::StartGuide, this);
  const TanSuoModel* tanSuo = ModelOf(&ModelSet::tanSuoModel);
  const int32_t nowMap = tanSuo ? tanSuo->nowMapId : 0;
  // Without the exploration model nowMap is 0, which counts as another map. Guide 25 then becomes
  // 26 and 10 becomes 27; other ids stay as they are.
  if (param1 > 0 && nowMap != param1) {
    if (guideId == 25) guideId = 26;
    else if (guideId == 10) guideId = 27;
  }
  MuBiaoGuide::StartGuide();
  GetNowJumoVo();
}

void MBGTanSuoProgress::StartGuide() {
  VEYRUN_HOTFIX(&MBGTanSuoProgress::StartGuide, this);
  // Without a positive map id the guide given to the constructor stays and breakGuide keeps its
  // value. Otherwise the progress list is tested before the boxes, so a map offering both gets
  // guide 29 or 28.
  if (param1 > 0) {
    breakGuide = true;
    const TanSuoModel* tanSuo = ModelOf(&ModelSet::tanSuoModel);
    const bool onMap = tanSuo && tanSuo->nowMapId == param1;
    std::shared_ptr<TanSuoMapVo> map = tanSuo ? tanSuo->GetMapVo(param1) : nullptr;
    if (!map) {
      guideId = kBreakGuide;
    } else if (RedPointTool::TanSuoProgressList(*map)) {
      breakGuide = false;
      guideId = onMap ? 29 : 28;
    } else if (RedPointTool::TanSuoProgressBox(*map)) {
      breakGuide = false;
      guideId = onMap ? 31 : 30;
    } else {
      // Neither is on offer, so breakGuide stays true; it takes effect with 29, on the goal's map,
      // and not with 30.
      guideId = onMap ? 29 : 30;
    }
  }
  MuBiaoGuide::StartGuide();
  GetNowJumoVo();
}

bool MBGTanSuoProgress::GoNext(Engine::Ref<Engine::Transform>& ts) {
  VEYRUN_HOTFIX(&MBGTanSuoProgress::GoNext, this, ts);
  // Steps 2 to 4 are passed over and the base call takes 5. The panel reads the row before this
  // runs, so the delay it waits out is still that of step 2.
  if (guideId == kBreakGuide && nowStep == kBreakFrom && breakGuide) nowStep = kBreakTo;
  return MuBiaoGuide::GoNext(ts);
}

}  // namespace Veyrun
