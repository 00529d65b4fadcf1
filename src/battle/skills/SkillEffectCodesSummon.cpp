// The summon codes: a summon of the caster next to the target (11) and a puppet on the free cell
// nearest the target (30). Both build the summon's attributes from the caster's, let the battle
// create it on a free cell and bind it to the caster with a limited life.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/skills/SkillEffectCodes.h"
#include "battle/space/BattleMapModel.h"
#include "battle/space/BattleV2.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::EffectCodes {
namespace {

using BattleMath::Round32;
using BattleMath::ToInt32;
using AD = AttributeDefine;
using P = PasSkiEftDefine;

const StaticZhaoHuanVo* SummonRow(const BattleControl& control, int32_t id) {
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticZhaoHuanVo* row =
      store && store->staticZhaoHuanPool ? store->staticZhaoHuanPool->GetStaticDataVo(id) : nullptr;
  if (!row) LogRowFaultOnce(&control, "Config/ZhaoHuanWu", id, " is missing; nothing is summoned");
  return row;
}

bool IsBodyStat(int32_t code) {
  return code == AD::HP || code == AD::Core_Attack || code == AD::Phy_Defence || code == AD::Magic_Defence;
}

using CellQuery = std::shared_ptr<BattleV2> (BattleMapModel::*)(const BattleV2&, const BattleV2&);

// The free cell the map's query answers for T's cell and facing; null for its "no cell" (−1, 0).
std::shared_ptr<BattleV2> FreeCell(const Hit& h, CellQuery query) {
  BattleMapModel* map = h.control.battleMapModel.get();
  if (!map) return nullptr;
  std::shared_ptr<BattleV2> cell = (map->*query)(*h.T.stateVo->nowPos, *h.T.stateVo->nowForward);
  return cell && !(cell->x == -1 && cell->y == 0) ? cell : nullptr;
}

// Creates the summon on `cell` for A with `atbs`, gives it its starting anger and binds the
// caster's record numbers; null when the battle made none.
BaseActive* Raise(const Hit& h, const StaticZhaoHuanVo& row, const BattleV2& cell,
                  const std::vector<AttributeVo>& atbs) {
  const BattleRoleVo& a = *h.A.battleRoleVo;
  BaseActive* summon =
      h.control.battleCenter->AddZhaoHuanWuActor(row, ToInt32(cell.x), ToInt32(cell.y), a.now_camp, a, atbs, nullptr);
  if (!summon) return nullptr;
  summon->AddExcessEnergy(Round32(h.A.GetLeiJiaCanShuBeiDongByType(P::GeiZhaoHuanWuChuShiNuQi)));
  return summon;
}

void Bind(const Hit& h, BaseActive& summon, const StaticZhaoHuanVo& row, int32_t lifetime) {
  const BattleRoleVo& a = *h.A.battleRoleVo;
  summon.battleRoleVo->infoIndex = a.infoIndex;
  summon.battleRoleVo->infoHeroId = a.infoHeroId;
  StateVo& s = *summon.stateVo;
  s.ifKuiLei = false;
  s.isWhoKuiLeiActor = nullptr;
  s.limitedLifeTime = lifetime;
  s.ifZhaoHuanWu = true;
  s.ifCanBeZhiLiao = row.ifCanGetZhiLiao;
  s.isWhoZhaoHuanWuActor = &h.A;
}

int32_t Lifetime(const Hit& h) {
  return Round32(h.P(1) + h.A.GetLeiJiaCanShuBeiDongByType(P::YanChangZhaoHuanWuShiJian));
}

}  // namespace

