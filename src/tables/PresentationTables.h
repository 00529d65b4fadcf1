#pragma once
// Presentation and naming tables: the pools. The music table reads its columns; the others are
// not read yet and count their rows.

#include <memory>
#include <span>
#include <vector>

#include "framework/audio/StaticMusicVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticTanSuoMapPool;

extern template class Tables::ListPool<StaticMusicVo>;
class StaticMusicPool final : public Tables::ListPool<StaticMusicVo> {
 public:
  // The first row of that id; none else.
  const StaticMusicVo* GetStaticDataVo(int32_t id) const;
  // The music of the player's exploration maps (their ids, in the player's order): for each map
  // the music row its map row names, each piece once, in the order the maps first use it. A map
  // without a map row, or whose music has no row, adds nothing.
  std::vector<std::shared_ptr<const StaticMusicVo>> GetPlayList(std::span<const int32_t> playerMapIds,
                                                                const StaticTanSuoMapPool* maps) const;
};
class StaticBiaoQingPool final : public Tables::MinimalPool {};
class StaticCitySetPool final : public Tables::MinimalPool {};
class StaticRandomNamePool final : public Tables::MinimalPool {};
class StaticBoxShowPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
