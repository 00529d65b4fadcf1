/*
 * Links the raid's data to its screens. LookUp follows a boss to its raid row, then its enemy
 * team, then the rank of that team's first entry; ShowHp and ShowRank put such values on widgets.
 * Helpers that reach a singleton, table or widget test it first, so an absent one yields 0, an
 * empty string, null or no action. Pictures and boss screens arrive through callbacks, which
 * therefore hold their own copies of what they need.
 */
#include "features/pve/boss_raid/BossRaidSteps.h"

#include <utility>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "features/pve/PveParts.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun::BossRaidSteps {

ShouLingZhanModel* RaidModel() { return ModelOf(&ModelSet::shouLingZhanModel); }

int64_t Now() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->GetServerTime() : 0;
}

int32_t ShownHour(int64_t ms) {
  VEYRUN_HOTFIX(&ShownHour, ms);
  return MyDateTime::ShownDateOfMs(ms).Hour();
}

std::string MyRoleId() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->roleId : std::string();
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void Tip(std::string_view text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

const StaticHeroVo* HeroRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(id) : nullptr;
}

// Stops at the first missing row and leaves the later pointers null, so a set rank implies that
// the raid row and the team are set too.
BossLook LookUp(const ShouLingBossVo& boss) {
  VEYRUN_HOTFIX(&LookUp, boss);
  BossLook look;
  const StaticDataPool* tables = StaticDataPool::instance;
  look.raid = boss.staticShouLingZhanVo();
  if (!look.raid) {
    look.missing = "raid row " + std::to_string(boss.battleId) + " in Config/BossRaid";
    return look;
  }
  const StaticBattleEnemyPool* teams = tables ? tables->staticBattleBossRaidPool.get() : nullptr;
  look.enemy = teams ? teams->GetStaticDataVoById(look.raid->battleId) : nullptr;
  // A team with no entries counts as missing because front() below needs one. Clearing enemy keeps
  // the rule that a non-null enemy has at least one entry.
  if (!look.enemy || look.enemy->buZhenVos.empty()) {
    look.enemy = nullptr;
    look.missing = "enemy team " + std::to_string(look.raid->battleId) + " in Config/BattleBossRaid";
    return look;
  }
  const int32_t weijie = look.enemy->buZhenVos.front().weijie;
  look.rank =
      tables && tables->staticZhuJueWeiJiePool ? tables->staticZhuJueWeiJiePool->GetStaticDataVo(weijie) : nullptr;
  if (!look.rank) look.missing = "rank row " + std::to_string(weijie) + " in Config/ZhuJueWeiJieUp";
  return look;
}

float HpShare(const ShouLingBossVo& boss) {
  VEYRUN_HOTFIX(&HpShare, boss);
  // Guards the division. The result is not clamped: 50 of 200 gives 0.25, 300 of 200 gives 1.5.
  if (boss.maxHp <= 0) return 0.0f;
  return static_cast<float>(boss.nowHp) / static_cast<float>(boss.maxHp);
}

void ShowHp(const ShouLingBossVo& boss, const Engine::Ref<Ui::Label>& text, const Engine::Ref<Ui::Sprite>& bar,
            const Engine::Ref<Engine::GameObject>& low) {
  VEYRUN_HOTFIX(&ShowHp, boss, text, bar, low);
  const float share = HpShare(boss);
  SetText(text, std::to_string(boss.nowHp) + "/" + std::to_string(boss.maxHp));
  if (Ui::Sprite* s = bar.Get()) s->fillAmount = share;
  // maxHp is tested again because HpShare returns 0 for a maximum that is not positive, which
  // would pass the 1 % test. With maxHp 1000, nowHp 10 shows the marker while 11 and 0 hide it.
  ShowObject(low, boss.nowHp != 0 && boss.maxHp > 0 && share <= 0.01f);
}

void ShowRank(const StaticZhuJueWeiJieVo* rank, const Engine::Ref<Ui::Sprite>& icon,
              const Engine::Ref<Ui::Label>& level, const Engine::Ref<Ui::Label>& name) {
  VEYRUN_HOTFIX(&ShowRank, rank, icon, level, name);
  // Without a row the badge keeps whatever it showed before.
  if (rank) PveParts::ShowRank(rank->lLevel, rank->sLevel, icon, level, name);
}

void LoadPicture(BasePanel* panel, const Engine::Ref<Ui::Texture>& texture, const std::string& name) {
  VEYRUN_HOTFIX(&LoadPicture, panel, texture, name);
  const std::string path = ResourcePathStartDefine::GetPicRes(name);
  // The load may finish after this call has returned, so the callback captures this copy and not
  // the reference parameter.
  Engine::Ref<Ui::Texture> target = texture;
  LoadForPanel(panel, path, Assets::AssetKind::Texture, [target, path](const Assets::Asset* asset) {
    if (Ui::Texture* t = target.Get(); t && asset) t->mainTexture = path;
  });
}

void OpenWithBoss(int32_t panelId, std::shared_ptr<ShouLingBossVo> boss) {
  VEYRUN_HOTFIX(&OpenWithBoss, panelId, boss);
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(panelId, [boss](Engine::GameObject* go) {
      // A screen without a ShouLingZhanBossPanelBase component still opens but is given no boss.
      // The captured shared_ptr keeps the boss alive until the screen exists.
      if (auto* screen = go ? go->GetComponent<ShouLingZhanBossPanelBase>() : nullptr) screen->Create(boss);
    });
}

void OpenInfo(std::shared_ptr<ShouLingBossVo> boss) {
  VEYRUN_HOTFIX(&OpenInfo, boss);
  OpenWithBoss(PANEL_ID::ShouLingZhanInfoPanel, std::move(boss));
}

}  // namespace Veyrun::BossRaidSteps
