#pragma once
// The native message bridge, as the entry object and the URL helper reach it: commands out to the
// phone's native layer, callbacks in from it.

#include <string_view>

#include "base/Seam.h"

namespace Veyrun {

class IMobileMessageTool {
 public:
  virtual ~IMobileMessageTool() = default;
  virtual void SendMessage(std::string_view type, std::string_view msg) = 0;
  virtual void CallFunc(std::string_view code, std::string_view param) = 0;
  // The native layer's answers on the QQ and WeChat apps; both true until it has answered.
  virtual bool QQInstalled() { return true; }
  virtual bool WeiXinInstalled() { return true; }
};

namespace StandIns {
class MobileMessageTool;
}
using MobileMessageSeam = Seam<IMobileMessageTool, StandIns::MobileMessageTool>;
extern template class Seam<IMobileMessageTool, StandIns::MobileMessageTool>;

}  // namespace Veyrun
