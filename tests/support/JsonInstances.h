#pragma once
// The full JSON header for test files: the value's parser and printer are compiled once
// (JsonInstances.cpp) instead of in every test file that parses, compares or prints a value; at
// -O0 with sanitizers they were a third of such a file's compile time. Not in the precompiled
// header: three test files in four do without JSON and would pay for loading it. The value's
// own members stay implicit: compiled all at once they take longer than any test file.

#include <string>

#include <nlohmann/json.hpp>

namespace Veyrun::Testing::JsonInstances {
using Value = nlohmann::ordered_json;
using FromChars = nlohmann::detail::iterator_input_adapter<const char*>;
using FromString = nlohmann::detail::iterator_input_adapter<std::string::const_iterator>;
}  // namespace Veyrun::Testing::JsonInstances

extern template class nlohmann::detail::parser<Veyrun::Testing::JsonInstances::Value,
                                               Veyrun::Testing::JsonInstances::FromChars>;
extern template class nlohmann::detail::parser<Veyrun::Testing::JsonInstances::Value,
                                               Veyrun::Testing::JsonInstances::FromString>;
extern template class nlohmann::detail::lexer<Veyrun::Testing::JsonInstances::Value,
                                              Veyrun::Testing::JsonInstances::FromChars>;
extern template class nlohmann::detail::lexer<Veyrun::Testing::JsonInstances::Value,
                                              Veyrun::Testing::JsonInstances::FromString>;
extern template class nlohmann::detail::json_sax_dom_parser<Veyrun::Testing::JsonInstances::Value>;
extern template class nlohmann::detail::json_sax_dom_callback_parser<Veyrun::Testing::JsonInstances::Value>;
extern template class nlohmann::detail::serializer<Veyrun::Testing::JsonInstances::Value>;
