#pragma once
// The raid's two purchase screens share one body: a count from 1 to a most, both prices (plane
// crystals or diamonds per unit), payment in one currency, and on a crystal shortfall a pointer at
// the first crystal recharge giving more than the shortfall. `Self` supplies the differences and
// names the hot-fix slots ("ShouLingZhanZhanDouBuyPanel.ShowView"). The server checks the count
// against its limit and the price in either currency.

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

class CommonNeedResource;
struct StaticChongZhiJieJingVo;

template <class Self>
class ShouLingZhanBuyPanel : public BasePanel {
 public:
  // The crystal recharge rows 1 to 6 of "Config/JieJingChongZhi", one bar each.
  static constexpr int kRechargeRows = 6;

  int32_t buyNum = 1;
  int32_t totalMaxTime = 0;
  int32_t jiejingPrice = Self::kJieJingPrice;
  int32_t zuanshiPrice = Self::kZuanShiPrice;
  int64_t finalPriceJieJing = 0;
  int64_t finalPriceZuanShi = 0;

  Engine::Ref<Ui::Input> inputNum;
  Engine::Ref<Engine::GameObject> btnMin, btnMinus, btnAdd, btnMax, btnBuyZuanShi, btnBuyJieJing;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<CommonNeedResource> needZuanShi, needJieJing;
  std::vector<Engine::Ref<Engine::GameObject>> barList;
  std::shared_ptr<const StaticChongZhiJieJingVo> nowStaticChongZhiJieJingVo;
  Engine::Ref<Engine::Transform> nowChongZhiCellTrans;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;

  void ShowStatic();
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* button);
  void OnInputChange(const std::string& text);
  void ShowGuide(const Payload& unused = {});

 private:
  void WriteField(int64_t value);
  void Buy(int32_t operate);
};

}  // namespace Veyrun
