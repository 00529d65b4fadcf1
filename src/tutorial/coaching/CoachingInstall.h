#pragma once
// The coaching after a lost battle joins the game: its screen, its answer to those that open it,
// its tap check and the area mask's script functions, all undone when the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Tutorial {

void InstallCoaching(InstallScope& scope);

}  // namespace Veyrun::Tutorial
