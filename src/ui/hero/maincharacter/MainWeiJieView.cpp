/*
 * Fills a rank display from the current role and the static tables. Show reads the role's level
 * and experience, finds the rank row through Row, writes the widgets, then asks NextOpenLine for
 * the unlock preview, which runs OpenText over higher ranks until one yields text. Nothing is
 * remembered between calls, so a caller has to run Show again after the role changes. The who
 * argument only prefixes log messages.
 */
#include "ui/hero/maincharacter/MainWeiJieView.h"

#include <vector>

#include "core/DataPool.h"
#include "framework/tools/text/AITool.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/RankTables.h"
#include "tables/systems/SystemOpenTables.h"

namespace Veyrun::MainWeiJieView {
namespace {

using Engine::Debug;

const StaticDataPool* StaticTables() { return StaticDataPool::instance; }

// The result is a borrowed pointer into the model set, and null while the pool, the models or the
// role is absent.
const RoleVo* Role() {
  const DataPool* pool = DataPool::instance;
  const ModelSet* models = pool ? pool->models.get() : nullptr;
  return models ? models->roleVo.get() : nullptr;
}

// An unbound label is skipped, so a view can leave out widgets it does not have.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// What one unlock adds to a row's text; "" for kinds this line does not list or missing rows.
std::string Entry(const OpenParam& param, const std::string& who) {
  const StaticDataPool* tables = StaticTables();
  if (param.type == kSkill) {
    const StaticSkillVo* skill =
        tables && tables->staticMainSkillPool ? tables->staticMainSkillPool->GetStaticDataVo(param.num, 1) : nullptr;
    if (!skill) {
      Debug::LogError(who + ": no main skill row for " + std::to_string(param.num) + "; left out of the unlock line");
      return "";
    }
    return "获得主角技能" + skill->name;
  }
  if (param.type == kSystem) {
    const StaticSystemOpenVo* system =
        tables && tables->staticSystemOpenPool ? tables->staticSystemOpenPool->GetStaticDataVo(param.num) : nullptr;
    if (!system) {
      Debug::LogError(who + ": no system row for " + std::to_string(param.num) + "; left out of the unlock line");
      return "";
    }
    return "开启" + system->name + "系统";
  }
  if (param.type == kMap) {
    const StaticTanSuoMapVo* map =
        tables && tables->staticTanSuoMapPool ? tables->staticTanSuoMapPool->GetStaticDataVo(param.num) : nullptr;
    if (!map) {
      Debug::LogError(who + ": no exploration map row for " + std::to_string(param.num) +
                      "; left out of the unlock line");
      return "";
    }
    return "开启主线地图: " + map->mapName;
  }
  return "";
}

}  // namespace

std::string OpenText(const StaticZhuJueWeiJieVo& row, const std::string& who) {
  std::string text;
  const std::vector<OpenParam>& params = row.openParams;
  for (size_t i = 0; i < params.size(); ++i) {
    std::string entry = Entry(params[i], who);
    if (entry.empty()) continue;
    text += entry;
    if (i + 1 < params.size()) text += "，";
  }
  return text;
}

// Rows are taken in stored order, so the result is the nearest higher rank only while the table
// ascends by level. Ranks without text are passed over: from level 5, if row 6 lists nothing and
// row 7 opens a system, the line names row 7. Empty means no later rank has anything to show.
std::string NextOpenLine(const StaticZhuJueWeiJieVo& current, const std::string& who) {
  const StaticDataPool* tables = StaticTables();
  if (!tables || !tables->staticZhuJueWeiJiePool) return "";
  for (const StaticZhuJueWeiJieVo& row : tables->staticZhuJueWeiJiePool->datapool) {
    if (row.level <= current.level) continue;
    std::string text = OpenText(row, who);
    if (!text.empty()) return "主角位阶到达" + row.weiJieName + "时：" + text;
  }
  return "";
}

// The shared pointer comes from the pool's Hold; null covers a missing table as well as a missing
// row.
std::shared_ptr<const StaticZhuJueWeiJieVo> Row(int32_t level) {
  const StaticDataPool* tables = StaticTables();
  const StaticZhuJueWeiJiePool* pool = tables ? tables->staticZhuJueWeiJiePool.get() : nullptr;
  const StaticZhuJueWeiJieVo* row = pool ? pool->GetStaticDataVo(level) : nullptr;
  return row ? pool->Hold(row) : nullptr;
}

// Returns the row that was shown, or null when the level has none. Without a role, level and
// experience count as 0 and take the same path.
std::shared_ptr<const StaticZhuJueWeiJieVo> Show(const Widgets& w, const std::string& who) {
  const RoleVo* role = Role();
  const int32_t level = role ? role->level : 0;
  const int64_t jingyan = role ? role->jingyan : 0;
  std::shared_ptr<const StaticZhuJueWeiJieVo> row = Row(level);
  Ui::Sprite* bar = w.imgProgress.Get();
  if (!row) {
    Debug::LogError(who + ": no rank row for role level " + std::to_string(level) + "; only the level is shown");
    SetText(w.txtName, "");
    // With stepAsName this overwrites the name just cleared, so the order of these two calls
    // matters.
    SetText(w.stepAsName ? w.txtName : w.txtLevel, std::to_string(level));
    SetText(w.txtExp, "");
    if (bar) bar->gameObject()->SetActive(false);
    if (Engine::GameObject* group = w.groupOpenSystem.Get()) group->SetActive(false);
    return nullptr;
  }
  if (w.stepAsName) {
    SetText(w.txtName, std::to_string(row->sLevel));
  } else {
    SetText(w.txtName, row->weiJieName);
    SetText(w.txtLevel, std::to_string(row->sLevel));
  }
  if (Ui::Sprite* icon = w.imgWeiJie.Get()) {
    icon->spriteName = AITool::GetWeiJieIcon(row->lLevel);
    Ui::Atlases::MakePixelPerfect(*icon);
  }
  // An earlier call that found no row may have hidden the bar, so it is switched on again here.
  if (bar) bar->gameObject()->SetActive(true);
  // A need of 0 would divide by zero, so that case shows an empty bar and a text such as "30/0".
  // Otherwise 30 of 120 gives "30/120" and a fill of 0.25; the casts keep the integer division
  // from giving 0.
  if (row->exp != 0) {
    SetText(w.txtExp, std::to_string(jingyan) + "/" + std::to_string(row->exp));
    // Not clamped: experience past the need overfills, as the toolkit draws it.
    if (bar) bar->fillAmount = static_cast<float>(static_cast<double>(jingyan) / static_cast<double>(row->exp));
  } else {
    SetText(w.txtExp, std::to_string(jingyan) + "/0");
    if (bar) bar->fillAmount = 0;
  }
  const std::string line = NextOpenLine(*row, who);
  // Set in both directions, so a reused view hides the group once no unlock remains; the hidden
  // label keeps its old text.
  if (Engine::GameObject* group = w.groupOpenSystem.Get()) group->SetActive(!line.empty());
  if (!line.empty()) SetText(w.txtOpenSystem, line);
  return row;
}

}  // namespace Veyrun::MainWeiJieView
