/*
 * Holds the table lookups, attribute lists and list handling used by the hymn screens, and keeps
 * no state between calls. Levels come from the hymn, rows from the static pools. An attribute list
 * is built with BaseAtts, AddHeroAtts and Merge in that order and then passed to ShowAtts. Missing
 * tables or entries turn into empty lists, null or 0, so callers of the row lookups must be ready
 * for null.
 */
#include "features/collections/hymns/ZanGeRows.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/defines/AttributeDefine.h"
#include "features/collections/hymns/ZanGePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/QunXingZanGeModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/CommonShuXingComponent.h"

namespace Veyrun {

std::vector<const StaticQunXingZanGeHeroVo*> ZanGeRows::HeroRows(int32_t heroId) {
  VEYRUN_HOTFIX(&ZanGeRows::HeroRows, heroId);
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!tables || !tables->staticQunXingZanGeHeroPool) return {};
  return tables->staticQunXingZanGeHeroPool->GetStaticDataVo(heroId);
}

std::vector<const StaticQunXingZanGeSkillVo*> ZanGeRows::SkillRows(int32_t skillId) {
  VEYRUN_HOTFIX(&ZanGeRows::SkillRows, skillId);
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!tables || !tables->staticQunXingZanGeSkillPool) return {};
  return tables->staticQunXingZanGeSkillPool->GetStaticDataVo(skillId);
}

// The match is on the level field and not on the position in the list, so a gap in the table gives
// null instead of a neighbouring row. Level 0 is looked up like any other.
const StaticQunXingZanGeHeroVo* ZanGeRows::HeroRow(int32_t heroId, int32_t level) {
  VEYRUN_HOTFIX(&ZanGeRows::HeroRow, heroId, level);
  for (const StaticQunXingZanGeHeroVo* row : HeroRows(heroId))
    if (row && row->level == level) return row;
  return nullptr;
}

const StaticQunXingZanGeSkillVo* ZanGeRows::SkillRow(int32_t skillId, int32_t level) {
  VEYRUN_HOTFIX(&ZanGeRows::SkillRow, skillId, level);
  for (const StaticQunXingZanGeSkillVo* row : SkillRows(skillId))
    if (row && row->level == level) return row;
  return nullptr;
}

// Takes the last row as the top, so the pool has to deliver rows in rising level order: rows 0 to
// 5 give 5. Without rows the result is 0, which makes a hero count as full.
int32_t ZanGeRows::HeroTopLevel(int32_t heroId) {
  VEYRUN_HOTFIX(&ZanGeRows::HeroTopLevel, heroId);
  const auto rows = HeroRows(heroId);
  return rows.empty() || !rows.back() ? 0 : rows.back()->level;
}

int32_t ZanGeRows::HeroLevel(const QunXingZanGeVo& hymn, int32_t heroId) {
  VEYRUN_HOTFIX(&ZanGeRows::HeroLevel, hymn, heroId);
  const QunXingZanGeDataVo* entry = hymn.GetHero(heroId);
  return entry ? entry->level : 0;
}

int32_t ZanGeRows::SkillLevel(const QunXingZanGeVo& hymn, int32_t skillId) {
  VEYRUN_HOTFIX(&ZanGeRows::SkillLevel, hymn, skillId);
  const QunXingZanGeDataVo* entry = hymn.GetSkill(skillId);
  return entry ? entry->level : 0;
}

// Without the model four attributes still come back with value 0, so the display has lines to
// show.
std::vector<AttributeVo> ZanGeRows::BaseAtts() {
  VEYRUN_HOTFIX(&ZanGeRows::BaseAtts);
  if (QunXingZanGeModel* model = ModelOf(&ModelSet::qunXingZanGeModel)) return model->InitAtt();
  return {AttributeVo(AttributeDefine::Core_Attack, 0), AttributeVo(AttributeDefine::HP, 0),
          AttributeVo(AttributeDefine::Magic_Defence, 0), AttributeVo(AttributeDefine::Phy_Defence, 0)};
}

// Appends without combining, so equal attributes may appear several times until Merge. atts is
// extended, not replaced, which lets a caller add several hymns to one list; who only marks the
// log.
void ZanGeRows::AddHeroAtts(const QunXingZanGeVo& hymn, std::vector<AttributeVo>& atts, const char* who) {
  VEYRUN_HOTFIX(&ZanGeRows::AddHeroAtts, hymn, atts, who);
  for (const QunXingZanGeEntry& entry : hymn.heros) {
    if (!entry) continue;
    const StaticQunXingZanGeHeroVo* row = HeroRow(entry->id, entry->level);
    if (!row) {
      Engine::Debug::LogError(std::string(who) + ": hymn hero " + std::to_string(entry->id) + " at level " +
                              std::to_string(entry->level) + " has no Config/QunXingZanGeHero row; it adds nothing");
      continue;
    }
    atts.insert(atts.end(), row->atts.begin(), row->atts.end());
  }
}

