// Must not compile: a label field bound to a sprite. Built only by the test that expects the
// compiler to refuse it with the description's own message.

#include "framework/prefab/Prefab.h"

namespace {

class Screen : public Veyrun::Engine::Behaviour {
 public:
  Veyrun::Engine::Ref<Veyrun::Ui::Label> lbTitle;
};

[[maybe_unused]] Veyrun::Prefab::Node Describe() {
  using namespace Veyrun::Prefab;
  return Node("Screen")
      .Add(Script<Screen>())
      .Children({
          Node("lbTitle").Add(Sprite(), &Screen::lbTitle),
      });
}

}  // namespace
