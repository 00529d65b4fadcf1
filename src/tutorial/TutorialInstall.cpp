#include "tutorial/TutorialInstall.h"

#include "tutorial/targets/GuideTargets.h"

namespace Veyrun::Tutorial {

InstallScope Install() {
  // The guide engine, the mask and the target lookup put their answers on the seams here.
  return InstallScope::Layer("Tutorial::Install", "tutorial", {
                                                                  &GuideTargets::Install,
                                                              });
}

}  // namespace Veyrun::Tutorial
