#pragma once
// One owned exhibit: its star and awakening levels, the copies obtained, and its red dots.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Json.h"
#include "base/JsonLayout.h"
#include "core/ModelBase.h"

namespace Veyrun {

struct StaticChenLiePinVo;

class ChenLiePinVo : public ModelBase {
 public:
  // "a" id (the record's id), "b" starLevel, "c" juexingLevel, "d" hadGetNum.
  static const JsonLayout<ChenLiePinVo>& Layout();

  // Reads one exhibit element; one without a readable "a" changes nothing and returns false with
  // `reason`, another key that cannot be read keeps its field (noted). The red dot is recomputed
  // on every accepted read.
  bool Update(const Json& data, std::string* reason = nullptr);
  // The exhibit's table row; looked up again whenever `id` has changed since the last lookup.
  // Null (logged once per id) when the table has no row for it.
  const StaticChenLiePinVo* staticChenLiePinVo();
  // The same row as a handle that keeps its table alive, for records kept across frames.
  std::shared_ptr<const StaticChenLiePinVo> HoldStaticChenLiePinVo();
  // Fragments left over once every remaining star step up to 25 is paid for; never below 0.
  int32_t GetXianJiNum();

  int32_t id = 0;
  int32_t starLevel = 0;
  int32_t juexingLevel = 0;
  int32_t hadGetNum = 0;
  bool tip = false;
  bool newTip = false;

 private:
  std::shared_ptr<const StaticChenLiePinVo> _staticChenLiePinVo;
  int32_t rowId_ = 0;                       // the id `_staticChenLiePinVo` was resolved for
  std::optional<int32_t> missingLoggedId_;  // keeps a missing row from logging on every read
};

}  // namespace Veyrun
