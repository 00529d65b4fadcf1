#include "core/ResponseSuccessData.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using P = JsonPresence;

const JsonLayout<ResponseSuccessData>& NoticeLayout() {
  static const JsonLayout<ResponseSuccessData> layout = JsonLayout<ResponseSuccessData>()
                                                            .Int32("a", &ResponseSuccessData::successType, P::Optional)
                                                            .Int32("b", &ResponseSuccessData::param1, P::Optional)
                                                            .Text("c", &ResponseSuccessData::param2, P::Optional)
                                                            .Int32("d", &ResponseSuccessData::requestId, P::Optional);
  return layout;
}

}  // namespace

bool ResponseSuccessData::Update(const JsonView& json) {
  VEYRUN_HOTFIX(&ResponseSuccessData::Update, this, json);
  // Each notice stands alone: what it leaves out reads as empty, not as the last notice's.
  ResponseSuccessData next;
  std::string reason;
  if (!NoticeLayout().Read(next, json, &reason)) {
    Engine::Debug::LogError("ResponseSuccessData.Update: response 1004: " + reason);
    return false;
  }
  // A key of the wrong kind reads as empty, as an absent one does.
  if (!reason.empty())
    Engine::Debug::LogError("ResponseSuccessData.Update: response 1004: " + reason + "; the rest applied");
  successType = next.successType;
  param1 = next.param1;
  param2 = std::move(next.param2);
  requestId = next.requestId;
  return true;
}

}  // namespace Veyrun
