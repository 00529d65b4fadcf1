#pragma once
// A team invitation as a chat text: "groupyaoqing#name#id". The layout shows it as a link and a
// tap on it applies to the team, so both read it here.

#include <optional>
#include <string_view>

namespace Veyrun::TeamInvitation {

struct Parts {
  std::string_view name;
  std::string_view teamId;
};

// Whether the text is meant as an invitation (the prefix and at least one '#').
bool Is(std::string_view msg);

// Its name and team id (views into `msg`); none when the text does not split into exactly three
// parts.
std::optional<Parts> Split(std::string_view msg);

}  // namespace Veyrun::TeamInvitation
