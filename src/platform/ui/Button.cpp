#include "platform/ui/Button.h"

namespace Veyrun::Ui {

void Button::SetOnClick(Handler handler) {
  onClick_.clear();
  if (handler) onClick_.push_back(std::move(handler));
}

void Button::AddOnClick(Handler handler) {
  if (handler) onClick_.push_back(std::move(handler));
}

void Button::Invoke() {
  if (!isEnabled || !enabled()) return;
  // A handler may replace the handlers while they run.
  auto handlers = onClick_;
  Engine::GameObject* clicked = gameObject();
  for (auto& handler : handlers) handler(clicked);
}

}  // namespace Veyrun::Ui
