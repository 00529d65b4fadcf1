#include "ui/main/UiMainInstall.h"

namespace Veyrun::UiMain {

InstallScope Install() {
  InstallScope scope;
  return scope;
}

}  // namespace Veyrun::UiMain
