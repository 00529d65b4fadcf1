/*
 * Turns the server clock into a contest phase and the next moment to count down to, reading
 * schedule points from the model and keeping no state of its own. Choose tests the sign-up and
 * preliminary points in time order, then asks RoundDeadline about one knockout round after another
 * until one still has a point ahead.
 */
#include "features/competitive/contest/WeiMianZhanPhase.h"

#include "base/HotFix.h"
#include "models/contest/WeiMianZhanModel.h"

namespace Veyrun::WeiMianZhanPhase {

int64_t RoundDeadline(const WeiMianZhanModel& model, int32_t rank, int64_t now, std::string* caption) {
  VEYRUN_HOTFIX(&RoundDeadline, model, rank, now, caption);
  static constexpr const char* kCaptions[] = {kSupportOpens, kSupportCloses, kMatchStarts, kMatchEnds};
  // With points at 100, 200, 300 and 400 and now = 200, types 1 and 2 are passed, so 300 is
  // returned with the match-start caption.
  for (int32_t type = 1; type <= 4; ++type) {
    const int64_t point = model.GetTargetTime(rank, type);
    if (now < point) {
      if (caption) *caption = kCaptions[type - 1];
      return point;
    }
  }
  return 0;
}

Choice Choose(const WeiMianZhanModel& model, int64_t now) {
  VEYRUN_HOTFIX(&Choose, model, now);
  Choice choice;
  if (now < model.GetTargetTime(-1, 1)) {
    choice.targetTime = model.GetTargetTime(-1, 1);
    return choice;
  }
  if (now < model.GetTargetTime(-1, 2)) {
    choice.phase = Phase::SignUp;
    choice.targetTime = model.GetTargetTime(-1, 2);
    return choice;
  }
  if (now < model.GetTargetTime(0, 2)) {
    choice.phase = Phase::Preliminary;
    choice.targetTime = model.GetTargetTime(0, 2);
    return choice;
  }
  choice.phase = Phase::Knockout;
  for (int32_t rank : kRounds) {
    const int64_t deadline = RoundDeadline(model, rank, now, &choice.caption);
    if (deadline != 0) {
      choice.targetTime = deadline;
      choice.captionSet = true;
      return choice;
    }
  }
  choice.targetTime = model.GetTargetTime(2, 5);
  choice.caption = std::string(kMonthEnds);
  choice.captionSet = true;
  return choice;
}

}  // namespace Veyrun::WeiMianZhanPhase
