/*
 * Supplies the reward cell tests with small tables and with cells built in code. The tables hold
 * one or two rows for each kind, chosen so that a test can tell one source of a value from
 * another, and the expected names, icons and rarities in the tests repeat them. A cell is put
 * together from bound nodes, given its layer and run for one frame before a test receives it.
 */
#include "DropItemFixture.h"

namespace Veyrun::Testing {

// The assertion at the end returns only from this function, so a failure there does not by itself
// stop the caller.
void DropItemTest::FillTables() {
  tables = std::make_unique<StaticDataPool>();
  auto items = std::make_shared<StaticItemPool>();
  // The sword has a rarity and the shield has 0, which gives the tests one item with a frame
  // effect and one without.
  for (auto [id, name, icon, color] : std::vector<std::tuple<int32_t, std::string, std::string, int32_t>>{
           {1, "长剑", "sword", 3}, {2, "盾", "shield", 0}}) {
    StaticItemVo row;
    row.recordId = id, row.name = name, row.icon = icon, row.color = color;
    items->datapool.push_back(row);
  }
  tables->staticItemPool = items;
  auto heroes = std::make_shared<StaticHeroPool>();
  StaticHeroVo hero;
  // The two names differ so that a test can see which of them the cell draws.
  hero.id = 10, hero.name = "长名字", hero.shotName = "短名", hero.icon = "h10", hero.color = 4;
  heroes->datapool.push_back(hero);
  tables->staticHeroPool = heroes;
  auto gems = std::make_shared<StaticBaoShiPool>();
  for (auto [id, name, icon, color] : std::vector<std::tuple<int32_t, std::string, std::string, int32_t>>{
           {100, "红宝石", "ruby", 5}, {200, "蛋白石", "opal", 2}}) {
    StaticBaoShiVo row;
    row.id = id, row.name = name, row.icon = icon, row.color = color;
    gems->datapool.push_back(row);
  }
  tables->staticBaoShiPool = gems;
  auto exhibits = std::make_shared<StaticChenLiePinPool>();
  StaticChenLiePinVo exhibit;
  exhibit.id = 5, exhibit.name = "花瓶", exhibit.icon = "vase", exhibit.color = 2;
  exhibits->datapool.push_back(exhibit);
  tables->staticChenLiePinPool = exhibits;
  auto titles = std::make_shared<StaticChengHaoPool>();
  StaticChengHaoVo title;
  // Id 7 is the only title, so any other id serves as a missing row.
  title.id = 7, title.icon = "badge7";
  titles->datapool.push_back(title);
  tables->staticChengHaoPool = titles;
  // One owned gem: index 1 of template 200.
  ASSERT_TRUE(DataPool::instance->models->baoshiModel->Update(
      Json::parse(R"({"pd":1228,"a":1,"b":[{"a":1,"b":200,"c":false,"d":[],"e":1}]})")));
}

DropItem* DropItemTest::MakeCell(const std::string& layer) {
  using namespace Prefab;
  // The widths of Name and Num enter the gap worked out in the FitName test, and the root's depth
  // is the base from which effect and badge depths are checked. Icon lies above Frame, at depth 2
  // against 1.
  Node tree = Node("DropItem")
                  .Add(Prefab::Widget().Size(120, 120).Depth(kCellDepth), &DropItem::widget_)
                  .Add(Script<DropItem>([](DropItem&) {}))
                  .Children({
                      Node("Item")
                          .Bind(&DropItem::objItem)
                          .Children({
                              Node("Icon").Add(Prefab::Texture().Depth(2), &DropItem::icon),
                              Node("Frame").Add(Prefab::Sprite().Depth(1), &DropItem::imgColorBg),
                              Node("Names")
                                  .Add(Prefab::Widget().Size(200, 30), &DropItem::nameContainer)
                                  .Children({
                                      Node("Name").Add(Prefab::Label().Size(60, 30), &DropItem::txtName),
                                      Node("Num").Add(Prefab::Label().Size(40, 30), &DropItem::txtNum),
                                  }),
                              Node("NameBg").Add(Prefab::Sprite(), &DropItem::nameBg),
                          }),
                      Node("Eft").Bind(&DropItem::groupEft),
                      Node("ChengHao").Add(Prefab::Widget(), &DropItem::widgetChengHao),
                  });
  GameObject* go = Prefab::Build::Tree("DropItem", tree, nullptr);
  // The layer is set before the first frame runs, so the cell never spends a frame on another one.
  // Click tests depend on it, because the panel's layer can follow the cell's.
  go->SetLayer(Engine::LayerMask::NameToLayer(layer));
  RunFrames(1);
  return go->GetComponent<DropItem>();
}

}  // namespace Veyrun::Testing
