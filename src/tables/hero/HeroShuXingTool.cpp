/*
 * Turns a hero's growth levels into one attribute list, and scores or compares such lists.
 * GetHeroShuXing looks up a row for each growth source, lets a method per source scale it, and
 * joins the pieces. The rank list is computed first because star entries and the final percent
 * pass both take base amounts from it. CombineAtts then merges duplicates, CombinePercentAtts
 * turns percent entries into flat amounts, and a second CombineAtts adds those to the flats.
 * Nothing is kept between calls except the flags that limit logging.
 */
#include "tables/hero/HeroShuXingTool.h"

#include <atomic>
#include <cmath>
#include <limits>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using Atts = HeroShuXingTool::Atts;

// Later entries with the same code are ignored, so a list with duplicates has to pass through
// CombineAtts first if their sum matters. The pointer refers into the list and is good only while
// that list is unchanged.
const AttributeVo* FirstOf(const Atts& list, int32_t code) {
  for (const AttributeVo& vo : list)
    if (vo.attLogic == code) return &vo;
  return nullptr;
}

// Each out-of-range case is reported once per process, so a bad table cannot flood the log.
void ReportOnce(std::atomic<bool>& reported, const char* what) {
  if (!reported.exchange(true)) Engine::Debug::LogError(std::string("HeroShuXingTool: ") + what);
}

// The multiplier rule of rank and artifact lists: trunc32(m × value), 0 without a multiplier.
Atts Multiplied(const Atts& multipliers, const Atts& atts) {
  // Every input entry yields one output entry in the same order, even when the result is 0. With a
  // multiplier of 1.5, an amount of 101 gives 151.5 and so 151.
  Atts out;
  out.reserve(atts.size());
  for (const AttributeVo& e : atts) {
    const AttributeVo* m = FirstOf(multipliers, e.attLogic);
    out.emplace_back(e.attLogic, m ? HeroShuXingTool::Trunc32(m->attValue * e.attValue) : 0.0);
  }
  return out;
}

// The base code of a percent code, 0 when it is none.
int32_t BaseOfPercent(int32_t percent) {
  switch (percent) {
    case 11: return 10;
    case 13: return 12;
    case 15: return 14;
    case 17: return 16;
    case 19: return 18;
    case 35: return 34;
    default: return 0;
  }
}

// Combat weights, written as the single-precision constants they are.
double Weight(int32_t code) {
  // Codes without a case, 16 and the percent codes among them, add nothing. The widened floats lie
  // slightly off their decimals: 1.92f is just below 1.92, so 100 points of code 39 make GetZhanLi
  // return 191, where a double 1.92 would give 192.
  switch (code) {
    case 10: return static_cast<double>(0.1f);
    case 12: return 1;
    case 14:
    case 18: return static_cast<double>(0.76f);
    case 20:
    case 22: return 198;
    case 21:
    case 38: return 39;
    case 23:
    case 24:
    case 25:
    case 26: return 1;
    case 27:
    case 28:
    case 29:
    case 30: return 132;
    case 39:
    case 40:
    case 41:
    case 42: return static_cast<double>(1.92f);
    case 43:
    case 44: return 5;
    default: return 0;
  }
}

bool IsShownDelta(int32_t code) {
  // This set differs from the weighted one: 16 is listed here without a weight, while 23 to 26,
  // 38, 43 and 44 have weights but are not listed.
  switch (code) {
    case 10:
    case 12:
    case 14:
    case 16:
    case 18:
    case 20:
    case 21:
    case 22:
    case 27:
    case 28:
    case 29:
    case 30:
    case 39:
    case 40:
    case 41:
    case 42: return true;
    default: return false;
  }
}

void Append(Atts& to, const Atts& from) { to.insert(to.end(), from.begin(), from.end()); }

}  // namespace

