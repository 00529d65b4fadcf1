#pragma once
// The store-review prompt (screen 1093): after dungeon battle 22 is won, on builds whose store it
// can reach, it names the store and takes the player there. The store follows from the build:
// the platform id, the advertising tag of builds without a channel SDK and the application
// identifier of the Android channel builds. Store pages are settings ("store.…Url"); a build
// whose page is not an http(s) address is one the prompt cannot reach, so it does not open. The
// prompt keeps no state: every qualifying trigger opens it again.

#include <cstdint>
#include <string>

#include "core/defines/GameDefine.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class InstallScope;

class CommentPanel : public BasePanel {
 public:
  // The triggers: a won dungeon battle 22, or task 74 (offered, called by nothing).
  static constexpr int32_t battleType = BattleTypeDefine::FUBEN;
  static constexpr int32_t battleId = 22;
  static constexpr int32_t taskId = 74;

  // What rate-now does on a build.
  enum class Action { None, OpenPage, NativeRating };
  struct Store {
    const char* label = nullptr;  // null leaves the layout's text
    Action action = Action::None;
    const char* pageSetting = nullptr;  // the page's setting, for OpenPage
    bool opens = false;                 // the table's answer, before the page is checked
  };

  Engine::Ref<Engine::GameObject> btnGo;
  Engine::Ref<Ui::Label> txtPlat;
  Engine::Ref<Ui::Label> txtPlat2;

  void Start() override;
  void ShowView();
  void BtnClick(Engine::GameObject* btn);

  // The store of this build (GameMain.platId, GameMain.adTag, the application identifier).
  static Store StoreOfBuild();
  // Whether the prompt opens on this build: the table says so, and a page to open is http(s).
  static bool CanReachStore();
  static void CheckOpenCommentByBattle(int32_t type, int32_t id);
  static void CheckOpenCommentByTask(int32_t id);
  static void OpenComment();
  // The victory panel's question after a won battle is answered here until `scope` ends.
  static void InstallTrigger(InstallScope& scope);

  static Prefab::Node Describe();
};

}  // namespace Veyrun
