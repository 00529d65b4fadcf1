/*
 * Ties response 1226 to Update, which past its VEYRUN_HOTFIX line returns true without reading the
 * message.
 */
#include "models/MuShenModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool MuShenModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&MuShenModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> MuShenModel::responseRows{
    {1226, {MSG(mushenModel, MuShenModel, Update)}},  // RESPONSE_MUSHENJITAN
};

}  // namespace Veyrun
