#pragma once
// Presentation and naming tables: the music that can be chosen, the region list of the settings
// screen, the chat emotes, the odds shown for recruitment pools and the word lists of random
// role names.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/audio/StaticMusicVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticTanSuoMapPool;

class StaticMusicPool;
extern template class Tables::ListPool<StaticMusicVo, StaticMusicPool>;
class StaticMusicPool final : public Tables::ListPool<StaticMusicVo, StaticMusicPool> {
 public:
  // The first row of that id; none else.
  const StaticMusicVo* GetStaticDataVo(int32_t id) const;
  // The music of the player's exploration maps (their ids, in the player's order): for each map
  // the music row its map row names, each piece once, in the order the maps first use it. A map
  // without a map row, or whose music has no row, adds nothing.
  std::vector<std::shared_ptr<const StaticMusicVo>> GetPlayList(std::span<const int32_t> playerMapIds,
                                                                const StaticTanSuoMapPool* maps) const;
};

// One first-level region of the settings screen's region picker.
struct StaticCitySetVo {
  std::string name1;
  std::vector<std::string> name2;  // its second-level names; empty pieces skipped
  static const Tables::TableLayout<StaticCitySetVo>& Layout();
};

class StaticCitySetPool;
extern template class Tables::ListPool<StaticCitySetVo, StaticCitySetPool>;
class StaticCitySetPool final : public Tables::ListPool<StaticCitySetVo, StaticCitySetPool> {
 public:
  // Also appends each row's name1 to cityname1.
  void AddData(const Tables::TableLines& lines) override;
  // The first row whose name1 is exactly that text; none else.
  const StaticCitySetVo* GetStaticDataVo(const std::string& name1) const;

  // Every row's name1, in file order, once per row.
  std::vector<std::string> cityname1;
};

// One chat emote.
struct StaticBiaoQingVo {
  int32_t id = 0;
  std::string chatString;  // the code standing for the emote in chat text
  int32_t type = 0;        // the page of the emote picker
  bool free = false;       // needs no unlocking
  std::string icon;
  // The display size; both cells present or both absent (then 0).
  int32_t width = 0;
  int32_t height = 0;
  static const Tables::TableLayout<StaticBiaoQingVo>& Layout();
};

class StaticBiaoQingPool;
extern template class Tables::ListPool<StaticBiaoQingVo, StaticBiaoQingPool>;
class StaticBiaoQingPool final : public Tables::ListPool<StaticBiaoQingVo, StaticBiaoQingPool> {
 public:
  const StaticBiaoQingVo* GetStaticDataVoById(int32_t id) const;
  // Exact, case-sensitive equality.
  const StaticBiaoQingVo* GetStaticDataVoByChatString(const std::string& chatString) const;
  // Every row of that page, in file order.
  std::vector<const StaticBiaoQingVo*> GetStaticDataVoByType(int32_t type) const;
};

// One hero line of a recruitment pool's odds.
struct StaticBoxShowVo {
  int32_t poolId = 0;
  int32_t heroId = 0;
  int32_t color = 0;  // not read: the screens take the colour from the hero template
  std::string rate;   // shown as written: a percent number, maybe with a trailing "%"
  static const Tables::TableLayout<StaticBoxShowVo>& Layout();
};

class StaticBoxShowPool;
extern template class Tables::ListPool<StaticBoxShowVo, StaticBoxShowPool>;
class StaticBoxShowPool final : public Tables::ListPool<StaticBoxShowVo, StaticBoxShowPool> {
 public:
  // Every row of that pool, in file order; empty when it has none.
  std::vector<const StaticBoxShowVo*> GetStaticDataVo(int32_t poolId) const;
};

// The two word lists random role names are made of; no row record.
class StaticRandomNamePool final : public Tables::TablePoolBase {
 public:
  // A uniform draw in [0, maxExclusive); 0 when the range is empty.
  using UniformSource = std::function<int32_t(int32_t maxExclusive)>;

  // Cell 0 of each row line, when not empty, goes to xingrongci; cell 1, when there and not
  // empty, to names. The lists fill independently.
  void AddData(const Tables::TableLines& lines) override;
  size_t RowCount() const override { return rowCount; }

  // A first part and a second part drawn independently and joined with nothing between; an
  // empty list gives "" for its part.
  std::string GetName() const;
  // The draws of GetName; the engine's random generator unless set.
  void SetUniformSource(UniformSource source);

  std::vector<std::string> xingrongci;  // first parts
  std::vector<std::string> names;       // second parts
  size_t rowCount = 0;

 private:
  UniformSource draw_;
};

}  // namespace Veyrun
