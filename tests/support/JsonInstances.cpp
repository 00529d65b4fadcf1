#include "support/JsonInstances.h"

using namespace Veyrun::Testing::JsonInstances;

template class nlohmann::detail::parser<Value, FromChars>;
template class nlohmann::detail::parser<Value, FromString>;
template class nlohmann::detail::lexer<Value, FromChars>;
template class nlohmann::detail::lexer<Value, FromString>;
template class nlohmann::detail::json_sax_dom_parser<Value>;
template class nlohmann::detail::json_sax_dom_callback_parser<Value>;
template class nlohmann::detail::serializer<Value>;
