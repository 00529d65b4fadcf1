/*
 * Connects a CountChooser and an item row to the widgets of a count dialog. Step changes the
 * chooser on a tap and leaves the display alone, so the caller follows it with ShowCount.
 */
#include "features/economy/CountPanelParts.h"

#include "features/economy/CountChooser.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/BasePanel.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/items/ItemFrames.h"

namespace Veyrun::CountPanelParts {

void ShowCount(const CountChooser& chooser, const Engine::Ref<Ui::Label>& label, SelfSlideBar* slider,
               bool moveSlider) {
  if (Ui::Label* l = label.Get()) l->text = std::to_string(chooser.count);
  // Without moveSlider only the text changes, so a slide in progress is not pulled to the rounded
  // count.
  if (slider && moveSlider) slider->SetNowValue(chooser.SliderValue());
}

bool Step(CountChooser& chooser, Engine::GameObject* tapped, const Engine::Ref<Engine::GameObject>& add,
          const Engine::Ref<Engine::GameObject>& minus) {
  // An empty button reference also gives null, so a null tap would otherwise match it.
  if (!tapped) return false;
  if (tapped == add.Get())
    chooser.Add();
  else if (tapped == minus.Get())
    chooser.Minus();
  else
    return false;
  return true;
}

void ShowItem(BasePanel* panel, const StaticItemVo& row, const Engine::Ref<Ui::Label>& name,
              const Engine::Ref<Ui::Label>& desc, const Engine::Ref<Ui::Texture>& icon,
              const Engine::Ref<Ui::Sprite>& frame) {
  if (Ui::Label* l = name.Get()) l->text = row.name;
  if (Ui::Label* l = desc.Get()) l->text = row.desc;
  const std::string path = ResourcePathStartDefine::GetPublicIcon(row.icon);
  // The callback holds its own copies of the reference and path, because it may run after this
  // call has returned, and it looks the texture up again in case the widget is gone.
  LoadForPanel(panel, path, Assets::AssetKind::Texture, [icon, path](const Assets::Asset* asset) {
    if (Ui::Texture* texture = icon.Get(); texture && asset) texture->mainTexture = path;
  });
  if (Ui::Sprite* f = frame.Get(); f && ItemFrames::Of(row.color)) f->spriteName = ItemFrames::Of(row.color);
  if (Ui::Label* l = name.Get()) l->gradientTop = AITool::GetItemRareColor(row.color);
}

}  // namespace Veyrun::CountPanelParts
