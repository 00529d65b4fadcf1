/*
 * Wraps the lookups the dungeon screens repeat, so callers need no null checks of their own. Role
 * values come from the model set and rank texts from the static tables, each with a neutral
 * fallback.
 */
#include "features/pve/daily_dungeon/FuBenSteps.h"

#include <utility>

#include "core/GameMain.h"
#include "core/packets/BasePacket.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/RankTables.h"

namespace Veyrun::FuBenSteps {

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void Tip(std::string_view text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

int32_t RoleLevel() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // The fallback of 0 makes each row with a positive needed level count as locked.
  return role ? role->level : 0;
}

int32_t RoleTili() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->tili : 0;
}

const StaticDataPool* TablePools() { return StaticDataPool::instance; }

namespace {
// Shared by both rank texts; null covers missing tables, a missing pool and an unknown level.
const StaticZhuJueWeiJieVo* RankRow(int32_t level) {
  const StaticDataPool* tables = TablePools();
  return tables && tables->staticZhuJueWeiJiePool ? tables->staticZhuJueWeiJiePool->GetStaticDataVo(level) : nullptr;
}
}  // namespace

std::string ZhuJueRank(int32_t level) {
  const StaticZhuJueWeiJieVo* row = RankRow(level);
  // With sLevel 3 the text is the name for lLevel followed by "3阶".
  return row ? AITool::GetWeiJie(row->lLevel) + std::to_string(row->sLevel) + "阶" : std::string();
}

std::string ZhuJueRankName(int32_t level) {
  const StaticZhuJueWeiJieVo* row = RankRow(level);
  return row ? row->weiJieName : std::string();
}

void Grey(const Engine::Ref<Ui::Sprite>& sprite, bool grey) {
  // Both states set the colour, so a sprite greyed earlier returns to normal when its row unlocks.
  if (Ui::Sprite* s = sprite.Get()) s->color = grey ? Engine::Color{0, 0, 0, 1} : Engine::Color{1, 1, 1, 1};
}

void Send(BasePacket& packet) {
  // Without a GameMain the packet is dropped with no log or retry.
  if (GameMain* main = GameMain::instance.Get()) main->Send(packet);
}

}  // namespace Veyrun::FuBenSteps
