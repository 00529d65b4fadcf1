#pragma once
// The hero a jump shows in the hero biography it opened. The hero screens install the
// biography's answer; where nothing is installed (a test of the jumps alone) the stand-in
// records what it was asked, in `calls`.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {
namespace Engine {
class GameObject;
}

class IHeroBiographySetUp {
 public:
  virtual ~IHeroBiographySetUp() = default;
  // HeroZhuanJiPanel.Create with the hero template row of that id.
  virtual void Create(Engine::GameObject* panel, int32_t heroId) = 0;
};

namespace StandIns {
class HeroBiographySetUp final : public IHeroBiographySetUp {
 public:
  void Create(Engine::GameObject*, int32_t heroId) override {
    calls.push_back("HeroZhuanJiPanel.Create(" + std::to_string(heroId) + ")");
  }
  std::vector<std::string> calls;
};
}  // namespace StandIns

using HeroBiographySetUpSeam = Seam<IHeroBiographySetUp, StandIns::HeroBiographySetUp>;
extern template class Seam<IHeroBiographySetUp, StandIns::HeroBiographySetUp>;

}  // namespace Veyrun
