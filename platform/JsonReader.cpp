#include "platform/JsonReader.h"

#include <charconv>
#include <cstdlib>

#include "platform/Json.h"
#include "platform/Utf8.h"

namespace JsonCodec {
namespace {
bool Digit(char c) { return c >= '0' && c <= '9'; }

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Four hex digits at s[at]; -1 when they are not.
int Hex4(std::string_view s, size_t at) {
  if (at + 4 > s.size()) return -1;
  int v = 0;
  for (size_t i = at; i < at + 4; ++i) {
    const char c = s[i];
    const int d = Digit(c)                 ? c - '0'
                  : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                           : -1;
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

// The extent of a number as JSON writes it, from at; whether it has a fraction or an exponent.
bool NumberExtent(std::string_view s, size_t at, size_t& end, bool& integer) {
  size_t i = at;
  if (i < s.size() && s[i] == '-') ++i;
  if (i >= s.size() || !Digit(s[i])) return false;
  if (s[i] == '0')
    ++i;
  else
    while (i < s.size() && Digit(s[i])) ++i;
  integer = true;
  if (i < s.size() && s[i] == '.') {
    integer = false;
    if (++i >= s.size() || !Digit(s[i])) return false;
    while (i < s.size() && Digit(s[i])) ++i;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    integer = false;
    if (++i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i >= s.size() || !Digit(s[i])) return false;
    while (i < s.size() && Digit(s[i])) ++i;
  }
  end = i;
  return true;
}

// A whole number at `at` read into out (signed or not), `at` moved past it; false, `at` kept, when
// what stands there is no whole number or does not fit.
template <class T>
bool WholeNumber(std::string_view s, size_t& at, T& out) {
  size_t end = 0;
  bool integer = false;
  if (!NumberExtent(s, at, end, integer) || !integer) return false;
  const auto r = std::from_chars(s.data() + at, s.data() + end, out);
  if (r.ec != std::errc() || r.ptr != s.data() + end) return false;
  at = end;
  return true;
}
}  // namespace

bool Reader::String(std::string& out) {
  if (at_ >= s_.size() || s_[at_] != '"') return false;
  ++at_;
  out.clear();
  while (true) {
    // The plain run up to the next quote, escape, control or non-ASCII byte, copied at once.
    size_t run = at_;
    while (run < s_.size()) {
      const auto c = static_cast<unsigned char>(s_[run]);
      if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
      ++run;
    }
    out.append(s_.data() + at_, run - at_);
    at_ = run;
    if (at_ >= s_.size()) return false;
    const auto c = static_cast<unsigned char>(s_[at_]);
    if (c == '"') return ++at_, true;
    if (c < 0x20) return false;
    if (c >= 0x80) {
      const Utf8::Decoded d = Utf8::Next(s_, at_);
      if (!d.valid) return false;
      out.append(s_.data() + at_, d.length);
      at_ += d.length;
      continue;
    }
    // An escape.
    if (++at_ >= s_.size()) return false;
    const char e = s_[at_++];
    switch (e) {
      case '"':
      case '\\':
      case '/':
        out += e;
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        int u = Hex4(s_, at_);
        if (u < 0 || (u >= 0xDC00 && u <= 0xDFFF)) return false;
        at_ += 4;
        char32_t cp = static_cast<char32_t>(u);
        if (u >= 0xD800 && u <= 0xDBFF) {  // a high surrogate must have its low one
          if (at_ + 2 > s_.size() || s_[at_] != '\\' || s_[at_ + 1] != 'u') return false;
          const int low = Hex4(s_, at_ + 2);
          if (low < 0xDC00 || low > 0xDFFF) return false;
          at_ += 6;
          cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
        }
        AppendUtf8(out, cp);
        break;
      }
      default:
        return false;
    }
  }
}

bool Reader::Integer(int64_t& out) { return WholeNumber(s_, at_, out); }

bool Reader::Unsigned(uint64_t& out) {
  if (at_ < s_.size() && s_[at_] == '-') {  // only -0 fits
    int64_t v = 0;
    if (!Integer(v) || v != 0) return false;
    out = 0;
    return true;
  }
  return WholeNumber(s_, at_, out);
}

bool Reader::Number(double& out) {
  size_t end = 0;
  bool integer = false;
  if (!NumberExtent(s_, at_, end, integer)) return false;
  const char *from = s_.data() + at_, *to = s_.data() + end;
  // A whole number is read as one, as the library reads it (-0 is 0, not minus zero), and only
  // one too large for 64 bits is read as a fraction.
  int64_t i = 0;
  uint64_t u = 0;
  auto whole = [&](auto& v) {
    const auto r = std::from_chars(from, to, v);
    return r.ec == std::errc() && r.ptr == to;
  };
  if (integer && whole(i)) {
    out = static_cast<double>(i);
  } else if (integer && *from != '-' && whole(u)) {
    out = static_cast<double>(u);
  } else {
    // strtod, as the library reads fractions (the browser build's C++ library has no from_chars
    // for them); the token is short, copied to end in a zero.
    const std::string token(from, to);
    char* stop = nullptr;
    out = std::strtod(token.c_str(), &stop);
    if (stop != token.c_str() + token.size() || !std::isfinite(out)) return false;
  }
  at_ = end;
  return true;
}

bool Reader::Literal(std::string_view word) {
  if (s_.substr(at_, word.size()) != word) return false;
  at_ += word.size();
  return true;
}

bool Reader::Skip() {
  Space();
  if (at_ >= s_.size()) return false;
  switch (s_[at_]) {
    case '"': {
      std::string ignored;
      return String(ignored);
    }
    case 't':
      return Literal("true");
    case 'f':
      return Literal("false");
    case 'n':
      return Literal("null");
    case '[':
    case '{': {
      const bool object = s_[at_++] == '{';
      if (!Deeper()) return false;
      if (!Take(object ? '}' : ']')) {
        do {
          if (object) {
            std::string key;
            Space();
            if (!String(key) || !Take(':')) return false;
          }
          if (!Skip()) return false;
        } while (Take(','));
        if (!Take(object ? '}' : ']')) return false;
      }
      --depth_;
      return true;
    }
    default: {
      double ignored = 0;
      return Number(ignored);
    }
  }
}

bool ParseSlice(std::string_view text, Json& out) {
  try {
    out = Json::parse(text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace JsonCodec
