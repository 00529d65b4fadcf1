/*
 * Recognises team invitations among chat texts and cuts out their name and team id without
 * copying.
 */
#include "ui/main/chat/TeamInvitation.h"

namespace Veyrun::TeamInvitation {

namespace {
constexpr std::string_view kPrefix = "groupyaoqing";
}

bool Is(std::string_view msg) { return msg.starts_with(kPrefix) && msg.find('#') != std::string_view::npos; }

std::optional<Parts> Split(std::string_view msg) {
  if (!Is(msg)) return std::nullopt;
  // "groupyaoqing#Ann#42" yields "Ann" and "42"; a name containing '#' makes a fourth part and
  // yields none.
  const size_t first = msg.find('#');
  const size_t second = msg.find('#', first + 1);
  if (second == std::string_view::npos || msg.find('#', second + 1) != std::string_view::npos) return std::nullopt;
  return Parts{msg.substr(first + 1, second - first - 1), msg.substr(second + 1)};
}

}  // namespace Veyrun::TeamInvitation
