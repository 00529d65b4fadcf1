#include "models/role/OpenSystemModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

namespace {

struct Shown {
  std::vector<int32_t> openIds;
  std::vector<int32_t> guankaIds;
  std::vector<int32_t> openBtns;
};

void Append(std::vector<int32_t>& to, const std::vector<int32_t>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

bool OpenSystemModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&OpenSystemModel::Update, this, json);
  static const JsonLayout<Shown> layout = JsonLayout<Shown>()
                                              .Int32List("openIds", &Shown::openIds)
                                              .Int32List("guankaIds", &Shown::guankaIds)
                                              .Int32List("openBtns", &Shown::openBtns);
  Shown shown;
  if (!Models::ReadWhole(layout, shown, json, "OpenSystemModel.Update", 1081)) return false;
  Append(openIds, shown.openIds);
  Append(guankaIds, shown.guankaIds);
  Append(openBtns, shown.openBtns);
  return true;
}

const std::vector<ResponseTable::Row> OpenSystemModel::responseRows{
    {1081, {MSG(openSystemModel, OpenSystemModel, Update)}},  // RESPONSE_OPENSYSTEM
};

}  // namespace Veyrun
