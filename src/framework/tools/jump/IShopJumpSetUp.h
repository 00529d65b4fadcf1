#pragma once
// The shop's tab a jump asks for, handed to the shop it opened. The economy layer installs the
// shop's answer; where nothing is installed (a test of the jumps alone) the stand-in records
// what it was asked, in `calls`.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {
namespace Engine {
class GameObject;
}

class IShopJumpSetUp {
 public:
  virtual ~IShopJumpSetUp() = default;
  // ShopPanel.InitType on the opened shop.
  virtual void InitType(Engine::GameObject* shop, int32_t type) = 0;
};

namespace StandIns {
class ShopJumpSetUp final : public IShopJumpSetUp {
 public:
  void InitType(Engine::GameObject*, int32_t type) override {
    calls.push_back("InitType(" + std::to_string(type) + ")");
  }
  std::vector<std::string> calls;
};
}  // namespace StandIns

using ShopJumpSetUpSeam = Seam<IShopJumpSetUp, StandIns::ShopJumpSetUp>;
extern template class Seam<IShopJumpSetUp, StandIns::ShopJumpSetUp>;

}  // namespace Veyrun
