/*
 * Shows an enemy's skills on a row of icon textures and opens a detail panel when one is clicked.
 * Show rebuilds three parallel lists of the icons, levels and table rows on display, starts the
 * image loads and centres the visible icons. Click searches those lists for the pressed object, so
 * Show must have run before a click can match.
 */
#include "features/pve/boss_ladders/BossSkillIcons.h"

#include <string>

#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"

namespace Veyrun {
namespace {
constexpr const char* kSkillIconFolder = "PicRes/skillIcon/";
}  // namespace

void BossSkillIcons::Show(BasePanel* owner, const char* who, const std::vector<Engine::Ref<Ui::Texture>>& icons,
                          Ui::Widget* container, const EnemyBuZhenVo& slot, const StaticEnemyShuXingVo& enemy) {
  // The three lists are emptied together so that entries of an earlier enemy cannot answer a
  // click.
  showedSkillIcon.clear();
  showedSkillLevelVo.clear();
  showedSkillVo.clear();
  const StaticDataPool* tables = StaticDataPool::instance;
  for (size_t i = 0; i < enemy.skillIds.size(); ++i) {
    const int32_t id = enemy.skillIds[i];
    Ui::Texture* icon = i < icons.size() ? icons[i].Get() : nullptr;
    // More skills than slots: the extra ones are reported and left out. A slot that exists but has
    // no texture is skipped without a message.
    if (i >= icons.size()) {
      Engine::Debug::LogWarning(std::string(who) + ": skill " + std::to_string(id) + " has no icon slot " +
                                std::to_string(i) + "; not shown");
      continue;
    }
    if (!icon) continue;
    // An id of 0 hides its slot but still uses it up: ids 11, 0, 13 show in slots 0 and 2, and the
    // lists then hold two entries.
    if (id == 0) {
      icon->gameObject()->SetActive(false);
      continue;
    }
    SkillLevelVo record;
    record.templateId = id;
    // The order of these tests matters: an id that matches both fields is treated as the
    // pugongSkillId, at level 1 and open.
    if (id == enemy.pugongSkillId) {
      record.level = 1;
      record.open = true;
    } else if (id == enemy.shenqiSkillId) {
      record.level = slot.shenQiLv;
      // Level 0 marks this skill as not open.
      record.open = slot.shenQiLv != 0;
    } else {
      record.level = slot.jiNengLv;
      record.open = true;
    }
    // An earlier Show may have hidden this slot for an id of 0.
    icon->gameObject()->SetActive(true);
    // A skill that is not open has level 0, so level 1 is used to find its row.
    const StaticSkillVo* row =
        tables && tables->staticSkillPool
            ? tables->staticSkillPool->GetStaticDataVo(record.templateId, record.open ? record.level : 1)
            : nullptr;
    showedSkillIcon.emplace_back(icon);
    showedSkillLevelVo.push_back(record);
    // Pushed even when null, since Click uses one index for the icon and its row.
    showedSkillVo.push_back(row);
    icon->color = record.open ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
    if (!row) {
      Engine::Debug::LogWarning(std::string(who) + ": no skill row " + std::to_string(id) + "; the icon stays unloaded");
      continue;
    }
    const std::string path = kSkillIconFolder + row->icon;
    // The load may end after the icon is destroyed, so the callback holds a Ref and checks it.
    Engine::Ref<Ui::Texture> target(icon);
    LoadForPanel(owner, path, Assets::AssetKind::Texture, [target, path](const Assets::Asset* asset) {
      if (Ui::Texture* texture = target.Get(); texture && asset) texture->mainTexture = path;
    });
  }
  // Built from the shown icons, so hidden slots do not shift the centring.
  UITool::Widgets widgets;
  for (const auto& icon : showedSkillIcon)
    if (Ui::Texture* texture = icon.Get()) widgets.push_back(texture);
  UITool::SetWidgetCenter(container, widgets, true, 0);
}

void BossSkillIcons::Click(Engine::GameObject* button, const StaticEnemyShuXingVo* enemy) const {
  if (!button) return;
  for (size_t i = 0; i < showedSkillIcon.size(); ++i) {
    Ui::Texture* icon = showedSkillIcon[i].Get();
    if (!icon || icon->gameObject() != button) continue;
    const StaticSkillVo* skill = i < showedSkillVo.size() ? showedSkillVo[i] : nullptr;
    // Copied now because the panel is created asynchronously and the icon may have moved or gone
    // by then.
    const Engine::Vector3 at = icon->transform()->position();
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(PANEL_ID::HeroSingleSkillInfoPanel, [skill, enemy, at](Engine::GameObject* go) {
        auto* panel = go ? go->GetComponent<HeroSingleSkillInfoPanel>() : nullptr;
        if (!panel) return;
        panel->CreateEnemy(skill, enemy);
        // Keeps the icon's height and depth but puts the panel at x = 0.
        panel->transform()->SetPosition({0, at.y, at.z});
      });
    return;
  }
}

}  // namespace Veyrun
