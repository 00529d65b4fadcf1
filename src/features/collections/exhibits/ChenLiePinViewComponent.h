#pragma once
// One exhibit set under two tabs: tab 1 the summed attributes of the owned members and the tier
// rows, laid out as the set screen does but without its popups; tab 2 (the default) follows the
// summed attributes and shows the gain once after a growth that asked for it. A host assigns the
// set before the component starts.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/collections/exhibits/ChenLiePinStarAttPanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class ChenLiePinStarAttBar2;
class ChenLiePinTaoZhuangData;
class CommonShuXingBar;
class SelectGroup;

class ChenLiePinViewComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/ChenLiePinPanel/ChenLiePinViewComponent";
  static constexpr int kAttBars = 6;
  static constexpr int kTierRows = 6;

  // The next growth of the summed attributes shows the gain popup; cleared when a component starts.
  static bool showAtts;

  std::shared_ptr<ChenLiePinTaoZhuangData> chenLiePinTaoZhuangData;
  int32_t showViewType = 2;
  std::optional<std::vector<AttributeVo>> lastAtt;
  ChenLiePinTiers taozhuangAttList;

  Engine::Ref<SelectGroup> selectGroup;
  std::vector<Engine::Ref<CommonShuXingBar>> attBars;
  std::vector<Engine::Ref<ChenLiePinStarAttBar2>> starBars;
  Engine::Ref<Ui::Widget> containerBottom;

  static Prefab::Node Describe(const std::string& name = "ChenLiePinViewComponent");

  void Start() override;
  void OnSelect(int32_t index);
  void ShowAttChuShi();
  void ShowAttManXing();
};

}  // namespace Veyrun
