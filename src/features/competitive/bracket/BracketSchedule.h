#pragma once
// What every knockout bracket draws and schedules the same way, whatever its round set: matches
// placed by their position in a round list, a round's support window, the refresh times of the
// pending round (each fired once), supporter shares and the once-per-season announcement keys.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ui/BasePanel.h"

namespace Veyrun::Bracket {

// A point of a round's calendar, epoch ms: phase 1 support opens, 2 support closes, 3 battles.
using Calendar = std::function<int64_t(int32_t round, int32_t phase)>;

// The entry at `position` of a round list; none past its end, so nothing is read past a list.
template <class Match>
Match At(const std::vector<Match>& list, std::size_t position) {
  return position < list.size() ? list[position] : Match{};
}

// Whether the round's support window holds `now`: both ends excluded.
bool WindowOpen(const Calendar& calendar, int32_t round, int64_t now);
// The last of `rounds`, tested in order, whose window holds `now`; 0 for none.
int32_t OpenRound(const Calendar& calendar, const std::vector<int32_t>& rounds, int64_t now);

// The two supporter shares as whole percentages: both 0 without supporters.
std::pair<int32_t, int32_t> Shares(int64_t first, int64_t second);

// The weakening label for a run of wins: "-" + percent × run + "%", the run capped.
std::string WeakeningText(int32_t run, int32_t percentPerWin, int32_t maxRun);

// Three server times at which the bracket is fetched again. Each fires once; a time already
// past when the times are set never fires; at most one fires per step. Times set without a
// first one (below 1) leave the used flags as they were.
class RefreshTimes {
 public:
  void Set(int64_t first, int64_t second, int64_t third, int64_t now);
  // The first time that is set, passed and not yet used: marked and reported.
  bool Step(int64_t now);

  std::array<int64_t, 3> times{};
  std::array<bool, 3> used{};
};

// Once-per-season announcements: the key is the account stem, the stage literal and the key
// suffix, concatenated; it holds the season last announced (read with default -1).
std::string AnnouncementKey(std::string_view accountStem, std::string_view stage, std::string_view suffix);
// True (and the season stored) when the stored season is below `season`.
bool TakeAnnouncement(const std::string& key, int32_t season);

// What a bracket screen asks of a stage announcement it opens: the round just finished. The
// announcement screens derive it.
class StagePanel : public BasePanel {
 public:
  virtual void Create(int32_t round) = 0;
};

}  // namespace Veyrun::Bracket
