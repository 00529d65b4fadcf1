// The exploration main screen carries the progress tip controller, outside the controls it hides.

#include <gtest/gtest.h>

#include "exploration/TanSuoScreenFixture.h"
#include "exploration/ui/progress/TanSuoProgressTipController.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Testing {
namespace {

class MainScreenTipTest : public TanSuoScreenTest {};

TEST_F(MainScreenTipTest, TheMainScreenCarriesTheTipController) {
  ASSERT_TRUE(OpenExploration());
  UiObject carrier = exploration.Find("tanSuoProgressTipController");
  ASSERT_TRUE(carrier);
  EXPECT_NE(carrier.get()->GetComponent<TanSuoProgressTipController>(), nullptr);
  EXPECT_EQ(carrier.get()->transform()->parent(), exploration.get()->transform())
      << "on the screen itself, not hidden with the controls";
}

}  // namespace
}  // namespace Veyrun::Testing
