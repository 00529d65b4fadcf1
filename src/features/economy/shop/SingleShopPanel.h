#pragma once
// The shop of one game mode's own currency (the guessing event, the endless boss ladder, the
// cross-server contest, the two-faced boss): its goods three to a row, the currency in the top
// bar and the mode's hint. It sends nothing itself and rebuilds on every shop response.

#include <cstdint>
#include <string>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Sprite;
}

namespace Veyrun {

class CommonResourceCell;
class EndlessScrollView;

class SingleShopPanel : public BasePanel {
 public:
  int32_t nowType = 0;

  // Authored.
  Engine::Ref<Ui::Sprite> imgTitle;
  Engine::Ref<CommonResourceCell> commonResourceCell;
  Engine::Ref<Engine::GameObject> groupHuanLeBi;
  Engine::Ref<Engine::GameObject> groupWuXianBi;
  Engine::Ref<Engine::GameObject> groupWeiMianZhan;
  Engine::Ref<Engine::GameObject> groupShuangMian;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> btmPoint;

  static Prefab::Node Describe();
  static std::string GetShopTitleIcon(int32_t shopType);

  // The shop to show; the mode screens call it in the completion callback.
  void Init(int32_t nowType);
  void ShowView(const Payload& unused = {});
  // Shows the hint group of the shop's mode, none for a shop of no mode.
  void ShowViewTip(int32_t shopType);

  void Start() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