double HeroShuXingTool::Trunc32(double x) {
  VEYRUN_HOTFIX(&HeroShuXingTool::Trunc32, x);
  static std::atomic<bool> reported{false};
  // NaN fails both range comparisons below and would reach the cast, so it is tested first and
  // becomes 0.
  if (std::isnan(x)) {
    ReportOnce(reported, "an amount outside the 32-bit range was saturated");
    return 0;
  }
  if (x >= 2147483648.0) {
    ReportOnce(reported, "an amount outside the 32-bit range was saturated");
    return std::numeric_limits<int32_t>::max();
  }
  // The limits are asymmetric because truncation goes toward zero: -2147483648.9 still becomes
  // -2147483648, which fits. Converting a value that does not fit is undefined in C++, so both
  // checks must come before the cast.
  if (x <= -2147483649.0) {
    ReportOnce(reported, "an amount outside the 32-bit range was saturated");
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<double>(static_cast<int32_t>(x));
}

Atts HeroShuXingTool::GetWeiJieShuXing(const StaticHeroVo& staticHeroVo, const Atts& atts) {
  VEYRUN_HOTFIX(&HeroShuXingTool::GetWeiJieShuXing, staticHeroVo, atts);
  return Multiplied(staticHeroVo.weiJieUp, atts);
}

Atts HeroShuXingTool::GetShenQiShuXing(const StaticHeroVo& staticHeroVo, const Atts& atts) {
  VEYRUN_HOTFIX(&HeroShuXingTool::GetShenQiShuXing, staticHeroVo, atts);
  return Multiplied(staticHeroVo.shenQiUp, atts);
}

Atts HeroShuXingTool::GetShouHuXingShuXing(const StaticHeroShouHuXingVo& staticShouHuXingVo, int32_t level) {
  VEYRUN_HOTFIX(&HeroShuXingTool::GetShouHuXingShuXing, staticShouHuXingVo, level);
  Atts out;
  out.reserve(staticShouHuXingVo.atts.size());
  // The level growth is added before truncating, so fractions count: a base of 100.5 growing by 2
  // gives 106.5 at level 3, stored as 106.
  for (const AttributeVo& e : staticShouHuXingVo.atts)
    out.emplace_back(e.attLogic, Trunc32(e.attValue + e.addValue * level));
  return out;
}

Atts HeroShuXingTool::GetShouHuXingExtraShuXing(const StaticHeroShouHuXingVo& staticShouHuXingVo, int32_t level) {
  VEYRUN_HOTFIX(&HeroShuXingTool::GetShouHuXingExtraShuXing, staticShouHuXingVo, level);
  Atts out;
  // Thresholds accumulate: with bonuses at levels 5 and 10, level 10 grants both and level 9 only
  // the first. One code may therefore appear several times until CombineAtts merges it.
  for (const ExtraAttributeVo& x : staticShouHuXingVo.extraAtts)
    if (level >= x.level) out.emplace_back(x.attLogic, static_cast<double>(x.attValue));
  return out;
}

Atts HeroShuXingTool::GetXingJiShuXing(const StaticHeroVo& staticHeroVo, const Atts& atts, const Atts& weijieAtts) {
  VEYRUN_HOTFIX(&HeroShuXingTool::GetXingJiShuXing, staticHeroVo, atts, weijieAtts);
  Atts raw;
  for (const AttributeVo& e : atts) {
    // A star multiplier for the exact code wins, even for a percent code; only entries without one
    // go on to the percent rule.
    if (const AttributeVo* m = FirstOf(staticHeroVo.xingUp, e.attLogic)) {
      raw.emplace_back(e.attLogic, Trunc32(e.attValue * m->attValue));
      continue;
    }
    // Percent star entries raise the rank's flat amounts; magic attack and speed percents are dropped.
    int32_t base = 0;
    // Each listed percent code is one above its flat code, so 15 maps to 14. Codes 17 and 35 are
    // left out here, although BaseOfPercent knows them.
    if (e.attLogic == 11 || e.attLogic == 13 || e.attLogic == 15 || e.attLogic == 19) base = e.attLogic - 1;
    if (base == 0) continue;
    // The base is the hero's rank amount, already multiplied and truncated. A rank amount of 999
    // with a 15 percent entry gives 149.85, kept as 149; without a rank entry for the base code
    // the percent adds nothing.
    if (const AttributeVo* b = FirstOf(weijieAtts, base))
      raw.emplace_back(b->attLogic, Trunc32(b->attValue * e.attValue / 100));
  }
  Atts combined = CombineAtts(raw);
  // The parts are whole numbers already, so this pass matters when their sum has left the 32-bit
  // range and must be saturated.
  for (AttributeVo& vo : combined)
    if (vo.attLogic == 10 || vo.attLogic == 12 || vo.attLogic == 14 || vo.attLogic == 18)
      vo.attValue = Trunc32(vo.attValue);
  return combined;
}

Atts HeroShuXingTool::GetShenHuaShuXing(const StaticHeroVo& staticHeroVo, const Atts& atts) {
  VEYRUN_HOTFIX(&HeroShuXingTool::GetShenHuaShuXing, staticHeroVo, atts);
  Atts out;
  out.reserve(atts.size());
  for (const AttributeVo& e : atts) {
    // Unlike rank and artifact entries, an entry without a multiplier keeps its amount here, and
    // products are not truncated, so fractions can reach the final list.
    const AttributeVo* m = FirstOf(staticHeroVo.shenHuaUp, e.attLogic);
    out.emplace_back(e.attLogic, m ? m->attValue * e.attValue : e.attValue);
  }
  return out;
}

Atts HeroShuXingTool::GetEquipShuXing(const StaticEquipVo& staticEquipVo) {
  VEYRUN_HOTFIX(&HeroShuXingTool::GetEquipShuXing, staticEquipVo);
  Atts out;
  out.reserve(staticEquipVo.atts.size());
  for (const AttributeVo& e : staticEquipVo.atts) out.emplace_back(e.attLogic, e.attValue);
  return out;
}

Atts HeroShuXingTool::CombineAtts(const Atts& list) {
  VEYRUN_HOTFIX(&HeroShuXingTool::CombineAtts, list);
  Atts out;
  for (const AttributeVo& e : list) {
    // Codes keep the order of their first appearance. The pointer is used before the next entry
    // can grow the vector and move its elements.
    AttributeVo* found = nullptr;
    for (AttributeVo& r : out) {
      if (r.attLogic == e.attLogic) {
        found = &r;
        break;
      }
    }
    if (!found) found = &out.emplace_back(e.attLogic, 0.0);
    found->attValue += e.attValue;
  }
  return out;
}

Atts HeroShuXingTool::CombinePercentAtts(const Atts& originAtts, const Atts& addAtts) {
  VEYRUN_HOTFIX(&HeroShuXingTool::CombinePercentAtts, originAtts, addAtts);
  Atts work = addAtts;
  Atts out;
  for (const AttributeVo& o : originAtts) {
    // Walking backwards keeps the remaining indices valid after an erase. Erasing also means a
    // percent entry is spent on the first origin entry with its base code and is not applied
    // twice.
    for (size_t i = work.size(); i-- > 0;) {
      // BaseOfPercent answers 0 for a code that is no percent, so an origin code of 0 must be
      // excluded or it would match every such entry.
      if (BaseOfPercent(work[i].attLogic) != o.attLogic || o.attLogic == 0) continue;
      // Only the increase is emitted: an origin of 2000 with 25 percent adds 500, not 2500. The
      // caller's list must already hold the 2000.
      out.emplace_back(o.attLogic, Trunc32(o.attValue * (work[i].attValue / 100)));
      work.erase(work.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Flat entries, and percents whose base is not in originAtts, pass through unchanged.
  for (const AttributeVo& w : work) out.push_back(w);
  return out;
}

int64_t HeroShuXingTool::GetZhanLi(const Atts& atts) {
  VEYRUN_HOTFIX(&HeroShuXingTool::GetZhanLi, atts);
  static std::atomic<bool> reported{false};
  double sum = 0;
  for (const AttributeVo& vo : atts) sum += vo.attValue * Weight(vo.attLogic);
  if (std::isnan(sum)) {
    ReportOnce(reported, "a combat power outside the 64-bit range was saturated");
    return 0;
  }
  // 2^63 itself does not fit a signed 64-bit integer but -2^63 does, hence >= here and a strict <
  // below.
  if (sum >= 9223372036854775808.0) {
    ReportOnce(reported, "a combat power outside the 64-bit range was saturated");
    return std::numeric_limits<int64_t>::max();
  }
  if (sum < -9223372036854775808.0) {
    ReportOnce(reported, "a combat power outside the 64-bit range was saturated");
    return std::numeric_limits<int64_t>::min();
  }
  return static_cast<int64_t>(sum);
}

Atts HeroShuXingTool::GetDeltaAtts(const Atts& lastAtts, const Atts& nowAtts) {
  VEYRUN_HOTFIX(&HeroShuXingTool::GetDeltaAtts, lastAtts, nowAtts);
  Atts out;
  for (const AttributeVo& n : nowAtts) {
    if (!IsShownDelta(n.attLogic)) continue;
    const AttributeVo* l = FirstOf(lastAtts, n.attLogic);
    // A code new to the list is shown with its full amount, without the rounding applied to gains
    // below.
    if (!l) {
      out.emplace_back(n.attLogic, n.attValue);
      continue;
    }
    if (!(n.attValue > l->attValue)) continue;
    double d = n.attValue - l->attValue;
    // These three gains are cut, not rounded, to two decimals: 0.129 becomes 12.9, then 12, then
    // 0.12 in single precision.
    if (n.attLogic == 20 || n.attLogic == 21 || n.attLogic == 22)
      d = static_cast<double>(static_cast<float>(Trunc32(d * 100)) / 100.0f);
    out.emplace_back(n.attLogic, d);
  }
  return out;
}

Atts HeroShuXingTool::GetHeroShuXing(const StaticHeroVo* staticHeroVo, int32_t weijie, int32_t xing, int32_t shenqi,
                                     int32_t shenhua, int32_t shouhuxing, int32_t equipLevel1, int32_t equipLevel2,
                                     int32_t equipLevel3) {
  VEYRUN_HOTFIX(&HeroShuXingTool::GetHeroShuXing, staticHeroVo, weijie, xing, shenqi, shenhua, shouhuxing, equipLevel1,
                equipLevel2, equipLevel3);
  if (!staticHeroVo) {
    Engine::Debug::LogError("HeroShuXingTool.GetHeroShuXing: no hero template; no attributes");
    return {};
  }
  const StaticHeroVo& hero = *staticHeroVo;
  const StaticDataPool* store = StaticDataPool::instance;
  if (!store) return {};
  const auto* rank = store->staticHeroWeiJiePool ? store->staticHeroWeiJiePool->GetStaticDataVo(weijie) : nullptr;
  const auto* star = store->staticHeroShengXingPool ? store->staticHeroShengXingPool->GetStaticDataVo(xing) : nullptr;
  const auto* artifact =
      store->staticHeroShenQiUpPool ? store->staticHeroShenQiUpPool->GetStaticDataVo(shenqi) : nullptr;
  const auto* deification = store->staticShenHuaPool ? store->staticShenHuaPool->GetStaticDataVo(shenhua) : nullptr;
  const auto* guardian =
      store->staticHeroShouHuXingPool ? store->staticHeroShouHuXingPool->GetStaticDataVo(hero.shouHuXingId) : nullptr;
  const StaticEquipPool* equips = store->staticEquipPool.get();
  const StaticEquipVo* pieces[3] = {equips ? equips->GetStaticDataVo(hero.wuqiId, equipLevel1) : nullptr,
                                    equips ? equips->GetStaticDataVo(hero.yifuId, equipLevel2) : nullptr,
                                    equips ? equips->GetStaticDataVo(hero.shipinId, equipLevel3) : nullptr};

  // Kept apart from the joined list because the star step and the percent pass need the rank
  // amounts alone, not the running total.
  const Atts r = rank ? GetWeiJieShuXing(hero, rank->atts) : Atts();
  Atts all = r;
  if (guardian) {
    Append(all, GetShouHuXingShuXing(*guardian, shouhuxing));
    Append(all, GetShouHuXingExtraShuXing(*guardian, shouhuxing));
  }
  if (star) Append(all, GetXingJiShuXing(hero, star->atts, r));
  if (artifact) Append(all, GetShenQiShuXing(hero, artifact->atts));
  if (deification) Append(all, GetShenHuaShuXing(hero, deification->atts));
  for (const StaticEquipVo* piece : pieces)
    if (piece) Append(all, GetEquipShuXing(*piece));
  // Percents gathered from all sources raise only the rank amounts. The inner merge sums each
  // percent code before it is applied, so 10 and 15 percent truncate once as 25; the outer merge
  // adds the increases to the flats.
  return CombineAtts(CombinePercentAtts(r, CombineAtts(all)));
}

}  // namespace Veyrun
