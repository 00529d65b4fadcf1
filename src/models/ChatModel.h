#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class ChatModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1005: One chat message, appended to the channels it belongs to unless filtered.
  bool Update(const Json& json);
  // 1058: One server announcement, appended and shown in the marquee.
  bool UpdateGongGao(const Json& json);
  // Replays the private messages saved on the device.
  void InitPivateChat();
};

}  // namespace Veyrun
