/*
 * Keeps the owned heroes merged by index and sorted by power, and queues newly gained ones for a
 * reveal. Update fills heros and, once an accepted message has set init, newHeros too.
 * CheckFirstGet starts the queue; ShowNewHero and OnHeroGetClosed then hand over to each other
 * until it is empty, with playingFirstGet marking the run. The power sums take the first
 * kTopHeroes of the list, so they need SortHeros to have run.
 */
#include "models/HeroModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "framework/ui/PanelId.h"
#include "models/ChenLiePinModel.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/SkillMainModel.h"
#include "models/TuJianModel.h"
#include "models/services/HeroGetScreens.h"
#include "platform/engine/Debug.h"
#include "tables/HeroShuXingTool.h"
#include "tables/HeroTables.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

namespace {

void LogUpdate(const std::string& text) { Engine::Debug::LogError("HeroModel.Update: response 1025: " + text); }

}  // namespace

bool HeroModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&HeroModel::Update, this, json);
  if (!JsonFields::IsObject(json)) {
    LogUpdate("not a JSON object");
    return false;
  }
  const Json* list = JsonFields::Find(json, "heros");
  if (!list || !list->is_array()) {
    LogUpdate(list ? "key \"heros\": not an array" : "key \"heros\" missing");
    return false;
  }
  // Checked before any hero is touched, though stored last, so a bad "a" leaves the model
  // unchanged.
  const Json* resets = JsonFields::Find(json, "a");
  std::string why;
  if (!resets || !JsonFields::Check(JsonKind::Int32, *resets, &why)) {
    LogUpdate(resets ? "key \"a\": " + why : "key \"a\" missing");
    return false;
  }

  for (size_t i = 0; i < list->size(); ++i) {
    const Json& element = (*list)[i];
    if (!JsonFields::IsObject(element)) {
      LogUpdate("hero element " + std::to_string(i) + " skipped: not a JSON object");
      continue;
    }
    const Json* key = JsonFields::Find(element, "b");
    if (!key || !JsonFields::Check(JsonKind::Int32, *key, &why)) {
      LogUpdate("hero element " + std::to_string(i) + " skipped: " + (key ? "key \"b\": " + why : "key \"b\" missing"));
      continue;
    }
    const int32_t index = key->get<int32_t>();
    // A held hero is updated in place and never queued as new. An index repeated within one
    // message updates the record its first element appended.
    if (HeroVo* held = GetHeroVoByIndex(index)) {
      if (!held->Update(element, &why))
        LogUpdate("hero element " + std::to_string(i) + " (index " + std::to_string(index) + ") skipped: " + why);
      continue;
    }
    auto hero = std::make_shared<HeroVo>();
    if (!hero->Update(element, &why)) {
      LogUpdate("hero element " + std::to_string(i) + " (index " + std::to_string(index) + ") skipped: " + why);
      continue;
    }
    // The list and the queue share one record, so later updates reach a hero still waiting to be
    // shown. The pointer is copied here because the next statement moves from it.
    heros.push_back(hero);
    // The first message after login only fills the list.
    if (init) newHeros.push_back(std::move(hero));
  }

  // Updates may have changed zhanli, so the order is restored before the strongest heroes are
  // summed.
  SortHeros();
  totalZhanLi = 0;
  // A list shorter than kTopHeroes is summed whole; an empty one gives 0.
  for (size_t i = 0; i < heros.size() && i < kTopHeroes; ++i) totalZhanLi += heros[i]->zhanli;
  init = true;
  chongzhiTime = resets->get<int32_t>();
  return true;
}

// The pointer is borrowed from heros. Sorting moves the shared pointers, not the heroes, so it
// stays valid while the hero is held.
HeroVo* HeroModel::GetHeroVoByIndex(int32_t index) {
  VEYRUN_HOTFIX(&HeroModel::GetHeroVoByIndex, this, index);
  for (const std::shared_ptr<HeroVo>& hero : heros)
    if (hero->index == index) return hero.get();
  return nullptr;
}

// If several heroes share the template, the first in list order is returned, which right after
// SortHeros is the strongest.
HeroVo* HeroModel::GetHeroVoByTemplateId(int32_t templateId) {
  VEYRUN_HOTFIX(&HeroModel::GetHeroVoByTemplateId, this, templateId);
  for (const std::shared_ptr<HeroVo>& hero : heros)
    if (hero->templateId == templateId) return hero.get();
  return nullptr;
}

std::shared_ptr<HeroVo> HeroModel::GetNewHeroVo(int32_t templateId) {
  VEYRUN_HOTFIX(&HeroModel::GetNewHeroVo, this, templateId);
  for (auto it = newHeros.begin(); it != newHeros.end(); ++it) {
    if ((*it)->templateId != templateId) continue;
    // Moved out before the erase destroys its slot. Once off the queue, the hero is no longer
    // revealed by ShowNewHero.
    std::shared_ptr<HeroVo> hero = std::move(*it);
    newHeros.erase(it);
    return hero;
  }
  return nullptr;
}

void HeroModel::CheckFirstGet() {
  VEYRUN_HOTFIX(&HeroModel::CheckFirstGet, this);
  // A run in progress also picks up heroes queued meanwhile, since each close looks at the queue
  // again; a second start would open another panel over it.
  if (newHeros.empty() || playingFirstGet) return;
  playingFirstGet = true;
  ShowNewHero();
}

