#include "platform/Json.h"

#include <charconv>
#include <vector>

#include "platform/Utf8.h"

namespace JsonCodec {
namespace {
// Line and column of a byte offset, for a person looking for the fault.
std::string Where(const std::string& text, size_t at) {
  at = std::min(at, text.size());
  int line = 1, col = 1;
  for (size_t i = 0; i < at; ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// The offset where nesting first goes deeper than kMaxDepth, or npos. Brackets inside strings
// do not count.
size_t TooDeepAt(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string::npos;
}
// "[json.exception.out_of_range.406] number overflow parsing '1e400'" without the bracketed id.
std::string WithoutId(const std::string& what) {
  const size_t at = what.find("] ");
  return at == std::string::npos ? what : what.substr(at + 2);
}

// The object keys leading to where a second parse of text fails, as "a.b: ", or "" at the top.
std::string KeyPathAtFailure(const std::string& text) {
  std::vector<std::string> keys;
  try {
    const Json ignored = Json::parse(text, [&](int depth, Json::parse_event_t event, Json& parsed) {
      if (event == Json::parse_event_t::key) {
        keys.resize(static_cast<size_t>(depth));
        keys.back() = parsed.get<std::string>();
      } else if (event == Json::parse_event_t::object_end || event == Json::parse_event_t::array_end) {
        keys.resize(std::min(keys.size(), static_cast<size_t>(depth)));
      }
      return true;
    });
  } catch (const Json::exception&) {
  }
  std::string path;
  for (auto& k : keys)
    if (!k.empty()) path += (path.empty() ? "" : ".") + k;  // levels of arrays have no key
  return path.empty() ? "" : path + ": ";
}
}  // namespace

// As the library writes texts without forcing ASCII: the two-letter escapes, \u00xx for the other
// control characters, every other character as it is.
bool AppendText(std::string& out, std::string_view text) {
  out += '"';
  for (size_t i = 0; i < text.size();) {
    const Utf8::Decoded d = Utf8::Next(text, i);
    if (!d.valid) return false;
    const size_t n = d.length;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (c < 0x20) {
          static const char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out.append(text.substr(i, n));
        }
    }
    i += n;
  }
  out += '"';
  return true;
}

void AppendInteger(std::string& out, long long value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void AppendInteger(std::string& out, unsigned long long value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string Dump(const Json& j, int indent) { return j.dump(indent, ' ', false, Json::error_handler_t::replace); }

bool Parse(const std::string& text, Json& out, const std::string& source, std::string& error) {
  if (size_t at = TooDeepAt(text); at != std::string::npos) {
    error = source + ": " + Where(text, at) + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return false;
  }
  try {
    out = Json::parse(text);
    return true;
  } catch (const Json::parse_error& e) {
    error = source + ": " + Where(text, e.byte ? e.byte - 1 : 0) + ": not valid JSON";
  } catch (const Json::exception& e) {
    // A number beyond a double (1e400) and the like: the library gives no position, so walk the
    // text again to name the key it stood under.
    error = source + ": " + KeyPathAtFailure(text) + WithoutId(e.what());
  }
  return false;
}

}  // namespace JsonCodec
