/*
 * Fills a skill head from its table row: the texts at once, the icon when its texture has loaded.
 */
#include "ui/hero/mainskill/MainSkillRows.h"

#include <string>

#include "platform/assets/AssetTypes.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/mainskill/MainSkillDisplay.h"

namespace Veyrun::MainSkillRows {

void ShowHead(BasePanel* panel, const StaticSkillVo& row, const Engine::Ref<Ui::Label>& name,
              const Engine::Ref<Ui::Label>& energy, const Engine::Ref<Ui::Texture>& icon) {
  if (Ui::Label* label = name.Get()) label->text = row.name;
  if (Ui::Label* label = energy.Get()) label->text = MainSkillDisplay::EnergyText(row);
  const std::string path = MainSkillDisplay::IconPath(row);
  // The load may finish after this call has returned, so the callback keeps its own reference and
  // path and tests the widget again before setting the texture.
  Engine::Ref<Ui::Texture> held = icon;
  LoadForPanel(panel, path, Assets::AssetKind::Texture, [held, path](const Assets::Asset* asset) {
    if (Ui::Texture* tex = held.Get(); tex && asset) tex->mainTexture = path;
  });
}

}  // namespace Veyrun::MainSkillRows
