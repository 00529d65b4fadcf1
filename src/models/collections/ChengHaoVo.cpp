/*
 * Reads one title record from JSON through a layout that is built on first use and then shared by
 * every record.
 */
#include "models/collections/ChengHaoVo.h"

#include "base/HotFix.h"
#include "base/JsonLayout.h"

namespace Veyrun {

namespace {

const JsonLayout<ChengHaoVo>& TitleLayout() {
  // Only "a" identifies the record; "b" and "c" may be absent. newChengHao is not in the layout,
  // so a read leaves it alone.
  static const JsonLayout<ChengHaoVo> layout = JsonLayout<ChengHaoVo>()
                                                   .Int32("a", &ChengHaoVo::id, JsonPresence::Id)
                                                   .Int32("b", &ChengHaoVo::level, JsonPresence::Optional)
                                                   .Int64("c", &ChengHaoVo::limitTime, JsonPresence::Optional);
  return layout;
}

}  // namespace

bool ChengHaoVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ChengHaoVo::Update, this, json, reason);
  return TitleLayout().Read(*this, json, reason);
}

}  // namespace Veyrun
