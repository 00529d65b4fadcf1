/*
 * Fills an attribute sheet from a hero's attribute list, its template and the skill row of its
 * normal attack. Create stores what it is given and calls ShowView, which writes all labels in one
 * pass. Missing data limits the damage to what depends on it: no hero leaves the whole sheet as it
 * was, no template or skill row only the labels drawn from it. Describe can add four extra rows,
 * and ShowView finds out from a label whether they exist.
 */
#include "ui/hero/rank/HeroShuXingListComponent.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "framework/prefab/Prefab.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

// Keys matched against attLogic. A code that the list lacks reads as 0, so a mistyped one would
// show 0 without an error.
constexpr int32_t kShengMing = 10, kGongJi = 12, kWuFang = 14, kFaFang = 18;
constexpr int32_t kBaoJi = 20, kBaoShang = 21, kKangBao = 22, kInitNuQi = 31, kBaoShangDiKang = 38;
constexpr int32_t kWuLiJianRen = 39, kWuLiPoRen = 40, kMoFaJianRen = 41, kMoFaPoRen = 42, kAtkSpeedUp = 49;

// The first entry of a code counts; a missing code is 0.
double ValueOf(const std::vector<AttributeVo>& atts, int32_t code) {
  for (const AttributeVo& att : atts)
    if (att.attLogic == code) return att.attValue;
  return 0;
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// Cut toward zero; a value outside the 64-bit range is clamped, not-a-number shows 0.
std::string WholeText(double value) {
  // Has to come before the cast, which is undefined for not-a-number; the comparisons below would
  // let it through.
  if (std::isnan(value)) return "0";
  constexpr double kLimit = 9223372036854775807.0;
  // The limit rounds to 2^63 as a double, which no longer fits an int64_t, so equality must be
  // clamped too.
  if (value >= kLimit) return std::to_string(std::numeric_limits<int64_t>::max());
  if (value <= -kLimit) return std::to_string(std::numeric_limits<int64_t>::min());
  return std::to_string(static_cast<int64_t>(value));
}

// Narrowed to single precision, then written as the runtime writes a single.
std::string SingleText(double value) { return NumberFormat::Single(static_cast<float>(value)); }

Prefab::Node Row(const char* name, float y, Engine::Ref<Ui::Label> HeroShuXingListComponent::* field) {
  using namespace Prefab;
  return Node(name).At(40, y).Add(Label().Size(200, 30).Pivot(Ui::Pivot::Left), field);
}

}  // namespace

Prefab::Node HeroShuXingListComponent::Describe(bool toughness) {
  VEYRUN_HOTFIX(&HeroShuXingListComponent::Describe, toughness);
  using namespace Prefab;
  using C = HeroShuXingListComponent;
  std::vector<Node> rows;
  float y = 240;
  // Each call places one row and moves down by 34: the first sits at 240, the second at 206, the
  // thirteenth at -168. The order of the calls is therefore the order on screen.
  const auto add = [&](const char* name, Engine::Ref<Ui::Label> C::* field) {
    rows.push_back(Row(name, y, field));
    y -= 34;
  };
  add("txtShengMing", &C::txtShengMing);
  add("txtGongJi", &C::txtGongJi);
  add("txtWuFang", &C::txtWuFang);
  add("txtFaFang", &C::txtFaFang);
  add("txtBaoJi", &C::txtBaoJi);
  add("txtKangBao", &C::txtKangBao);
  add("txtBaoShang", &C::txtBaoShang);
  add("txtBaoShangDiKang", &C::txtBaoShangDiKang);
  add("txtGongJiJuLi", &C::txtGongJiJuLi);
  add("txtGongJiSuDu", &C::txtGongJiSuDu);
  add("txtChuShiNuQi", &C::txtChuShiNuQi);
  add("txtXianShouSuDu", &C::txtXianShouSuDu);
  add("txtYiDongSuDu", &C::txtYiDongSuDu);
  // Without these rows their labels stay unbound, which ShowView uses as its sign to leave them
  // out.
  if (toughness) {
    add("txtWuLiPoRen", &C::txtWuLiPoRen);
    add("txtWuLiJianRen", &C::txtWuLiJianRen);
    add("txtMoFaPoRen", &C::txtMoFaPoRen);
    add("txtMoFaJianRen", &C::txtMoFaJianRen);
  }
  return Node("HeroShuXingListComponent").Add(Widget().Size(500, 600)).Add(Script<C>()).Children(std::move(rows));
}

