#pragma once
// The client's renderer with the game's own passes: the blur feature joins the pipeline's
// renderer, so every camera it renders gets the blur pass; the scope's end takes it out again.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Scenes {

void InstallRenderer(InstallScope& scope);

}  // namespace Veyrun::Scenes
