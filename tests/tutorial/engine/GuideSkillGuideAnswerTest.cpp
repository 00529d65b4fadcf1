#include <gtest/gtest.h>

#include "core/services/GuideCommonManagerBase.h"
#include "tutorial/engine/GuideEngineFixture.h"
#include "ui/battle/guide/BattleSkillGuide.h"

namespace Veyrun::Testing {
namespace {

class GuideSkillGuideAnswerTest : public GuideEngineTest {};

// The main-skill cells ask the seam; the installed engine answers with the battle skill guide's flag.
TEST_F(GuideSkillGuideAnswerTest, TheInstalledEngineAnswersWhetherTheSkillGuideWaitsForItsTap) {
  for (bool waiting : {true, false}) {
    SCOPED_TRACE(waiting);
    BattleSkillGuide::InSkillGuide = waiting;
    EXPECT_EQ(GuideSeam::Get().InSkillGuide(), waiting);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
