#pragma once
// The daily dungeons, one record per dungeon type in order of first arrival, and the dungeon
// whose stage is in progress (1216).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class EverydayFuBenVo {
 public:
  int32_t type = 0;
  int32_t nowId = 0;        // stage in progress; 0: none
  int32_t nowProgress = 0;  // the server's progress plus 1
  std::vector<int32_t> nowKillEnemys;
  std::vector<int32_t> nowOpenBoxIds;
  bool blOpenBlocker = false;  // the dungeon map's own state
  int32_t saoDangTime = 0;     // sweeps used today

  // One element of "a": every key "a" to "f"; false (the record unchanged) when one is missing
  // or malformed.
  bool Update(const Json& data, std::string* reason = nullptr);
};

class EverydayFuBenModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Record = std::shared_ptr<EverydayFuBenVo>;

  // 1216: every element of "a" merged by its type; a malformed element is skipped with a log
  // line. A message without the array "a" is rejected.
  bool Update(const Json& json);
  Record GetVo(int32_t type) const;

  std::vector<Record> vos;
  Record nowFuBenVo;  // the last record of the latest response with a stage in progress
  int32_t maxSaoDangTime = 3;
  // The daily dungeon type of the battle being started; set by the dungeon screens.
  int32_t remberBattleFuBenType = -1;
};

}  // namespace Veyrun
