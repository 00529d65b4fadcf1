#pragma once
// The where-to-get screen (88): what the player lacks, how much is held, and one row per source
// feature. The resource check opens it for the first entry that falls short; the features'
// install answers that check with this screen's `Create`.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DropVo.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class InstallScope;
struct StaticItemVo;

class ItemGetMethodPanel : public BasePanel {
 public:
  // Authored.
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<EndlessScrollView> scrollView;

  DropVo dropVo;
  const StaticItemVo* staticItemVo = nullptr;

  static Prefab::Node Describe();
  // Registers the screen and its row, and answers the resource check with this screen.
  static void Install(InstallScope& scope);

  void Create(const DropVo& entry);
  void ShowView();
  // The sources of a currency: hero experience and diamonds first, then the exploration map.
  std::vector<std::string> GetMethod() const;

  // "feature|param" as two integers; nullopt for anything else.
  static std::optional<std::pair<int32_t, int32_t>> SplitMethod(const std::string& text);

 private:
  void LoadIcon(const std::string& path);
};

}  // namespace Veyrun