// The template is passed separately from the hero and may be null; ShowView then logs it and skips
// what needs it.
void HeroShuXingListComponent::Create(const HeroVo* hero, const StaticHeroVo* staticHero, int32_t type) {
  VEYRUN_HOTFIX(&HeroShuXingListComponent::Create, this, hero, staticHero, type);
  heroVo = hero;
  staticHeroVo = staticHero;
  battleType = type;
  ShowView(nullptr);
}

void HeroShuXingListComponent::ShowView(const void* unused) {
  VEYRUN_HOTFIX(&HeroShuXingListComponent::ShowView, this, unused);
  if (!heroVo) {
    Engine::Debug::LogError("HeroShuXingListComponent: no hero; the sheet stays as it was");
    return;
  }
  const std::vector<AttributeVo>& atts = heroVo->atts;
  // Scales only the four main attributes, before the fraction is cut: a value of 101 with a factor
  // of 1.5 gives 151.5 and shows 151. The percentages below are not scaled.
  const double m = static_cast<double>(ChenLiePinAttTool::GetBattleAttUpPercent(battleType));
  SetText(txtShengMing, WholeText(ValueOf(atts, kShengMing) * m));
  SetText(txtGongJi, WholeText(ValueOf(atts, kGongJi) * m));
  SetText(txtWuFang, WholeText(ValueOf(atts, kWuFang) * m));
  SetText(txtFaFang, WholeText(ValueOf(atts, kFaFang) * m));
  // The stored number is already a percentage, so 12.5 is shown as 12.5%.
  SetText(txtBaoJi, SingleText(ValueOf(atts, kBaoJi)) + "%");
  SetText(txtKangBao, SingleText(ValueOf(atts, kKangBao)) + "%");
  SetText(txtBaoShang, SingleText(ValueOf(atts, kBaoShang)) + "%");
  SetText(txtBaoShangDiKang, SingleText(ValueOf(atts, kBaoShangDiKang)) + "%");

  if (!staticHeroVo) {
    Engine::Debug::LogError("HeroShuXingListComponent: hero " + std::to_string(heroVo->index) +
                            " has no template; range, interval, rage and speed stay as they were");
  } else {
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticSkillVo* puGong = tables && tables->staticSkillPool
                                      ? tables->staticSkillPool->GetStaticDataVo(staticHeroVo->skillIdPuGong, 1)
                                      : nullptr;
    if (!puGong) {
      Engine::Debug::LogError("HeroShuXingListComponent: no level-1 row of normal attack " +
                              std::to_string(staticHeroVo->skillIdPuGong) + "; range and interval stay as they were");
    } else {
      SetText(txtGongJiJuLi, std::to_string(puGong->skilDis));
      // Widened before adding, so the sum cannot overflow an integer type.
      const double frames = static_cast<double>(puGong->qianYaoTime) + static_cast<double>(puGong->houYaoFrame);
      const double speed = ValueOf(atts, kAtkSpeedUp);
      // The base divisor of 30 grows by the attack speed in percent: a speed of 50 gives 50 * 3 /
      // 10 + 30 = 45.
      double divisor = speed * 3 / 10 + 30;
      // Written as a negated comparison so that not-a-number is caught as well.
      if (!(divisor > 0)) {
        // -100 or less would divide by zero or turn the interval negative.
        Engine::Debug::LogError("HeroShuXingListComponent: attack speed " + NumberFormat::General(speed) +
                                " out of range; the interval is shown at base speed");
        divisor = 30;
      }
      // Rounds down to two decimals: 60 frames at a divisor of 45 give 6000 / 45 = 133.33, floored
      // to 133 and shown as 1.33.
      SetText(txtGongJiSuDu, NumberFormat::General(std::floor(frames * 100 / divisor) / 100));
    }
    // The hero's own bonus is added to the starting value from the template.
    SetText(txtChuShiNuQi, NumberFormat::General(ValueOf(atts, kInitNuQi) + staticHeroVo->nuqi));
    SetText(txtXianShouSuDu, std::to_string(staticHeroVo->sudu));
  }
  // A fixed text, so it stands outside the template branch and is written even when the template
  // is missing.
  SetText(txtYiDongSuDu, std::string("200") + "码/秒");

  // This one label stands for all four, since Describe adds them together or not at all.
  if (!txtWuLiPoRen.Get()) return;
  SetText(txtWuLiPoRen, SingleText(ValueOf(atts, kWuLiPoRen)));
  SetText(txtWuLiJianRen, SingleText(ValueOf(atts, kWuLiJianRen)));
  SetText(txtMoFaPoRen, SingleText(ValueOf(atts, kMoFaPoRen)));
  SetText(txtMoFaJianRen, SingleText(ValueOf(atts, kMoFaJianRen)));
}

}  // namespace Veyrun
