#pragma once
// A web form's body ("application/x-www-form-urlencoded"): the fields in the order given, each
// name and value percent-encoded, joined by "&". HttpPostForm posts one with the POST's rules.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

namespace Veyrun::Net {

inline constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Letters, digits and "-", "_", ".", "~" stay; every other byte (UTF-8 included) becomes "%XX".
std::string EncodeFormField(std::string_view text);
std::string EncodeForm(const FormFields& fields);

HttpResponse HttpPostForm(std::string_view url, const FormFields& fields, const HttpHeaders& headers = {},
                          const HttpOptions& options = {});

}  // namespace Veyrun::Net
