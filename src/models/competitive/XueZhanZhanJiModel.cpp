/*
 * Replaces the list of fight records with the contents of message 1103, reading each element of
 * its array through one static layout into a XueZhanZhanJiVo.
 */
#include "models/competitive/XueZhanZhanJiModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool XueZhanZhanJiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XueZhanZhanJiModel::Update, this, json);
  using V = XueZhanZhanJiVo;
  // These keys belong to one record: "a" here is the portrait, while "a" of the message itself is
  // the array of records.
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::templateId)
                                          .Text("b", &V::roleName)
                                          .Int32("c", &V::level)
                                          .Text("d", &V::roleId)
                                          .Int64("e", &V::zhanli)
                                          .Int32("f", &V::jifen)
                                          .Int32("g", &V::winCamp)
                                          .Int64("h", &V::time)
                                          .Bool("i", &V::suo)
                                          .Int32("j", &V::index);
  constexpr const char* where = "XueZhanZhanJiModel.Update";
  if (!Models::IsMessage(json, where, 1103)) return false;
  // Without the array the old records stay and the method still returns true; false is left for
  // input that is no message at all.
  if (const Json* list = Models::FindArray(json, "a", where, 1103)) {
    // Assigned whole, not merged by index: a record the message no longer carries disappears, and
    // an empty array empties the list.
    cells = KeyedMerge::ReadAll<V>(
        *list, [](V& vo, const Json& element, std::string* notes) { return layout.Read(vo, element, notes); },
        {where, 1103, "record"});
  }
  return true;
}

const std::vector<ResponseTable::Row> XueZhanZhanJiModel::responseRows{
    {1103, {MSG(xueZhanZhanJiModel, XueZhanZhanJiModel, Update)}},  // RESPONSE_XUEZHAN_ZHANJI
};

}  // namespace Veyrun
