/*
 * Decides whether a guide may start by looking its condition number up in a fixed table of tests.
 * Each test reads the player's models at the moment of the call and compares them with the
 * parameters of the open row. Nothing is cached or changed here, so the same row can fail now and
 * pass after the next server response. Except where a condition needs no model, a model that is
 * not there makes the test fail.
 */
#include "tutorial/engine/GuideStartConditions.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/HotFix.h"
#include "core/StaticGuideOpenVo.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/ChouJiangModel.h"
#include "models/events/DaTieModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/exploration/WuJinModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "tables/hero/HeroTables.h"
#include "tutorial/engine/GuideDefine.h"

namespace Veyrun {

namespace {

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Some owned hero passes `test`.
template <class Test>
bool AnyHero(Test test) {
  const HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  if (!heroes) return false;
  return std::any_of(heroes->heros.begin(), heroes->heros.end(),
                     [&](const std::shared_ptr<HeroVo>& hero) { return hero && test(*hero); });
}

// A hero without a table row counts as colour 0, so it passes only where the required colour is 0
// or lower.
int32_t ColorOf(const HeroVo& hero) {
  const StaticHeroVo* row = hero.staticHeroVo();
  return row ? row->color : 0;
}

// A parameter of 0 asks for no task and passes before the model is looked at, so it holds even
// without one.
bool TaskFinishedOrNone(const StaticGuideOpenVo& vo) {
  if (vo.openParam1 == 0) return true;
  const TanSuoModel* tanSuo = ModelOf(&ModelSet::tanSuoModel);
  return tanSuo && Contains(tanSuo->finishedTaskIds, vo.openParam1);
}

bool RoleLevel(const StaticGuideOpenVo& vo) {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role && role->level >= vo.openParam1;
}

// One hero must meet both bounds. With openParam1 = 20 and openParam2 = 4, a level 30 hero of
// colour 3 and a level 10 hero of colour 5 do not pass together.
bool HeroColorAndLevel(const StaticGuideOpenVo& vo) {
  return AnyHero([&](const HeroVo& h) { return ColorOf(h) >= vo.openParam2 && h.level >= vo.openParam1; });
}

bool HeroColorAndStars(const StaticGuideOpenVo& vo) {
  return AnyHero([&](const HeroVo& h) { return ColorOf(h) >= vo.openParam2 && h.xing >= vo.openParam1; });
}

// Here openParam2 is the star bound, whereas in the test above it is the colour and openParam1
// holds the stars.
bool HeroStarsAndLevel(const StaticGuideOpenVo& vo) {
  return AnyHero([&](const HeroVo& h) { return h.xing >= vo.openParam2 && h.level >= vo.openParam1; });
}

bool TowerLevel(const StaticGuideOpenVo& vo) {
  const WuJinModel* tower = ModelOf(&ModelSet::wujinModel);
  return tower && tower->nowLevel >= vo.openParam1;
}

// Searches the tasks the model holds now, not the list of finished ids, and a parameter of 0 has
// no special meaning here.
bool CurrentTaskFinished(const StaticGuideOpenVo& vo) {
  const TanSuoModel* tanSuo = ModelOf(&ModelSet::tanSuoModel);
  if (!tanSuo) return false;
  return std::any_of(tanSuo->tasks.begin(), tanSuo->tasks.end(), [&](const std::shared_ptr<TanSuoTaskVo>& task) {
    return task && task->id == vo.openParam1 && task->finish;
  });
}

bool Always(const StaticGuideOpenVo&) { return true; }

bool SmithingGames(const StaticGuideOpenVo& vo) {
  const DaTieModel* daTie = ModelOf(&ModelSet::daTieModel);
  return daTie && daTie->gameTime >= vo.openParam1;
}

struct Condition {
  int32_t openCondition;
  bool (*met)(const StaticGuideOpenVo&);
};

// The first entry with a matching number decides, so each number should appear once; the order is
// otherwise free.
constexpr Condition kConditions[] = {
    {1, &TaskFinishedOrNone},
    {2, &RoleLevel},
    {3, &HeroColorAndLevel},
    {4, &HeroColorAndStars},
    {5, &GuideStartConditions::CheckStartSpecial},
    {6, &HeroStarsAndLevel},
    {7, &TowerLevel},
    {8, &CurrentTaskFinished},
    {9, &Always},
    {10, &SmithingGames},
};

}  // namespace

bool GuideStartConditions::Met(const StaticGuideOpenVo& vo) {
  VEYRUN_HOTFIX(&GuideStartConditions::Met, vo);
  for (const Condition& c : kConditions)
    if (c.openCondition == vo.openCondition) return c.met(vo);
  return false;
}

bool GuideStartConditions::CheckStartSpecial(const StaticGuideOpenVo& vo) {
  VEYRUN_HOTFIX(&GuideStartConditions::CheckStartSpecial, vo);
  if (vo.id != GuideDefine::SpecialGuideId) return false;
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // Login day 2 still passes, day 3 does not.
  if (!role || role->loginDay > GuideDefine::SpecialMaxLoginDay) return false;
  const UIManager* ui = UIManager::Instance();
  // Without a UI manager no panel can be in the way, so the check goes on instead of failing.
  if (ui && (ui->HadOpenPanel(PANEL_ID::ZhaoMuPanel) || ui->GetAllTopPanel())) return false;
  const PackageModel* bag = ModelOf(&ModelSet::packageModel);
  const PackageModel::Item item = bag ? bag->GetItemByTemplateId(GuideDefine::SpecialItemTemplate) : nullptr;
  if (!item || item->num < GuideDefine::SpecialItemCount) return false;
  const ChouJiangModel* draws = ModelOf(&ModelSet::choujiangModel);
  // Only the first entry counts, and it must have an empty reward; an empty list or a null first
  // entry fails.
  return draws && !draws->choujiangVos.empty() && draws->choujiangVos.front() &&
         draws->choujiangVos.front()->reward.empty();
}

}  // namespace Veyrun