void HeroModel::ShowNewHero() {
  VEYRUN_HOTFIX(&HeroModel::ShowNewHero, this);
  IHeroGetScreens& screens = ModelServices::HeroGetScreens::Get();
  // Repeats only to pass heroes without a table row. Opening a panel ends the call, and the next
  // hero waits for the close callback.
  while (!newHeros.empty()) {
    // The recruitment screens show their own reveal.
    if (screens.IsPanelOpen(PANEL_ID::ZhaoMuPanel) || screens.IsPanelOpen(PANEL_ID::XianDingZhaoMuPanel)) {
      newHeros.clear();
      playingFirstGet = false;
      return;
    }
    // Taken off before the panel opens, so the close callback finds only the heroes still to come.
    std::shared_ptr<HeroVo> hero = std::move(newHeros.front());
    newHeros.erase(newHeros.begin());
    std::shared_ptr<const StaticHeroVo> row = hero->HoldStaticHeroVo();
    if (!row) {
      Engine::Debug::LogError("HeroModel.ShowNewHero: hero " + std::to_string(hero->index) + " has template " +
                              std::to_string(hero->templateId) + ", not in the hero table; not shown");
      // No panel opened for this hero, so no close callback will come. Without this call
      // playingFirstGet would stay true and CheckFirstGet would start nothing more.
      if (newHeros.empty()) OnHeroGetClosed();
      continue;
    }
    // The callbacks may run after the model is gone, so they test this reference instead of
    // capturing the bare pointer.
    Engine::Ref<HeroModel> self(this);
    screens.OpenHeroGetPanel(
        row,
        [self] {
          if (HeroModel* model = self.Get()) model->OnHeroGetClosed();
        },
        true, false,
        [self, row] {
          HeroModel* model = self.Get();
          if (!model) return;
          model->rewardSceneShown_ = true;
          ModelServices::HeroGetScreens::Get().CreateRewardScene(row);
        });
    return;
  }
}

void HeroModel::OnHeroGetClosed() {
  VEYRUN_HOTFIX(&HeroModel::OnHeroGetClosed, this);
  if (!newHeros.empty()) {
    ShowNewHero();
    return;
  }
  playingFirstGet = false;
  // The reward scene stays up between reveals and is destroyed once, when the queue has run empty.
  if (rewardSceneShown_) {
    rewardSceneShown_ = false;
    ModelServices::HeroGetScreens::Get().DestroyRewardScene();
  }
}

// A negative result puts hero0 first, so higher power leads: 500 against 300 gives -1.
int32_t HeroModel::HeroSort(const HeroVo& hero0, const HeroVo& hero1) {
  VEYRUN_HOTFIX(&HeroModel::HeroSort, hero0, hero1);
  if (hero0.zhanli > hero1.zhanli) return -1;
  if (hero0.zhanli < hero1.zhanli) return 1;
  return 0;
}

void HeroModel::SortHeros() {
  VEYRUN_HOTFIX(&HeroModel::SortHeros, this);
  // Stable, so heroes of equal power keep their relative order through repeated sorts.
  std::stable_sort(heros.begin(), heros.end(), [](const std::shared_ptr<HeroVo>& a, const std::shared_ptr<HeroVo>& b) {
    return HeroSort(*a, *b) < 0;
  });
}

int64_t HeroModel::GetTuJianZhanLi() {
  VEYRUN_HOTFIX(&HeroModel::GetTuJianZhanLi, this);
  SortHeros();
  DataPool* root = DataPool::instance;
  // Without a codex model the bonus list is empty and the heroes still count; without the rank
  // table below, the result is 0.
  const std::vector<AttributeVo> codexAtts = root && root->models && root->models->tuJianModel
                                                 ? root->models->tuJianModel->GetAllAtts()
                                                 : std::vector<AttributeVo>();
  StaticDataPool* store = StaticDataPool::instance;
  const StaticHeroWeiJiePool* ranks = store ? store->staticHeroWeiJiePool.get() : nullptr;
  if (!ranks) return 0;
  int64_t sum = 0;
  for (size_t i = 0; i < heros.size() && i < kTopHeroes; ++i) {
    const HeroVo& hero = *heros[i];
    const StaticHeroWeiJieVo* rankRow = ranks->GetStaticDataVo(hero.level);
    const StaticHeroVo* tpl = hero.staticHeroVo();
    // A hero without its rank row or template adds nothing.
    if (!rankRow || !tpl) continue;
    // The codex bonuses are combined with each hero's own attributes before the power is taken, so
    // they count once per hero.
    sum += HeroShuXingTool::GetZhanLi(
        HeroShuXingTool::CombinePercentAtts(HeroShuXingTool::GetWeiJieShuXing(*tpl, rankRow->atts), codexAtts));
  }
  return sum;
}

// Models that are missing count as 0, and totalZhanLi dates from the last Update. With kTopHeroes
// at 21, exhibits 10, codex 100, skills 5 and a total of 1000, the result is 21 * 115 + 1000 =
// 3415.
int64_t HeroModel::GetAllZhanLi() {
  VEYRUN_HOTFIX(&HeroModel::GetAllZhanLi, this);
  DataPool* root = DataPool::instance;
  const int64_t mainSkills =
      root && root->models && root->models->skillMainModel ? root->models->skillMainModel->GetZhanLi() : 0;
  const int64_t exhibits =
      root && root->models && root->models->chenLiePinModel ? root->models->chenLiePinModel->GetZhanLi() : 0;
  // The factor applies to the codex power too, although that already sums over 21 heroes.
  return static_cast<int64_t>(kTopHeroes) * (exhibits + GetTuJianZhanLi() + mainSkills) + totalZhanLi;
}

const std::vector<ResponseTable::Row> HeroModel::responseRows{
    {1025, {MSG(heroModel, HeroModel, Update)}},  // RESPONSE_ROLE_HERO_INFO
};

}  // namespace Veyrun
