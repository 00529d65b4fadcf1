#pragma once
// A test component: runs the listed script text assets, in order, each time it is enabled and
// again before its first frame (so twice on its first activation).

#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"

namespace Veyrun {

class LuaTestScript : public Engine::Behaviour {
 public:
  // Asset names of the scripts, read from the default package.
  std::vector<std::string> scripts;

  void OnEnable() override;
  void Start() override;

 private:
  void RunScripts();
};

}  // namespace Veyrun
