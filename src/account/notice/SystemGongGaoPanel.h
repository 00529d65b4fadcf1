#pragma once
// The announcement (screen 1036): the update folder's "gonggao.txt", shown line by line, each
// line followed by a line feed; the fallback "欢迎来到Ashkarn" in store-review mode (nothing is
// fetched then) and when the request fails. However it closes and whoever opened it, closing
// raises CallSDKLogin (100036); a reply that comes after the close is dropped.
//
// Children: the text "txtMsg" and the block "objYouXiang", shown on one store build only.

#include <string>

#include "framework/ui/BasePanel.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class SystemGongGaoPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/SystemGongGaoPanel/SystemGongGaoPanel";
  static constexpr const char* kFallback = "欢迎来到Ashkarn";
  static constexpr const char* kYouXiangApp = "com.orlw2.kqtb.nearme.gamecenter";

  Engine::Ref<Ui::Label> txtMsg;
  Engine::Ref<Engine::GameObject> objYouXiang;

  void OnDestroy() override;

  // `login` has no effect.
  void Create(bool login);
  Engine::Routine GetText();
  void ShowYouXiang();

  static Prefab::Node Describe();
};

}  // namespace Veyrun
