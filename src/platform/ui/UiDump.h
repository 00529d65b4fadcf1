#pragma once
// A text dump of a live UI tree, for testers of a headless client and for tests that compare it
// with a golden text. One line per object, parents before children, in child order:
//
//   <path>[ inactive] pos=(x,y,z) <component>(…) …
//
// where the path starts at the dumped root's name and the components are the toolkit's: panel
// (current depth), widget, sprite (atlas and sprite name), label (text), texture,
// button (enabled or disabled), toggle, input. Other components are left out, and nothing that
// changes from run to run (ids, addresses) is shown, so a dump is stable across runs.

#include <string>

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::Ui {

class UiDump {
 public:
  static std::string Tree(const Engine::GameObject* root);
  // The active scene's root objects, then those kept across loads, each scene after a line
  // "scene <name>".
  static std::string Scenes();
};

}  // namespace Veyrun::Ui
