/*
 * Maps a battle type to its set-up operation and flags through one constant table, and derives
 * start anger and background formation ids from the type. Nothing here keeps changing state, so
 * the answers depend on the arguments alone.
 */
#include "battle/core/BattleSetUpTable.h"

#include "core/defines/GameDefine.h"

namespace Veyrun {
namespace {

using T = BattleTypeDefine;
using S = BattleSetUp;

// Fields left out at the end of a row take the defaults of BattleSetUpRow. The values are
// positional, so a row that needs a late flag must spell out the earlier ones.
constexpr BattleSetUpRow kRows[] = {
    {T::FUBEN, S::PVE},
    {T::EVERYDAY_FUBEN, S::PVE},
    {T::WUJIN, S::PVE, false, false, S::NoPfbHouTaiPVE},
    {T::JJC, S::JJCVideoWithPfb, true, true},
    {T::BOSS, S::PVE},
    {T::TESHUFUBEN, S::PVE},
    {T::BOSSHUODONG, S::PVE},
    {T::QIECUO, S::QieCuo, true, false},
    {T::XUEZHAN, S::PVPXueZhan, true, true},
    {T::XUEZHAN_BIWU, S::PVPXueZhan, true, true},
    {T::SHENYUAN, S::PVEVideoWithPfb, false, true},
    {T::WEIJIE, S::PVE},
    {T::SHENGE_SHILIAN, S::PVE},
#if VEYRUN_DEV_TOOLS
    {T::CESHI_ZHANDOU, S::CeShi, true, false, S::None, S::None, true},
#endif
    {T::XIANDINGZHAOMU, S::EVE},
    {T::SHENHUASHILIAN, S::ShenHuaBossVideo, false, true},
    {T::WUXIANBOSS, S::PVEVideoWithPfb, false, true},
    {T::CAICAIKANZHANDOU, S::JJCVideoWithPfb, true, true, S::None, S::PVPXueZhan},
    {T::ZHONGJIWUXIANBOSS, S::PVEVideoWithPfb, false, true},
    {T::WEIMIANZHANYUXUAN, S::PVPXueZhan, true, true, S::None, S::None, false, true},
    {T::WEIMIANZHANBIWU, S::PVPXueZhan, true, true, S::None, S::None, false, true},
    {T::SHUANGMIANBOSS, S::PVEVideoWithPfb, false, true},
    {T::BOSSRAID, S::PVEVideoWithPfb, false, true},
    {T::JINJIESHILIAN, S::PVE, false, false, S::NoPfbHouTaiPVE},
#if VEYRUN_DEV_TOOLS
    {T::CESHI_YANZHENGMANHUANG, S::ManHuangVideoNoPfb, false, true},
    {T::CESHI_YANZHENGPVP, S::PVPXueZhan, true, true},
#endif
};

}  // namespace

std::span<const BattleSetUpRow> BattleSetUpRows() { return kRows; }

// The first matching row wins, so a second row of the same type would never be found. The pointer
// refers to static storage and stays valid.
const BattleSetUpRow* BattleSetUpOf(int32_t battleType) {
  for (const BattleSetUpRow& row : kRows)
    if (row.battleType == battleType) return &row;
  return nullptr;
}

int32_t PveFirstMainNuQi(int32_t battleType, int32_t tempLateId) {
  return battleType == T::FUBEN && tempLateId == 1 ? 1100 : 0;
}

// For the trial, every fight other than 0 gives 701.
int32_t BackgroundBuZhenId(int32_t battleType, int32_t fight) {
  if (battleType == T::WUJIN) return 160;
  if (battleType == T::JINJIESHILIAN) return fight == 0 ? 700 : 701;
  return -1;
}

#if VEYRUN_DEV_TOOLS
// A seed of 0 counts as none.
int32_t CeShiSeed(int32_t remberSeed) { return remberSeed != 0 ? remberSeed : 8463468; }
#endif

}  // namespace Veyrun
