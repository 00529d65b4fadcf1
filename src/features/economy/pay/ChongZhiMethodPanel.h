#pragma once
// The payment-method screen of the builds without a store or channel SDK: WeChat or Alipay
// for the order it was given. It stays open after a payment starts, so the player may try
// again or switch; the main screen closes it when the payment succeeds.

#include <string>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ChongZhiMethodPanel : public BasePanel {
 public:
  static constexpr const char* kSuccessTip = "充值成功！";
  static constexpr const char* kFailTip = "充值失败，请联系客服";

  static Prefab::Node Describe();

  Engine::Ref<Engine::GameObject> btnWeiXin;
  Engine::Ref<Engine::GameObject> btnAlipay;
  // The order string it pays.
  std::string payInfo;

  void Start() override;
  void Create(const std::string& ext);
  void BtnClick(Engine::GameObject* clicked);
  void PaySuccess(const Payload& obj);
  void PayFail(const Payload& obj);
};

}  // namespace Veyrun
