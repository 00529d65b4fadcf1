#pragma once
// Steps the common widgets take on their authored child objects, each doing nothing when the
// object is not set: show or hide it, and make `handler` its button's only click handler (adding
// the button when it has none). And two steps of the common screens: closing one, and loading an
// asset whose handle the screen keeps.

#include <functional>
#include <string>

#include "platform/assets/AssetTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class BasePanel;

void ShowObject(const Engine::Ref<Engine::GameObject>& object, bool shown);
void BindClick(Engine::GameObject* object, std::function<void(Engine::GameObject* clicked)> handler);

// Through the panel manager (UIManager.DestroyInt by its id) when the manager holds it, else its
// object is destroyed.
void ClosePanel(BasePanel* panel);
// Loads `path`; the handle joins the panel's handles and `onLoaded` gets the asset (null when
// missing). Nothing runs (and the handle goes) when the panel is gone by then.
void LoadForPanel(BasePanel* panel, const std::string& path, Assets::AssetKind kind,
                  std::function<void(const Assets::Asset* asset)> onLoaded);

}  // namespace Veyrun
