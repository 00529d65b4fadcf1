#pragma once
// The player's bag: one record per bag entry, each naming an item row and its count, merged by
// the entry's index from the bag message (1003). Currencies live in the role record.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

struct StaticItemVo;

class PackageVo {
 public:
  // "a" index, "b" item id, "c" count; false (nothing changed) when it is no object or "a" cannot
  // be read. Another key that cannot be read keeps its field, noted in `notes`.
  bool Update(const Json& json, std::string* notes = nullptr);
  // The item row of recordId, looked up on first use and again whenever recordId has changed;
  // null when the table is not loaded or has no such row.
  const StaticItemVo* staticItemVo();

  int32_t index = 0;
  int32_t recordId = 0;
  int32_t num = 1;

 private:
  std::shared_ptr<const StaticItemVo> _staticItemVo;
  int32_t resolvedId_ = 0;  // the recordId _staticItemVo belongs to
};

class PackageModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Item = std::shared_ptr<PackageVo>;

  // 1003: every changed entry of "a" in order; an entry whose count is 0 goes. A message without
  // the array "a" is rejected; an element without its keys is skipped with a log line.
  bool Update(const Json& json);
  Item GetItemByIndex(int32_t index) const;
  // The first record of that item, in list order, or null.
  Item GetItemByTemplateId(int32_t templateId) const;
  void RemoveItem(const Item& vo);
  // New lists, in list order, of the records whose item row has that subType / itemType.
  std::vector<Item> GetItemByTypeint(int32_t itemType) const;
  std::vector<Item> GetItemByItemType(int32_t itemType) const;

  std::vector<Item> items;
  // Some entry is a usable item whose use level the role has reached.
  bool tip = false;

 private:
  void CheckTip();
};

}  // namespace Veyrun
