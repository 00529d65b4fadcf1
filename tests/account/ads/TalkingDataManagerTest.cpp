// The analytics facade: the first one made stays the instance, the entry object holds one, and
// the login answer's account set-up reaches it.

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "AdsTestSupport.h"
#include "account/ads/TalkingDataManager.h"
#include "base/HotFix.h"
#include "core/ResponseTable.h"

namespace Veyrun::Testing {
namespace {

class TalkingDataManagerTest : public AdsTest {};

TEST_F(TalkingDataManagerTest, TheEntryObjectHoldsTheFirstFacade) {
  auto* held = dynamic_cast<TalkingDataManager*>(main->talkingDataManager.get());
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(TalkingDataManager::instance, held);
  {
    TalkingDataManager later;
    EXPECT_EQ(TalkingDataManager::instance, held);
  }
  EXPECT_EQ(TalkingDataManager::instance, held);
}

TEST_F(TalkingDataManagerTest, TheLoginAnswerSetsUpTheAccount) {
  int calls = 0;
  VEYRUN_HOTFIX_FILL(&TalkingDataManager::InitTDGAAccount, [&calls](TalkingDataManager*) { ++calls; });
  EXPECT_TRUE(GameMain::kInitTDGAAccount.run(*pool, JsonMessage(Json::parse(R"({"pd":1000})"))));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Veyrun::Testing
