// The region drop-down over a small region table: provinces in table order, the cities of one
// province without empty pieces, nothing for an unknown province or menu type, and the row tap.

#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/ui/Widget.h"
#include "tables/systems/PresentationTables.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Loads a table of two provinces and opens the menu straight from its prefab, without the panel
// manager. Menu builds and shows it, Entries reads what it lists, and Picked gathers the record
// that a tapped row raises through the event center.
class CityDropMenuTest : public SettingsScreenTest {
 protected:
  void SetUp() override {
    SettingsScreenTest::SetUp();
    auto cities = std::make_shared<StaticCitySetPool>();
    // The first line is the header. "#" separates the cities, so "a#b#" ends in an empty piece
    // that must not become a third entry.
    cities->AddData(StaticDataPool::LoadData("header\r\n广东省,a#b#\r\n北京市,c\r\n"));
    tables->staticCitySetPool = cities;
    Start();
  }
  void TearDown() override {
    // The listener is built anew here, so it has to match the one added by its owner and the name
    // "picked". The event center outlives the test, and a listener left there would call into a
    // destroyed fixture.
    EventCenter::instance().RemoveListener(GameEventTypeDefine::DropMenuEvent, Picked());
    SettingsScreenTest::TearDown();
  }
  // Null when the prefab or its component is absent. The ten frames let the list fill its rows.
  // The caller owns the object, as no panel manager knows of it.
  CityDropMenuPanel* Menu(const std::string& type, const std::string& province) {
    Engine::GameObject* go = Assets::PrefabRegistry::Instantiate(CityDropMenuPanel::kPrefabPath);
    auto* menu = go ? go->GetComponent<CityDropMenuPanel>() : nullptr;
    if (!menu) return nullptr;
    menu->Create(type, province);
    menu->ShowView();
    RunFrames(10);
    return menu;
  }
  static std::vector<std::string> Entries(CityDropMenuPanel* menu, const std::string& type) {
    std::vector<std::string> names;
    for (const auto& record : menu->endlessScrollView->datas)
      if (const auto* vo = record->data.As<DropMenuVo>()) {
        // Every record has to carry the type of the menu it belongs to, since a listener has only
        // that to tell provinces from cities.
        EXPECT_EQ(vo->menuType, type);
        names.push_back(vo->name);
      }
    return names;
  }
  CallBackFunctionWithObject Picked() {
    return CallBackFunctionWithObject::Named(this, "picked", [this](const Payload& p) {
      if (const auto* vo = p.As<DropMenuVo>()) picked.push_back(vo->menuType + ":" + vo->name);
    });
  }
  std::vector<std::string> picked;
};

TEST_F(CityDropMenuTest, ListsProvincesInTableOrderAndTheCitiesOfOne) {
  struct Case {
    std::string type;
    std::string province;
    std::vector<std::string> entries;
  };
  // The first menu type lists provinces and needs none given; the second lists the cities of the
  // one given. An unknown province and an unknown type both give an empty list.
  const std::vector<Case> cases = {
      {"cityname1", "", {"广东省", "北京市"}},
      {"cityname2", "广东省", {"a", "b"}},
      {"cityname2", "上海市", {}},
      {"other", "广东省", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " " + c.province);
    CityDropMenuPanel* menu = Menu(c.type, c.province);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Entries(menu, c.type), c.entries);
    Engine::Object::Destroy(menu->gameObject());
    RunFrames(1);
  }
}

TEST_F(CityDropMenuTest, TappingARowRaisesItsRecord) {
  EventCenter::instance().AddListener(GameEventTypeDefine::DropMenuEvent, Picked());
  CityDropMenuPanel* menu = Menu("cityname2", "广东省");
  ASSERT_NE(menu, nullptr);
  CityDropMenuBar* row = nullptr;
  // Rows may appear some frames later, so the bar is fetched again until it exists. Index 1 is the
  // second city, b.
  ASSERT_TRUE(RunUntil([&] { return (row = dynamic_cast<CityDropMenuBar*>(menu->endlessScrollView->GetBar(1))); }));
  EXPECT_EQ(row->txtName->text, "b");
  ASSERT_TRUE(UiObject(row->gameObject()).Click());
  EXPECT_EQ(picked, std::vector<std::string>{"cityname2:b"});
}

}  // namespace
}  // namespace Veyrun::Testing
