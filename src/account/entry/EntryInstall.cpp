/*
 * Puts the account screen's description and the working enter-game implementation in place for as
 * long as the given scope lasts. The adapter looks up LoginPanel2 on the opened screen's object
 * and forwards the quick-start flag; a null screen or a missing component makes the call do
 * nothing.
 */
#include "account/entry/EntryInstall.h"

#include "account/enter/LoginPanel2.h"
#include "account/entry/IEnterGameScreen.h"
#include "account/entry/LoginPanel.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Account {
namespace {

class EnterGameScreenOfLoginPanel2 final : public IEnterGameScreen {
 public:
  void InitTapQuickLogin(Engine::GameObject* screen, bool taptapQuickLogin) override {
    if (LoginPanel2* panel = screen ? screen->GetComponent<LoginPanel2>() : nullptr)
      panel->InitTapQuickLogin(taptapQuickLogin);
  }
};

// The seam receives this object's address, so it must not die before the scope does.
EnterGameScreenOfLoginPanel2 enterGameScreen;

}  // namespace

void InstallEntry(InstallScope& scope) {
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::LoginPanel), LoginPanel::Describe);
  scope.Set<EnterGameScreenSeam>(&enterGameScreen);
}

}  // namespace Veyrun::Account
