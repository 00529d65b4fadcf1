#pragma once
// What the main screen's buttons ask of the recharge screens they open: the page to show, set on
// the screen once it has loaded. The economy layer installs the answer; where nothing is
// installed (a test of the main screen alone) the stand-in records each call in `calls`.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {
namespace Engine {
class GameObject;
}

class IRechargeSetUp {
 public:
  virtual ~IRechargeSetUp() = default;
  // ChongZhiPanel.Create on the opened recharge screen (1033).
  virtual void ChongZhiCreate(Engine::GameObject* panel, int32_t type) = 0;
  // TeHuiChongZhiPanel.Create on the opened offers screen (1044).
  virtual void TeHuiChongZhiCreate(Engine::GameObject* panel, int32_t type) = 0;
};

namespace StandIns {
class RechargeSetUp final : public IRechargeSetUp {
 public:
  void ChongZhiCreate(Engine::GameObject*, int32_t type) override {
    calls.push_back("ChongZhiPanel.Create(" + std::to_string(type) + ")");
  }
  void TeHuiChongZhiCreate(Engine::GameObject*, int32_t type) override {
    calls.push_back("TeHuiChongZhiPanel.Create(" + std::to_string(type) + ")");
  }
  std::vector<std::string> calls;
};
}  // namespace StandIns

using RechargeSetUpSeam = Seam<IRechargeSetUp, StandIns::RechargeSetUp>;
extern template class Seam<IRechargeSetUp, StandIns::RechargeSetUp>;

}  // namespace Veyrun
