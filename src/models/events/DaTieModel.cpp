/*
 * Copies the eight short keys of response 1224 into the mini-game's fields through a single layout
 * table and hands back the reader's verdict.
 */
#include "models/events/DaTieModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool DaTieModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&DaTieModel::Update, this, json);
  using M = DaTieModel;
  // Built on the first call and reused afterwards. sendGameTime has no key here, so a message
  // leaves the screen's own mark as it was, to be compared with the gameTime just read.
  static const JsonLayout<M> layout = JsonLayout<M>()
                                          .Int32("a", &M::luhuo)
                                          .Flag01("b", &M::inGame)
                                          .Flag01("c", &M::free)
                                          .Int32("d", &M::gameTime)
                                          .Int32("e", &M::totalTie)
                                          .Int32("f", &M::beishu)
                                          .Int32("g", &M::zsBuyTime)
                                          .Int32("h", &M::jjBuyTime);
  return Models::ReadWhole(layout, *this, json, "DaTieModel.Update", 1224);
}

const std::vector<ResponseTable::Row> DaTieModel::responseRows{
    {1224, {MSG(daTieModel, DaTieModel, Update)}},  // RESPONSE_DATIE
};

}  // namespace Veyrun
