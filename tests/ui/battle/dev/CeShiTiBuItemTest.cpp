// The bench's substitute slots, over the bench hero fixture.

#if VEYRUN_DEV_TOOLS

#include <gtest/gtest.h>

#include "models/formation/BattleCeShiModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/dev/BenchHeroFixture.h"
#include "ui/battle/dev/CeShiTiBuItem.h"

namespace Veyrun::Testing {
namespace {

// Checks the bench's substitute slots one at a time, each built under a host object. The slot
// number given to Create decides the place and the camp; showing a hero fills the slot, and a
// click empties it again. An empty slot has hero id -1.
class CeShiTiBuItemTest : public BenchHeroTest {};

TEST_F(CeShiTiBuItemTest, ASlotIsPlacedByItsNumberAndHoldsOneSubstitute) {
  struct Case {
    int32_t slot;
    float x, y;
    int32_t camp;
  };
  // Slots 0 to 4 belong to camp 1 at y -400, the later ones to camp 2 at y 500. Within a row x is
  // -200 + 100 × (slot mod 5): slot 8 gives 3, so x is 100.
  const Case cases[] = {{0, -200, -400, 1}, {3, 100, -400, 1}, {4, 200, -400, 1}, {5, -200, 500, 2}, {8, 100, 500, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    UiObject item(BuildUnderHost("tiBu", CeShiTiBuItem::Describe("tiBu" + std::to_string(c.slot))));
    auto* slot = item.get()->GetComponent<CeShiTiBuItem>();
    slot->Create(c.slot);
    EXPECT_EQ(item.get()->transform()->localPosition().x, c.x);
    EXPECT_EQ(item.get()->transform()->localPosition().y, c.y);
    EXPECT_EQ(slot->initCamp, c.camp);
    ASSERT_NE(slot->ceShiHeroVo, nullptr);
    EXPECT_TRUE(slot->ceShiHeroVo->ifTiBu);
    EXPECT_EQ(slot->ceShiHeroVo->camp, c.camp);
    EXPECT_EQ(slot->nowHeroId, -1);
    Engine::GameObject::Destroy(item.get());
  }
}

TEST_F(CeShiTiBuItemTest, AFilledSlotEmptiesOnAClickAndAnEmptyOneAsksTheBench) {
  UiObject item(BuildUnderHost("tiBu", CeShiTiBuItem::Describe("tiBu")));
  auto* slot = item.get()->GetComponent<CeShiTiBuItem>();
  slot->Create(6);
  slot->ShowView(tables->staticHeroPool->Hold(tables->staticHeroPool->GetStaticDataVo(10)));
  EXPECT_EQ(item.Find("txtHeroName").Text(), "阿十");
  EXPECT_TRUE(item.Find("imgIcon").Active());
  EXPECT_EQ(slot->nowHeroId, 10);
  EXPECT_EQ(slot->ceShiHeroVo->templateId, 10);
  slot->ChangeShowSelOrNot(true);
  EXPECT_TRUE(item.Find("objShowSel").Active());
  EXPECT_TRUE(item.Click());
  EXPECT_EQ(slot->nowHeroId, -1);
  // The click must clear the slot's own hero record as well as the shown id; otherwise the hero
  // would be gone from view but still set in the record.
  EXPECT_EQ(slot->ceShiHeroVo->templateId, -1);
  EXPECT_EQ(item.Find("txtHeroName").Text(), "");
  EXPECT_FALSE(item.Find("imgIcon").Active());
  EXPECT_FALSE(item.Find("objShowSel").Active());
  EXPECT_TRUE(item.Click()) << "no bench open: the request goes nowhere";
  EXPECT_EQ(slot->nowHeroId, -1);
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
