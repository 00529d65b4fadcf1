#pragma once
// A button: click handlers run in order when the object is clicked (Events::Click).

#include <functional>
#include <vector>

#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::Ui {

class Button final : public Engine::Behaviour {
 public:
  using Handler = std::function<void(Engine::GameObject* clicked)>;

  bool isEnabled = true;
  // Replaces every handler.
  void SetOnClick(Handler handler);
  void AddOnClick(Handler handler);
  void ClearOnClick() { onClick_.clear(); }
  size_t handlerCount() const { return onClick_.size(); }
  void Invoke();

 private:
  std::vector<Handler> onClick_;
};

}  // namespace Veyrun::Ui
