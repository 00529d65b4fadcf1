/*
 * Builds the main layer by handing InstallScope::Layer a name and an ordered list of install
 * functions, each taking the scope. The returned scope carries their undo steps, so the caller has
 * to keep it for as long as the screens are needed.
 */
#include "ui/main/UiMainInstall.h"

#include "ui/main/MainScreens.h"
#include "ui/main/chat/ChatComponent.h"
#include "ui/main/reddot/RedPointToolSeams.h"

namespace Veyrun::UiMain {

InstallScope Install() {
  // InstallMainTabGate is left out because InstallMainPanel calls it itself; listing it here as
  // well would wrap the neighbours twice.
  return InstallScope::Layer("UiMain::Install", "main",
                             {&InstallRedPoints, &MainScreens::InstallMainPanel, &MainScreens::InstallRoleInfoBar,
                              &MainScreens::InstallActiveMenu, &MainScreens::InstallHomeCity,
                              &MainScreens::InstallHomeCityScene, &MainScreens::InstallAdComponent,
                              &MainScreens::InstallXianShiActive, &MainScreens::InstallStartJuQing,
                              &MainScreens::InstallMuBiaoTask, &MainScreens::InstallMuBiaoGuide,
                              &MainScreens::InstallChatPanel, &MainScreens::InstallChatDesc,
                              &MainScreens::InstallBiaoQing, &MainScreens::InstallChatBar,
                              &MainScreens::InstallChatSubList, &MainScreens::InstallMail,
                              &MainScreens::InstallFriendPanel, &MainScreens::InstallFriendFind,
                              &ChatComponent::InstallScreenState, &MainScreens::InstallMainCharactorNeighbours,
                              &MainScreens::InstallHeroScreenFacts});
}

}  // namespace Veyrun::UiMain
