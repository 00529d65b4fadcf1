/*
 * Replaces the held records with those of message 1103. Update reads the list elements into new
 * records, collects them aside and moves them into cells at the end; nothing is merged with the
 * earlier list.
 */
#include "models/XueZhanZhanJiModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool XueZhanZhanJiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XueZhanZhanJiModel::Update, this, json);
  using V = XueZhanZhanJiVo;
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
  // Without this array the held cells stay as they are, while an empty array clears them. At this
  // level "a" is the list, but inside a record it is templateId.
  const Json* list = Models::FindArray(json, "a", where, 1103);
  if (!list) return false;
  std::vector<std::shared_ptr<V>> next;
  Models::ForEachElement(*list, where, 1103, "record", [&](const Json& element, std::string& reason) {
    auto vo = std::make_shared<V>();
    // A record that fails to read is skipped and the others are kept.
    if (!layout.Read(*vo, element, &reason)) return false;
    next.push_back(std::move(vo));
    return true;
  });
  cells = std::move(next);
  return true;
}

const std::vector<ResponseTable::Row> XueZhanZhanJiModel::responseRows{
    {1103, {MSG(xueZhanZhanJiModel, XueZhanZhanJiModel, Update)}},  // RESPONSE_XUEZHAN_ZHANJI
};

}  // namespace Veyrun
