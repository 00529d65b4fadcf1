#pragma once
// What the hymn screens share: the level rows of a hymn hero or skill, the whole-team attributes
// of a hymn's current hero levels, the progress fill, the list rebuild that keeps its place, the
// attribute displays and opening the hymn screen.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class CommonShuXingComponent;
class EndlessScrollView;
class QunXingZanGeVo;
struct StaticQunXingZanGeHeroVo;
struct StaticQunXingZanGeSkillVo;

class ZanGeRows {
 public:
  // Every level row of the hero (or skill) in table order; empty without a table.
  static std::vector<const StaticQunXingZanGeHeroVo*> HeroRows(int32_t heroId);
  static std::vector<const StaticQunXingZanGeSkillVo*> SkillRows(int32_t skillId);
  // The row whose level is `level`, or null.
  static const StaticQunXingZanGeHeroVo* HeroRow(int32_t heroId, int32_t level);
  static const StaticQunXingZanGeSkillVo* SkillRow(int32_t skillId, int32_t level);
  // The level of the hero's last row in table order; 0 without rows.
  static int32_t HeroTopLevel(int32_t heroId);
  // The hymn's current level of a hero or skill; 0 without an entry.
  static int32_t HeroLevel(const QunXingZanGeVo& hymn, int32_t heroId);
  static int32_t SkillLevel(const QunXingZanGeVo& hymn, int32_t skillId);
  // Attack, hit points, magic and physical defence at 0.
  static std::vector<AttributeVo> BaseAtts();
  // The base four plus the rows of the hymn's current hero levels, merged by code. An entry whose
  // level has no row adds nothing and is logged under `who`.
  static void AddHeroAtts(const QunXingZanGeVo& hymn, std::vector<AttributeVo>& atts, const char* who);
  static std::vector<AttributeVo> Merge(std::vector<AttributeVo> atts);
  // progress / top progress; 0 when the top progress is 0 or less.
  static float Fill(int32_t progress, int32_t total);
  // Display i shows entry i; displays without an entry are hidden, entries without a display are
  // left out and the mismatch logged under `who`.
  static void ShowAtts(const std::vector<Engine::Ref<CommonShuXingComponent>>& displays,
                       const std::vector<AttributeVo>& atts, const char* who);
  // Rebuilds the list with one row of `path` per entry, back at the offset it had.
  static void Refill(EndlessScrollView* list, const char* path, std::vector<Payload> rows);
  // Fits the list between two markers: clip height = (top's local y + its parent's, less
  // `notch`) - (bottom's local y + its parent's), centred at the bottom's local y plus half that.
  static void FitList(EndlessScrollView* list, Engine::Transform* top, Engine::Transform* bottom, float notch);
  // Opens the hymn screen (413) and gives it the hymn.
  static void OpenHymn(QunXingZanGeVo* hymn);
};

}  // namespace Veyrun
