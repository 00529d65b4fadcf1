#pragma once
// The player's own heroes, merged by their unique index from response 1025 and kept sorted by
// combat power, strongest first; the queue of heroes obtained since login that wait for the
// hero-obtained show; and the account power built on them.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/hero/HeroVo.h"

namespace Veyrun {

class HeroModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // Star count and rank level a hero needs before its artifact opens.
  static constexpr int32_t shenQiOpenXing = 25;
  static constexpr int32_t shenQiOpenLevel = 46;
  // Role level from which the growth screens offer one-key max.
  static constexpr int32_t yijianMaxOpenLevel = 26;
  // Role level (and hero rank level) from which gems open.
  static constexpr int32_t baoShiOpenLevel = 26;
  // How many of the strongest heroes count towards the power totals.
  static constexpr size_t kTopHeroes = 21;

  int64_t totalZhanLi = 0;  // power of the strongest 21
  std::vector<std::shared_ptr<HeroVo>> heros;
  int32_t chongzhiTime = 0;  // hero resets used today
  bool init = false;         // the first 1025 has been applied
  std::vector<std::shared_ptr<HeroVo>> newHeros;
  bool playingFirstGet = false;

  // 1025: The owned heroes, merged by their unique index. A hero element that is malformed is
  // skipped with a log line; a message without "heros" or "a" is rejected.
  bool Update(const Json& json);
  HeroVo* GetHeroVoByIndex(int32_t index);
  // The strongest hero of that template.
  HeroVo* GetHeroVoByTemplateId(int32_t templateId);
  // Takes the first queued hero of that template out of the queue.
  std::shared_ptr<HeroVo> GetNewHeroVo(int32_t templateId);
  void CheckFirstGet();
  void ShowNewHero();
  // -1 when hero0 is stronger, 1 when weaker, 0 when equal.
  static int32_t HeroSort(const HeroVo& hero0, const HeroVo& hero1);
  // Power of the strongest 21 heroes' rank attributes with the codex attributes; re-sorts heros.
  int64_t GetTuJianZhanLi();
  // 21 × (exhibits + codex + main skills) + totalZhanLi.
  int64_t GetAllZhanLi();

 private:
  void SortHeros();
  void OnHeroGetClosed();

  // A reward scene of this show sequence exists.
  bool rewardSceneShown_ = false;
};

}  // namespace Veyrun
