#pragma once
// The one icon a bench view shows: the handle of the icon on show is held until another icon is
// shown or the view goes, and a load that arrives after a newer one was asked for is dropped.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Texture;
}

namespace Veyrun {

class BenchIcon {
 public:
  BenchIcon();
  ~BenchIcon();  // releases the held handle
  BenchIcon(const BenchIcon&) = delete;
  BenchIcon& operator=(const BenchIcon&) = delete;

  // Releases the icon on show and loads `path` onto `target` (a missing asset leaves it as it is).
  void Show(const std::string& path, Engine::Ref<Ui::Texture> target);
  void Release();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace Veyrun

#endif
