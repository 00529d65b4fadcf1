#pragma once
// The weekly arena's mailbox (1102): the contest's mailbox class under the arena's code.

#include <cstdint>
#include <vector>

#include "core/ResponseTable.h"
#include "models/contest/WeiMianZhanEmailModel.h"

namespace Veyrun {

class XueZhanEmailModel : public WeiMianZhanEmailModel {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;

  XueZhanEmailModel() : WeiMianZhanEmailModel(1102, "XueZhanEmailModel.Update") {}
};

}  // namespace Veyrun
