/*
 * Reads message 1226 straight into the model's two fields through a layout that is built on the
 * first call and reused by later ones, and hands back the result of ReadWhole.
 */
#include "models/events/MuShenModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool MuShenModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&MuShenModel::Update, this, json);
  using M = MuShenModel;
  static const JsonLayout<M> layout = JsonLayout<M>().Int32("a", &M::level).Int32("b", &M::exp);
  return Models::ReadWhole(layout, *this, json, "MuShenModel.Update", 1226);
}

const std::vector<ResponseTable::Row> MuShenModel::responseRows{
    {1226, {MSG(mushenModel, MuShenModel, Update)}},  // RESPONSE_MUSHENJITAN
};

}  // namespace Veyrun
