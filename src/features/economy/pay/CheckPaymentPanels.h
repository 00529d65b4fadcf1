#pragma once
// The check for store orders paid but not yet credited: a confirm screen (5003) asks the native
// layer for its pending orders and waits for one reply; an empty one says there are none, any
// other opens the info screen (5002), which shows the text and puts it on the clipboard for
// customer service. The wait ends with the reply, with the confirm screen or after 30 s.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class CheckPaymentConfirmPanel : public BasePanel {
 public:
  static constexpr const char* kNoOrderTip = "当前没有未到账的订单";
  // Seconds of game time the reply is waited for.
  static constexpr float kReplyWaitSeconds = 30;

  static Prefab::Node Describe();

  Engine::Ref<Engine::GameObject> btnOK;

  void Start() override;
  void OnDestroy() override;
  // Asks once: a second press while the reply is awaited asks nothing more.
  void BtnClick(Engine::GameObject* clicked);
  void OnCheckPaymentQueueThenFinish(const Payload& text);
  // No reply in time: the wait ends, and the OK may ask again.
  void OnReplyTimeout(const Payload& unused);

  bool Waiting() const { return waiting_; }

 private:
  void StopWaiting();
  bool waiting_ = false;
};

class CheckPaymentPanel : public BasePanel {
 public:
  // The native layer's command that puts its text on the system clipboard.
  static constexpr const char* kClipboardCommand = "CopyToClipboard";
  // The longest part of the native text shown and copied, in bytes.
  static constexpr size_t kMaxInfoBytes = 4096;

  static Prefab::Node Describe();
  // At most kMaxInfoBytes of `text`, never cutting a UTF-8 character.
  static std::string_view Cut(std::string_view text);

  Engine::Ref<Ui::Label> txtInfo;

  // The text comes from the native layer: it is shown with its markup escaped and never logged.
  void Create(const std::string& jsonStr);
};

}  // namespace Veyrun
