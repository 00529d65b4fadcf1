#pragma once
// What the chat model hands the chat screen: the count of private messages the screen takes as
// read (its class-wide lastReadPrivateMsg). The screen belongs to the main-screen layer; until
// it installs itself a stand-in keeps the count.

#include <cstdint>

#include "base/SeamStandIn.h"

namespace Veyrun {

class IChatScreenState {
 public:
  virtual ~IChatScreenState() = default;
  virtual void SetLastReadPrivateMsg(int32_t count) = 0;
};

namespace ModelServices {

class ChatScreenStateStandIn final : public IChatScreenState {
 public:
  void SetLastReadPrivateMsg(int32_t count) override { lastReadPrivateMsg = count; }
  int32_t lastReadPrivateMsg = 0;
};

using ChatScreenStateSeam = Seam<IChatScreenState, ChatScreenStateStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
