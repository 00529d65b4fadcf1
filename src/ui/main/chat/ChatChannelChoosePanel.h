#pragma once
// The channel chooser (screen 367): slides in with one row per private partner of the shown
// private channel and one per other enabled channel. Nothing opens it and no template path is
// catalogued for its id; it is kept ready for a window that asks for it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class TweenPosition;
}

namespace Veyrun {

class EndlessScrollView;

class ChatChannelChoosePanel : public BasePanel {
 public:
  // Authored.
  Engine::Ref<EndlessScrollView> scroller;
  Engine::Ref<Ui::TweenPosition> tw;

  bool open = false;
  int32_t nowState = 0;  // the channel shown when it opened

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(int32_t state);
  void ShowView(const Payload& obj);
  // ChatChannelClose: slides back out; the panel stays. The base panel's Hide stays callable.
  using BasePanel::Hide;
  void Hide(const Payload& obj);

  // The rows' data for the shown channel `state`, in list order: [channel, name] pairs.
  static std::vector<std::pair<int32_t, std::string>> Rows(int32_t state);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
