#pragma once
// The JSON value of the wire and of response events: key order is kept, integers and floats
// stay apart. Headers see only the forward declaration; the full header belongs in .cpp files.

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace Veyrun {

using Json = nlohmann::ordered_json;
using JsonPtr = std::shared_ptr<const Json>;

}  // namespace Veyrun