std::vector<AttributeVo> ZanGeRows::Merge(std::vector<AttributeVo> atts) {
  VEYRUN_HOTFIX(&ZanGeRows::Merge, atts);
  return HeroShuXingTool::CombineAtts(atts);
}

float ZanGeRows::Fill(int32_t progress, int32_t total) {
  VEYRUN_HOTFIX(&ZanGeRows::Fill, progress, total);
  // A hymn without levels would divide by nothing: its bar stays empty.
  if (total <= 0) return 0.0f;
  // Cast before dividing: 12 / 60 in integers would be 0 instead of 0.2.
  return static_cast<float>(progress) / static_cast<float>(total);
}

void ZanGeRows::ShowAtts(const std::vector<Engine::Ref<CommonShuXingComponent>>& displays,
                         const std::vector<AttributeVo>& atts, const char* who) {
  VEYRUN_HOTFIX(&ZanGeRows::ShowAtts, displays, atts, who);
  if (atts.size() > displays.size())
    Engine::Debug::LogError(std::string(who) + ": " + std::to_string(atts.size()) + " attributes for " +
                            std::to_string(displays.size()) + " displays; the rest are not shown");
  // Walks the displays rather than the attributes, so unused ones are switched off: 4 attributes
  // on 6 displays fill 0 to 3 and hide 4 and 5.
  for (size_t i = 0; i < displays.size(); ++i) {
    CommonShuXingComponent* display = displays[i].Get();
    if (!display) continue;
    const bool shown = i < atts.size();
    display->gameObject()->SetActive(shown);
    if (shown) display->Create(atts[i].attLogic, atts[i].attValue, ":", "", "");
  }
}

void ZanGeRows::Refill(EndlessScrollView* list, const char* path, std::vector<Payload> rows) {
  VEYRUN_HOTFIX(&ZanGeRows::Refill, list, path, rows);
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove and put back once the new rows are in, so an update does not throw the
  // player's scroll position away.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const Payload& row : rows) list->AddChild(path, row);
  list->MoveToOffset(offset);
}

void ZanGeRows::FitList(EndlessScrollView* list, Engine::Transform* top, Engine::Transform* bottom, float notch) {
  VEYRUN_HOTFIX(&ZanGeRows::FitList, list, top, bottom, notch);
  Ui::Panel* clip = list ? list->panel.Get() : nullptr;
  if (!clip || !top || !bottom) return;
  // The markers may hang under different parents, so the parent's y is added before the two are
  // compared; a marker without a parent adds 0.
  const auto parentY = [](Engine::Transform* t) { return t->parent() ? t->parent()->localPosition().y : 0.0f; };
  const float height = (top->localPosition().y + parentY(top) - notch) - (bottom->localPosition().y + parentY(bottom));
  if (height <= 0) {
    Engine::Debug::LogError("ZanGeRows: list markers leave no height; the list keeps its size");
    return;
  }
  Ui::ClipRegion region = clip->baseClipRegion();
  region.height = height;
  // Centre of the clip region, relative to the clip's own position. With markers at -20 and -600,
  // parents at 0 and the clip at -300, height is 580 and y is -600 + 290 + 300 = -10, which puts
  // the edges at -20 and -600. A notch lowers just the top edge.
  region.y = bottom->localPosition().y + height / 2 - clip->transform()->localPosition().y;
  clip->SetBaseClipRegion(region);
  list->Resize();
}

void ZanGeRows::OpenHymn(QunXingZanGeVo* hymn) {
  VEYRUN_HOTFIX(&ZanGeRows::OpenHymn, hymn);
  UIManager* ui = UIManager::Instance();
  if (!ui || !hymn) return;
  // The hymn is looked up again on arrival: a logout meanwhile replaces the model and its hymns.
  const QunXingZanGeVo* wanted = hymn;
  ui->CreateAsync(PANEL_ID::ZanGePanel, [wanted](Engine::GameObject* go) {
    ZanGePanel* panel = go ? go->GetComponent<ZanGePanel>() : nullptr;
    QunXingZanGeModel* model = ModelOf(&ModelSet::qunXingZanGeModel);
    // Stays null unless the current model still holds an object at that address; wanted is only
    // compared, not dereferenced.
    QunXingZanGeVo* shown = nullptr;
    if (model)
      for (const auto& vo : model->vos)
        if (vo.get() == wanted) shown = vo.get();
    if (!panel || !shown) {
      Engine::Debug::LogError("ZanGeMenuCell: screen 413 is no hymn screen or its hymn is gone; nothing shown");
      return;
    }
    panel->Create(shown);
  });
}

}  // namespace Veyrun
