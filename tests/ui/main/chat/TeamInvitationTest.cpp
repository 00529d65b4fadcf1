/*
 * Checks on a table of chat texts how a team invitation is recognised and how its name and team id
 * are split out at the # signs.
 */
#include <gtest/gtest.h>

#include "ui/main/chat/TeamInvitation.h"

namespace Veyrun {
namespace {

TEST(TeamInvitationTest, SplitsOnlyTextsOfExactlyThreeParts) {
  struct Case {
    const char* msg;
    bool invitation;
    bool split;
    const char* name;
    const char* teamId;
  } cases[] = {
      {"groupyaoqing#Blue[b]#42", true, true, "Blue[b]", "42"},
      {"groupyaoqingX##7", true, true, "", "7"},
      {"groupyaoqing#only", true, false, "", ""},
      {"groupyaoqing#a#b#c", true, false, "", ""},
      {"groupyaoqing", false, false, "", ""},
      {"hi groupyaoqing#a#1", false, false, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TeamInvitation::Is(c.msg), c.invitation) << c.msg;
    const auto parts = TeamInvitation::Split(c.msg);
    ASSERT_EQ(parts.has_value(), c.split) << c.msg;
    // An invitation with too few or too many parts gives no split, so there is no name or id to
    // compare.
    if (!parts) continue;
    EXPECT_EQ(parts->name, c.name);
    EXPECT_EQ(parts->teamId, c.teamId);
  }
}

}  // namespace
}  // namespace Veyrun
