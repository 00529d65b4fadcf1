#pragma once
// The weekly arena's own fight records (1103), rebuilt by each message.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class XueZhanZhanJiVo {
 public:
  int32_t templateId = 0;  // the opponent's portrait
  std::string roleName;
  int32_t level = 0;
  std::string roleId;
  int64_t zhanli = 0;
  int32_t jifen = 0;
  int32_t winCamp = 0;
  int64_t time = 0;  // server epoch milliseconds
  bool suo = false;  // the record is locked
  int32_t index = 0;
};

class XueZhanZhanJiModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1103: the list is rebuilt from "a"; a key a record cannot give keeps its default, with a
  // log line, and a message without the array changes nothing.
  bool Update(const Json& json);

  std::vector<std::shared_ptr<XueZhanZhanJiVo>> cells;
};

}  // namespace Veyrun
