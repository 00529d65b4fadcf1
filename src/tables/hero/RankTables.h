#pragma once
// Main-character rank tables: one row per rank of the player's own role (experience, boss
// gate, stamina cap and what the rank unlocks), and the rank bosses.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/DropVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// One unlock of a rank: "type|num". Kinds the rank screens show: 3 main skill id, 4 system id,
// 5 exploration map id, 6 number of formation slots.
class OpenParam {
 public:
  int32_t type = 0;
  int32_t num = 0;

  OpenParam() = default;
  OpenParam(int32_t t, int32_t n) : type(t), num(n) {}
  // "type|num"; further fields are ignored. A malformed unlock is logged and stays empty.
  explicit OpenParam(const std::string& str);

  // Unlocks joined by "#", empty pieces skipped; malformed ones are skipped with a log line.
  static std::vector<OpenParam> GetList(const std::string& str);

  // The strict forms the table reader uses: false with the reason at the first bad unlock.
  static bool TryParse(std::string_view str, OpenParam& out, std::string* reason);
  static bool TryGetList(std::string_view str, std::vector<OpenParam>& out, std::string* reason);

  bool operator==(const OpenParam&) const = default;
};

struct StaticZhuJueWeiJieVo {
  int32_t level = 0;
  int64_t exp = 0;     // the cell holds a 32-bit number
  int32_t bossId = 0;  // 0: no boss gate
  std::string weiJieName;
  std::string desc;
  std::string icon;
  int32_t sLevel = 0;
  int32_t lLevel = 0;
  std::vector<DropVo> rewards;
  int32_t taskId = -1;
  std::vector<OpenParam> openParams;
  int32_t tilishangxian = 0;
  static const Tables::TableLayout<StaticZhuJueWeiJieVo>& Layout();
};

class StaticZhuJueWeiJiePool;
extern template class Tables::ListPool<StaticZhuJueWeiJieVo, StaticZhuJueWeiJiePool>;
class StaticZhuJueWeiJiePool final : public Tables::ListPool<StaticZhuJueWeiJieVo, StaticZhuJueWeiJiePool> {
 public:
  const StaticZhuJueWeiJieVo* GetStaticDataVo(int32_t level) const;
  // The last row of the file, the highest rank; null for an empty table.
  const StaticZhuJueWeiJieVo* GetMaxStaticDataVo() const;
};

struct StaticZhuJueWeiJieBossVo {
  int32_t bossId = 0;
  static const Tables::TableLayout<StaticZhuJueWeiJieBossVo>& Layout();
};

class StaticZhuJueWeiJieBossPool;
extern template class Tables::ListPool<StaticZhuJueWeiJieBossVo, StaticZhuJueWeiJieBossPool>;
class StaticZhuJueWeiJieBossPool final : public Tables::ListPool<StaticZhuJueWeiJieBossVo, StaticZhuJueWeiJieBossPool> {
 public:
  const StaticZhuJueWeiJieBossVo* GetStaticDataVo(int32_t bossId) const;
};

}  // namespace Veyrun
