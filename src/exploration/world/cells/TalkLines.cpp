/*
 * Cuts one table string into two parallel lists, so that a line and its voice share an index.
 */
#include "exploration/world/cells/TalkLines.h"

#include <string_view>

#include "base/TextScan.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

void SplitTalkLines(const std::string& text, std::vector<std::string>& talks, std::vector<std::string>& audios,
                    const std::string& who) {
  talks.clear();
  audios.clear();
  // Only the first two sides are read: "a#b@x" gives lines a and b, and one voice, x.
  const std::vector<std::string_view> sides = TextScan::Split(text, '@');
  for (std::string_view line : TextScan::Split(sides[0], '#')) talks.emplace_back(line);
  if (sides.size() > 1)
    for (std::string_view voice : TextScan::Split(sides[1], '#')) audios.emplace_back(voice);
  if (audios.size() > talks.size())
    Engine::Debug::LogWarning("TanSuo3DNPCCell: " + who + " has " + std::to_string(audios.size()) + " voices for " +
                              std::to_string(talks.size()) + " lines in \"" + text +
                              "\"; the extra voices are ignored");
  // Makes the lists equally long, so an index valid for talks is valid for audios: three lines
  // with one voice get two empty voices, and surplus voices are cut off.
  audios.resize(talks.size());
}

}  // namespace Veyrun
