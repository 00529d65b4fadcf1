#pragma once
// The login scene of the desktop player, as the engine's scene asset holds it: the asset system
// (made once and kept across scene loads), the login scene's panel manager with its cameras,
// centre and tip slot, the account entry, and the first screen with its logo. "StartScene" puts
// the entry object in front of it; "RestartScene", loaded by a logout, is the scene alone, so
// the first screen takes its short path.

namespace Veyrun::PlayerHost {

// Builds the scene into the scene being loaded.
void BuildLoginScene();

}  // namespace Veyrun::PlayerHost
