#include "platform/Json.h"

namespace JsonCodec {

bool Parse(const std::string& text, Json& out, const std::string& source, std::string& error) {
  try {
    out = Json::parse(text);
    return true;
  } catch (const Json::parse_error& e) {
    // Turn the byte offset into a line and column a person can find.
    size_t at = std::min<size_t>(e.byte ? e.byte - 1 : 0, text.size());
    int line = 1, col = 1;
    for (size_t i = 0; i < at; ++i) {
      if (text[i] == '\n') {
        ++line;
        col = 1;
      } else {
        ++col;
      }
    }
    error = source + ": line " + std::to_string(line) + ", column " + std::to_string(col) + ": not valid JSON";
    return false;
  }
}

}  // namespace JsonCodec
