#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "core/defines/GameDefine.h"
#include "framework/ui/UIManager.h"
#include "models/competitive/XueZhanModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/economy/RecruitTables.h"
#include "ui/battle/formation/BuZhenFixture.h"
#include "ui/battle/formation/BuZhenHeroInfo.h"
#include "ui/battle/formation/BuZhenSkillList.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun::Testing {
namespace {

class BuZhenPanelTest : public BuZhenFixture {};

std::string LabelText(const Engine::Ref<Ui::Label>& label) { return label.Get() ? label.Get()->text : "<none>"; }
bool IsShown(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object.Get()->activeSelf(); }

TEST_F(BuZhenPanelTest, OpenedByIdAloneShowsTheDefaultFormationOnTheMapsFormationMapAndNoStartButton) {
  Heroes(3);
  StoreFormation(1, {{2, 2, 0}}, {kMainSkill, 0, 0});
  formations().defaultMainIndex = 1;
  BuZhenPanel* shown = OpenFormation();
  ASSERT_NE(shown, nullptr);

  EXPECT_EQ(shown->nowIndex, 1);
  EXPECT_EQ(formations().nowTempBuZhenVo->index, 1);
  ASSERT_NE(Own(2, 0), nullptr);
  EXPECT_EQ(Own(2, 0)->heroIndex, 2);
  EXPECT_FALSE(IsShown(shown->btnStart));
  EXPECT_FALSE(IsShown(shown->btnLianXuTiaoZhan));
  EXPECT_TRUE(IsShown(shown->groupSave));
  EXPECT_EQ(LabelText(shown->txtSaveName), "阵容1");
  EXPECT_EQ(LabelText(shown->txtUpNum), "1/7");
  EXPECT_EQ(LabelText(shown->txtSkillUpNum), "1/3");
  EXPECT_EQ(LabelText(shown->LabelStart), "开始挑战");
  EXPECT_TRUE(IsShown(shown->buzhenPt)) << "two more heroes can stand";
  EXPECT_TRUE(video().loaded);
  // Detects change only: recorded from the screen's own output.
  ExpectDump(UiObject(shown->gameObject()), "BuZhenPanel-opened-by-id.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
