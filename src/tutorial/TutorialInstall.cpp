#include "tutorial/TutorialInstall.h"

#include "tutorial/coaching/CoachingInstall.h"
#include "tutorial/engine/GuideCommonManager.h"
#include "tutorial/mask/MaskInstall.h"
#include "tutorial/targets/GuideTargets.h"

namespace Veyrun::Tutorial {

InstallScope Install() {
  // The guide engine, the mask, the target lookup and the coaching after a lost battle put their
  // answers on the seams here.
  return InstallScope::Layer("Tutorial::Install", "tutorial",
                             {
                                 &GuideCommonManager::Install,
                                 &InstallMask,
                                 &GuideTargets::Install,
                                 &InstallCoaching,
                             });
}

}  // namespace Veyrun::Tutorial
