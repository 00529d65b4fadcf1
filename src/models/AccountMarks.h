#pragma once
// The per-account marks the models keep in the player preferences: keys of the login name, "_",
// the server id and a suffix. A mark held as another kind reads as absent, with a log line.

#include <cstdint>
#include <string>
#include <string_view>

namespace Veyrun::AccountMarks {

// loginName + "_" + serverId + suffix; the login and id of the entry object ("" and 0 without).
std::string Key(std::string_view suffix);
// The text under `key`; "" when absent or not text.
std::string ReadText(const std::string& key);
// The integer under `key`; `absent` when absent or not an integer.
int32_t ReadInt(const std::string& key, int32_t absent);

}  // namespace Veyrun::AccountMarks
