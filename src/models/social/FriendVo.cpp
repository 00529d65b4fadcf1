/*
 * Reads a role record from a JSON object through one table that ties the keys "a" to "f" to fields
 * of FriendVo; `ip` has no key there, so an update leaves it alone.
 */
#include "models/social/FriendVo.h"

#include "base/HotFix.h"
#include "base/JsonLayout.h"

namespace Veyrun {

namespace {

const JsonLayout<FriendVo>& Layout() {
  using V = FriendVo;
  // Built at the first call and shared by later reads of any record, as it holds member pointers
  // and no record.
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::templateId)
                                          .Text("b", &V::roleId, JsonPresence::Id)
                                          .Text("c", &V::name)
                                          .Int32("d", &V::level)
                                          .Int32("e", &V::chenghaoId)
                                          .Flag01("f", &V::online);
  return layout;
}

}  // namespace

bool FriendVo::Update(const JsonView& json, std::string* reason) {
  VEYRUN_HOTFIX(&FriendVo::Update, this, json, reason);
  return Layout().Read(*this, json, reason);
}

}  // namespace Veyrun
