#pragma once
// Development builds: what a road finds in the UI tree, as a tester sees it: objects by the paths
// --dump-ui prints, the open screens by panel id, the object the tutorial's mask has lifted above
// its cover, a confirm dialog's buttons by their labels, and the top screen's dump. Reads only.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <string>
#include <string_view>

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::PlayerHost::RoadTree {

// The object at `path` ("Root/child/grandchild", from a root of the shown scene or of the kept
// one); of several with the path, the first that is active in the hierarchy, else the first.
Engine::GameObject* Find(std::string_view path);
// The screen of that panel id when it is open, active and started; else null.
Engine::GameObject* OpenScreen(int32_t panelId);
// Whether any screen of that panel id is open (started or not).
bool ScreenOpen(int32_t panelId);
// The object the guide mask points at: lifted under the mask's screen and let through its click
// block; null when the mask shows none.
Engine::GameObject* GuideTarget();
// The active button of the open confirm dialog whose label reads `label`; null when none.
Engine::GameObject* DialogButton(std::string_view label);
// The text of the label at the object, or of its first label child; null when it has none.
const std::string* LabelText(const Engine::GameObject& object);
// "NAME (panel ID)" and the UI dump of the newest screen of the highest layer, else of every
// scene.
std::string TopScreen();

}  // namespace Veyrun::PlayerHost::RoadTree

#endif
