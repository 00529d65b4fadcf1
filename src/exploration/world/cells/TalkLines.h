#pragma once
// An NPC's line list as its tables write it: "lines@voices", each side split at "#"; the voices
// are matched to the lines by position (a missing one is silent, extra ones are ignored, logged).

#include <string>
#include <vector>

namespace Veyrun {

void SplitTalkLines(const std::string& text, std::vector<std::string>& talks, std::vector<std::string>& audios,
                    const std::string& who);

}  // namespace Veyrun
