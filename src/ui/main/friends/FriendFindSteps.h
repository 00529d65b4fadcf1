#pragma once
// Steps the search, black-list and remark screens share: a friends request, the full-list
// check with its tip, and a tip.

#include <cstdint>
#include <string>
#include <string_view>

namespace Veyrun::FriendFindSteps {

inline constexpr const char* kFullTip = "好友人数已满。";

// A FriendPacket with `operate` and `roleId`; logged and dropped without an entry object.
void Send(int32_t operate, const std::string& roleId);
// The friend list has reached its limit; the tip is shown when it has.
bool RefuseWhenFull();
void Tip(std::string_view text);

}  // namespace Veyrun::FriendFindSteps
