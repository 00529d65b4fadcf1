#pragma once
// The main scene the login road ends in: its panel manager (MainSceneManager) with the UI
// cameras, and the main panel under it as the manager's `mainPanel`. Hosts register BuildMainScene
// for "MainScene"; screen tests place the panel under a manager of their own.

#include <functional>

namespace Veyrun {
class MainPanel;
class MainSceneManager;
}  // namespace Veyrun

namespace Veyrun::UiMain {

using OnMainPanelStarted = std::function<void(MainPanel&)>;

// Builds the main panel under the manager's object and makes it the manager's `mainPanel`;
// `onStarted` runs once the panel's first frame is done. Null (logged) when the build fails.
MainPanel* PlaceMainPanel(MainSceneManager& manager, OnMainPanelStarted onStarted = nullptr);
// The whole scene: "MainUIRoot" (Ui::Root, MainSceneManager) with "Camera", "Camera2", "Center",
// "TipsTrans" and the main panel.
MainPanel* BuildMainScene(OnMainPanelStarted onStarted = nullptr);

}  // namespace Veyrun::UiMain
