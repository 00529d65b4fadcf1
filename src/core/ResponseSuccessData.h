#pragma once
// The last success or error notice of the server (response 1004).

#include <cstdint>
#include <string>

#include "base/Json.h"
#include "base/JsonView.h"
#include "core/ModelBase.h"

namespace Veyrun {

class ResponseSuccessData : public ModelBase {
 public:
  // "a" success type, "b" integer parameter, "c" text parameter, "d" request id; an absent key
  // reads as 0 or "". A key of the wrong kind rejects the whole message and keeps the last notice.
  bool Update(const JsonView& json);

  int32_t successType = 0;
  int32_t param1 = 0;
  std::string param2;
  int32_t requestId = 0;
};

}  // namespace Veyrun
