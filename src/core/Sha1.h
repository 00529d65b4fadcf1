#pragma once
// SHA-1 of a text as 40 upper-case hex digits: the form every request key is cut from.

#include <string>
#include <string_view>

namespace Veyrun {

std::string Sha1UpperHex(std::string_view text);

}  // namespace Veyrun