void SummonNearTarget(const Hit& h) {
  if (h.Near(3) < h.S.allUseNum) return;
  // Kept: the oldest living summon makes room before the row and the cell are known.
  std::vector<BaseActive*>& own = h.A.stateVo->ownSummoneds;
  int32_t living = 0;
  for (const BaseActive* s : own)
    if (s && s->stateVo->state < StateDefine::REVIVE) ++living;
  if (living >= h.Near(4)) {
    for (BaseActive* s : own) {
      if (s && s->stateVo->state <= StateDefine::TUJI) {
        s->ChangeActorHp(5, 0, 0, 2, false);
        break;
      }
    }
  }
  const StaticZhaoHuanVo* row = SummonRow(h.control, h.Trunc(0));
  if (!row) return;
  const std::shared_ptr<BattleV2> cell = FreeCell(h, &BattleMapModel::GetZhaoHuanPosByActor);
  if (!cell) return;
  const int32_t lifetime = Lifetime(h);
  const double percent = h.P(2) + h.A.GetLeiJiaCanShuBeiDongByType(P::ZhaoHuanWuShuXingEWaiTiSheng);
  std::vector<AttributeVo>& mine = h.A.battleRoleVo->atbVoList;
  std::vector<AttributeVo> atbs;
  atbs.reserve(mine.size() + 4);
  for (const AttributeVo& e : mine) {
    if (IsBodyStat(e.attLogic))
      atbs.emplace_back(e.attLogic,
                        static_cast<double>(BattleMath::Percent(BattleMath::Round64(e.attValue), Round32(percent))), 0);
    else
      atbs.push_back(e);
  }
  // Kept: the row's crit values overwrite the caster's own entries; the summon keeps the copy of
  // the former value and gets the row's as a further entry.
  const std::pair<int32_t, int32_t> crits[] = {{AD::Cri, row->zhwBaoJi},
                                               {AD::Cri_Damage_Percent, row->zhwBaoShang},
                                               {AD::Cri_Kang, row->zhwKangBao},
                                               {AD::BaoShangKangXing, row->zhwBaoShangDiKang}};
  for (const auto& [code, value] : crits) {
    if (value <= 0 || mine.empty()) continue;
    bool had = false;
    for (AttributeVo& e : mine) {
      if (e.attLogic != code) continue;
      e.attValue = value;
      had = true;
    }
    if (!had) continue;
    AttributeVo extra;
    extra.ParseValue(code, value);
    atbs.push_back(extra);
  }
  BaseActive* summon = Raise(h, *row, *cell, atbs);
  if (!summon) return;
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticEffectPool* effects = store ? store->staticEffectPool.get() : nullptr;
  for (const std::shared_ptr<BeiDongVo>& p : h.A.GetKeDieJiaBeiDongByType(P::GeiZhaoHuanWuJiNeng)) {
    const StaticEffectVo* extraRow = effects ? effects->GetStaticDataVo(ToInt32(p->Parm(0))) : nullptr;
    if (!extraRow) continue;
    for (const auto& skill : summon->battleRoleVo->battleSkillVos)
      if (skill && skill->battleJudgeLv == 1) skill->skiEffectVos.push_back(extraRow);
  }
  Bind(h, *summon, *row, lifetime);
  summon->stateVo->ls_SLTypeActorLv = h.S.battleJudgeLv;
  own.push_back(summon);
}

void SummonPuppet(const Hit& h) {
  const StaticZhaoHuanVo* row = SummonRow(h.control, h.Trunc(0));
  if (!row) return;
  const std::shared_ptr<BattleV2> cell = FreeCell(h, &BattleMapModel::GetMinDesFreePos);
  if (!cell) return;
  const int32_t lifetime = Lifetime(h);
  std::vector<AttributeVo> atbs;
  for (const AttributeVo& e : h.A.battleRoleVo->atbVoList)
    if (!IsBodyStat(e.attLogic)) atbs.push_back(e);
  atbs.emplace_back(AD::HP, row->maxHp, 0);
  atbs.emplace_back(AD::Core_Attack, row->attack, 0);
  atbs.emplace_back(AD::Phy_Defence, row->phyDef, 0);
  atbs.emplace_back(AD::Magic_Defence, row->magDef, 0);
  BaseActive* summon = Raise(h, *row, *cell, atbs);
  if (!summon) return;
  Bind(h, *summon, *row, lifetime);
  h.A.stateVo->ownSummoneds.push_back(summon);
}

}  // namespace Veyrun::EffectCodes
