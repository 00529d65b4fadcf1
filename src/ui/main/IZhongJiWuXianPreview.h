#pragma once
// What the activity menu hands the ultimate boss ladder's preview screen (453) once it has
// opened it before the event's start: the preview kind, 1 counting down to the start. The
// preview screen installs the answer (ZhongJiWuXianYuGaoPanel::InstallPreview); where nothing is
// installed (a test of the menu alone) the stand-in records what it was asked, in `calls`.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {
namespace Engine {
class GameObject;
}

class IZhongJiWuXianPreview {
 public:
  virtual ~IZhongJiWuXianPreview() = default;
  // ZhongJiWuXianYuGaoPanel.Create(type) on the opened preview screen.
  virtual void Create(Engine::GameObject* panel, int32_t type) = 0;
};

namespace StandIns {
class ZhongJiWuXianPreview final : public IZhongJiWuXianPreview {
 public:
  void Create(Engine::GameObject*, int32_t type) override { calls.push_back("Create(" + std::to_string(type) + ")"); }
  std::vector<std::string> calls;
};
}  // namespace StandIns

using ZhongJiWuXianPreviewSeam = Seam<IZhongJiWuXianPreview, StandIns::ZhongJiWuXianPreview>;
extern template class Seam<IZhongJiWuXianPreview, StandIns::ZhongJiWuXianPreview>;

}  // namespace Veyrun
