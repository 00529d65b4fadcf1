#pragma once
// A two-step drop-down for a home region: the provinces of the region table, or the cities of
// one province. Tapping a row raises DropMenuEvent (100044) with the row's DropMenuVo. The
// opener calls Create, then ShowView.

#include <string>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class EndlessScrollView;

struct DropMenuVo {
  static constexpr const char* kProvinces = "cityname1";
  static constexpr const char* kCities = "cityname2";

  std::string name;
  std::string menuType;  // kProvinces or kCities
};

class CityDropMenuPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/SetPanel/CityDropMenuPanel";

  // Authored.
  Engine::Ref<EndlessScrollView> endlessScrollView;

  std::string menuType;
  std::string name1;

  void Create(const std::string& tp, const std::string& name1);
  // One row per province (kProvinces) or per city of name1 (kCities); nothing for another type.
  void ShowView();

  static Prefab::Node Describe();
};

class CityDropMenuBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/SetPanel/CityDropMenuBar";

  Engine::Ref<Ui::Label> txtName;
  DropMenuVo data;

  // Takes a DropMenuVo; anything else is logged and leaves the row as it was.
  void Create(const Payload& obj) override;
  // The list's row click, then DropMenuEvent with the row's record.
  void BtnClick(Engine::GameObject* clicked) override;

  static Prefab::Node Describe();
};

}  // namespace Veyrun
