#pragma once
// Opens the native layer's customer-service view, without or with the player's role card.

namespace Veyrun {

class KeFuTool {
 public:
  static void Show();
  // Before login the role fields go out empty (logged).
  static void ShowInGame();
};

}  // namespace Veyrun
