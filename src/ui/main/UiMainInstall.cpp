#include "ui/main/UiMainInstall.h"

#include "ui/main/reddot/RedPointToolSeams.h"

namespace Veyrun::UiMain {

InstallScope Install() {
  return InstallScope::Layer("UiMain::Install", "main", {&InstallRedPoints});
}

}  // namespace Veyrun::UiMain
