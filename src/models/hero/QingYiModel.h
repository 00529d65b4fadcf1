#pragma once
// Hero affection (1212): one record per hero template, in order of first arrival.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class QingYiVo {
 public:
  int32_t templateId = 0;
  std::vector<int32_t> indexes;  // the affection entries unlocked, as the latest message lists them

  // One element of "a": keys "a" and "b"; false (the record unchanged) when one is missing or
  // malformed.
  bool Update(const Json& data, std::string* reason = nullptr);
};

class QingYiModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Record = std::shared_ptr<QingYiVo>;

  // 1212: every element of "a" merged by its template id; a malformed element is skipped with a
  // log line. A message without the array "a" is rejected.
  bool Update(const Json& json);
  Record GetQingYiVo(int32_t templateId) const;

  std::vector<Record> qingYiVos;
};

}  // namespace Veyrun
