#pragma once
// Hammer purchase (160): 10 hammers per purchase, for diamonds (type 1) or plane crystals
// (type 2). Each purchase number of the day has its price in "Config/DaTie", whose contiguous
// rows from 1 are the daily limit. The player picks a count; the screen shows the total and,
// when crystals are short, suggests the first crystal recharge that covers the shortfall. The
// server counts the purchases and enforces the limit and the price.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Input;
class Label;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticChongZhiJieJingVo;

class DaTieBuyPanel : public BasePanel {
 public:
  static constexpr int32_t kZuanShi = 1;
  static constexpr int32_t kJieJing = 2;
  static constexpr int32_t kHammersPerPurchase = 10;
  static constexpr int kRechargeRows = 6;

  Engine::Ref<Engine::GameObject> groupJieJing;
  Engine::Ref<Engine::GameObject> btnBuy, btnMax, btnMin, btnAdd, btnMinus, btnAdd10, btnMinus10;
  Engine::Ref<Ui::Input> inputNum;
  Engine::Ref<Ui::Label> txtDesc;
  std::vector<Engine::Ref<Engine::GameObject>> barList;
  bool showConfirm = true;

  int32_t type = kZuanShi;
  int32_t buyNum = 1;
  int32_t hasBoughtNum = 0;
  int32_t totalMaxTime = 0;
  int64_t price = 0;
  std::shared_ptr<const StaticChongZhiJieJingVo> nowStaticChongZhiJieJingVo;
  Engine::Ref<Engine::Transform> nowChongZhiCellTrans;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;

  void Create(int32_t type);
  // The daily limit: the purchase numbers 1, 2, … the price table holds without a gap.
  void ShowStatic();
  void ShowView(const Payload& unused = {});
  void OnInputChange(const std::string& text);
  void BtnClick(Engine::GameObject* btn);
  void OnBuyConfirm(const Payload& unused = {});
  void ShowGuide(const Payload& unused = {});

  int32_t Remaining() const;

 private:
  void WriteField(int64_t value);
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
