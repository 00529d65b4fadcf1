#include "ui/battle/formation/BuZhenHeroSkillComponent.h"

#include "base/HotFix.h"

namespace Veyrun {

void BuZhenHeroSkillComponent::Show(int32_t shownTab) {
  VEYRUN_HOTFIX(&BuZhenHeroSkillComponent::Show, this, shownTab);
  open = true;
  tab = shownTab;
}

void BuZhenHeroSkillComponent::Close() {
  VEYRUN_HOTFIX(&BuZhenHeroSkillComponent::Close, this);
  open = false;
}

void BuZhenHeroSkillComponent::CheckOpen(int32_t shownTab) {
  VEYRUN_HOTFIX(&BuZhenHeroSkillComponent::CheckOpen, this, shownTab);
  if (open && tab == shownTab)
    Close();
  else
    Show(shownTab);
}

}  // namespace Veyrun
