/*
 * Merges hero messages into a list sorted by power, shows newly obtained heroes one at a time, and
 * adds up the account's power. Update fills heros and, after the first message, newHeros.
 * CheckFirstGet starts the show; ShowNewHero opens one panel, and its close callback leads through
 * OnHeroGetClosed to the next hero until the queue is empty. The power totals read the front of
 * heros, so they depend on SortHeros having run.
 */
#include "models/hero/HeroModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "framework/ui/PanelId.h"
#include "models/KeyedMerge.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/collections/TuJianModel.h"
#include "models/hero/SkillMainModel.h"
#include "models/services/IHeroGetScreens.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

bool HeroModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&HeroModel::Update, this, json);
  constexpr const char* kWhere = "HeroModel.Update";
  if (!Models::IsMessage(json, kWhere, 1025)) return false;
  if (const Json* list = Models::FindArray(json, "heros", kWhere, 1025)) {
    KeyedMerge::MergeEach(
        heros, *list, [](const HeroVo& hero) { return hero.index; }, KeyedMerge::IdKey<int32_t>{"b"},
        [](HeroVo& hero, const Json& element, std::string* notes) { return hero.Update(element, notes); },
        {kWhere, 1025, "hero"},
        [this](std::shared_ptr<HeroVo>& hero) {
          // The first message after login only fills the list.
          if (init) newHeros.push_back(hero);
        });
  }

  // Must run before the sum below, which takes the first kTopHeroes entries as the strongest.
  SortHeros();
  totalZhanLi = 0;
  for (size_t i = 0; i < heros.size() && i < kTopHeroes; ++i) totalZhanLi += heros[i]->zhanli;
  init = true;
  std::string notes;
  // Read after the heroes are applied. A failed read is only noted, and the method still returns
  // true.
  JsonFields::ReadKey(json, "a", chongzhiTime, &notes);
  Models::LogKept(kWhere, 1025, notes);
  return true;
}

// The pointer is borrowed from the shared record; it must not be kept beyond the life of that
// record.
HeroVo* HeroModel::GetHeroVoByIndex(int32_t index) {
  VEYRUN_HOTFIX(&HeroModel::GetHeroVoByIndex, this, index);
  for (const std::shared_ptr<HeroVo>& hero : heros)
    if (hero->index == index) return hero.get();
  return nullptr;
}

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
    // Moved out before the erase, which destroys this slot or shifts later entries into it.
    std::shared_ptr<HeroVo> hero = std::move(*it);
    newHeros.erase(it);
    return hero;
  }
  return nullptr;
}

void HeroModel::CheckFirstGet() {
  VEYRUN_HOTFIX(&HeroModel::CheckFirstGet, this);
  // The flag stays set while a show runs, so repeated calls cannot open a second panel over the
  // first.
  if (newHeros.empty() || playingFirstGet) return;
  playingFirstGet = true;
  ShowNewHero();
}

void HeroModel::ShowNewHero() {
  VEYRUN_HOTFIX(&HeroModel::ShowNewHero, this);
  IHeroGetScreens& screens = ModelServices::HeroGetScreensSeam::Get();
  // Goes round again only when a hero had no table row; an opened panel ends the method, and its
  // close callback carries on.
  while (!newHeros.empty()) {
    // The recruitment screens show their own reveal.
    if (screens.IsPanelOpen(PANEL_ID::ZhaoMuPanel) || screens.IsPanelOpen(PANEL_ID::XianDingZhaoMuPanel)) {
      newHeros.clear();
      playingFirstGet = false;
      return;
    }
    // Taken off the queue before the panel opens, so OnHeroGetClosed sees only the heroes still
    // waiting.
    std::shared_ptr<HeroVo> hero = std::move(newHeros.front());
    newHeros.erase(newHeros.begin());
    std::shared_ptr<const StaticHeroVo> row = hero->HoldStaticHeroVo();
    if (!row) {
      Engine::Debug::LogError("HeroModel.ShowNewHero: hero " + std::to_string(hero->index) + " has template " +
                              std::to_string(hero->templateId) + ", not in the hero table; not shown");
      // No panel will close for a skipped hero. If it was the last one, the closing step runs here
      // to reset playingFirstGet and remove a reward scene.
      if (newHeros.empty()) OnHeroGetClosed();
      continue;
    }
    // The callbacks can run after the model is gone, so they go through this reference and test it
    // for null.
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
          // Remembered so that the end of the show destroys the scene; it may serve several heroes
          // before that.
          model->rewardSceneShown_ = true;
          ModelServices::HeroGetScreensSeam::Get().CreateRewardScene(row);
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
  if (rewardSceneShown_) {
    rewardSceneShown_ = false;
    ModelServices::HeroGetScreensSeam::Get().DestroyRewardScene();
  }
}

int32_t HeroModel::HeroSort(const HeroVo& hero0, const HeroVo& hero1) {
  VEYRUN_HOTFIX(&HeroModel::HeroSort, hero0, hero1);
  if (hero0.zhanli > hero1.zhanli) return -1;
  if (hero0.zhanli < hero1.zhanli) return 1;
  return 0;
}

void HeroModel::SortHeros() {
  VEYRUN_HOTFIX(&HeroModel::SortHeros, this);
  // The stable sort keeps heroes of equal power in their previous order, so they do not swap
  // places between messages.
  std::stable_sort(heros.begin(), heros.end(), [](const std::shared_ptr<HeroVo>& a, const std::shared_ptr<HeroVo>& b) {
    return HeroSort(*a, *b) < 0;
  });
}

int64_t HeroModel::GetTuJianZhanLi() {
  VEYRUN_HOTFIX(&HeroModel::GetTuJianZhanLi, this);
  // Sorted again because the records can change between messages. Callers that hold positions in
  // heros must expect them to move.
  SortHeros();
  DataPool* root = DataPool::instance;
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
    // Rank attributes are worked out per hero, the codex attributes are combined with them, and
    // only the result is turned into power.
    sum += HeroShuXingTool::GetZhanLi(
        HeroShuXingTool::CombinePercentAtts(HeroShuXingTool::GetWeiJieShuXing(*tpl, rankRow->atts), codexAtts));
  }
  return sum;
}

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
