#pragma once
// One mail: the record of the player's mailbox and of the raid, contest and weekly-arena
// mailboxes.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"
#include "core/DropVo.h"

namespace Veyrun {

class EmailVo {
 public:
  static constexpr const char* kSystemSender = "系统";

  // "a" id (required), "b" kind, "c" title, "d" body, "e" reward string, "f" sending time,
  // "g" rewards claimed, "h" sender, "i" read. A body once received stays; an empty sender
  // becomes the system. False (nothing changed) when it is no object or "a" cannot be read;
  // another key that cannot be read keeps its field, noted in `reason`.
  bool Update(const JsonView& json, std::string* reason = nullptr);

  int32_t id = 0;
  int32_t eType = 0;
  std::string title;
  std::string content;
  std::vector<DropVo> reward;
  std::string sendName;
  int64_t sendTime = 0;  // server milliseconds
  bool getReward = false;
  bool read = false;
};

}  // namespace Veyrun
