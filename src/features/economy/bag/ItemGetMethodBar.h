#pragma once
// One source row of the where-to-get screen: the feature's name and, while the feature is open,
// a go button; while it is locked, a button that explains the lock. The exploration map's source
// tracks the nearest resource cell that yields the entry instead of only jumping.

#include <cstdint>
#include <string>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

struct StaticSystemOpenVo;

class ItemGetMethodBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ItemGetMethodPanel/ItemGetMethodBar";
  static constexpr int32_t kExplorationSystem = 13;
  static constexpr const char* kNoResource = "当前地图无此资源";

  // The row data: the entry asked about and its source text.
  struct Row {
    DropVo dropVo;
    std::string method;
  };

  // Authored.
  Engine::Ref<Ui::Label> txtSystemName;
  Engine::Ref<Engine::GameObject> btnGo;
  Engine::Ref<Engine::GameObject> btnWeiKaiFang;

  DropVo dropVo;
  int32_t systemId = 0;
  int32_t param = 0;
  const StaticSystemOpenVo* systemOpenVo = nullptr;

  static Prefab::Node Describe();

  void Start() override;
  // Takes a Row; anything else, or a source text that is no two integers, leaves the row blank.
  void Create(const Payload& data) override;
  void ShowView();
  void BtnClick(Engine::GameObject* clicked) override;

 private:
  void GoExploration();
};

}  // namespace Veyrun
