#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/UnacknowledgedRequests.h"

namespace Veyrun {
namespace {

// One step of a connection's life, as the connection tells it to the record.
struct Step {
  enum Kind { Sent, Kept, Ack, End, Resend } kind;
  int32_t pIn = 0;
  const char* text = "";
};

struct Case {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> kept;  // afterwards
  bool awaitingResend = false;
};

TEST(UnacknowledgedRequestsTest, AnAcknowledgementLetsGoOfTheRequestItNamesOnly) {
  using S = Step;
  const Case cases[] = {
      {"its own number", {{S::Kept, 4, "a"}, {S::Ack, 4}}, {}},
      {"a later one leaves an earlier kept one waiting for its own",
       {{S::Kept, 1, "a"}, {S::Sent, 2}, {S::Kept, 3, "c"}, {S::Ack, 3}},
       {"a"}},
      {"a number never sent", {{S::Kept, 1, "a"}, {S::Ack, 9}}, {"a"}},
      // Numbers are not given twice in a login; should a connection still carry one twice, the
      // server handles in order, so the first acknowledgement is the earlier request's.
      {"a number carried twice: the first acknowledgement is the earlier request's",
       {{S::Kept, 3, "old"}, {S::End}, {S::Sent, 3}, {S::Resend}, {S::Ack, 3}},
       {"old"}},
      {"a number carried twice: the second is the resent one's",
       {{S::Kept, 3, "old"}, {S::End}, {S::Sent, 3}, {S::Resend}, {S::Ack, 3}, {S::Ack, 3}},
       {}},
      {"a connection that has not carried it cannot acknowledge it",
       {{S::Kept, 5, "a"}, {S::End}, {S::Ack, 5}},
       {"a"},
       true},
      {"once resent, it can", {{S::Kept, 5, "a"}, {S::End}, {S::Resend}, {S::Ack, 5}}, {}},
      // The server answers in order: 8 handled means the unkept 7 needs no waiting, so 7 names
      // the kept request after it.
      {"an unkept request whose acknowledgement never came does not take a later one's",
       {{S::Sent, 7}, {S::Sent, 8}, {S::Ack, 8}, {S::Kept, 7, "b"}, {S::Ack, 7}},
       {}},
      {"an end loses nothing", {{S::Kept, 1, "a"}, {S::Kept, 2, "b"}, {S::End}}, {"a", "b"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnacknowledgedRequests record;
    for (const Step& step : c.steps) {
      switch (step.kind) {
        case Step::Sent: record.Sent(step.pIn, "unkept", false, 45); break;
        case Step::Kept: record.Sent(step.pIn, step.text, true, 45); break;
        case Step::Ack: record.Acknowledged(step.pIn); break;
        case Step::End: record.ConnectionEnded(); break;
        case Step::Resend: record.TakeForResend(); break;
      }
    }
    EXPECT_EQ(record.Texts(), c.kept);
    EXPECT_EQ(record.AwaitingResend(), c.awaitingResend);
  }
}

TEST(UnacknowledgedRequestsTest, AResendGivesEachKeptRequestOnceInTheOrderFirstSent) {
  UnacknowledgedRequests record;
  record.Sent(12, "first", true, 45);
  record.Sent(13, "second", true, 45);
  record.ConnectionEnded();
  record.Sent(1, "new", false, 45);
  EXPECT_EQ(record.TakeForResend(), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(record.TakeForResend().empty()) << "already on this connection";
  record.Sent(14, "third", true, 45);
  record.ConnectionEnded();
  EXPECT_EQ(record.TakeForResend(), (std::vector<std::string>{"first", "second", "third"}));
  record.Clear();
  EXPECT_TRUE(record.empty());
}

}  // namespace
}  // namespace Veyrun
