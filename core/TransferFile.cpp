/*
 * Turns keys and values into printable text that can be copied around, and back. Write packs the
 * values into length-prefixed records, compresses them when that helps, and puts the Base64 text
 * between a header and a CRC-32. Read undoes these steps in reverse and stops at the first failed
 * check, so its values are filled only on full success. The checksum covers the header without
 * whitespace and the uncompressed content, so rewrapped lines still match.
 */
#include "core/TransferFile.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "platform/soft/Zlib.h"

namespace TransferFile {
namespace {
constexpr const char* kMagic = "starshop-save";
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverting on entry and exit lets calls be chained: Crc32(b, Crc32(a)) equals the checksum of a
// followed by b, so header and content need not be joined.
uint32_t Crc32(const std::string& bytes, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xff] ^ (crc >> 8);
  return ~crc;
}

// Each three bytes become four characters, and a short last group is filled up with '='. The
// single byte 0x41 gives v = 0x410000, the digits 16, 16, and so "QQ==".
std::string Base64(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[v & 63] : '=';
  }
  return out;
}

std::optional<std::string> FromBase64(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t pad = 0;
  // The length is a multiple of 4 here, so non-empty text has at least four characters and size()
  // - 2 is in range.
  if (!text.empty() && text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
  std::array<int, 256> index{};
  index.fill(-1);
  for (int i = 0; i < 64; ++i) index[static_cast<unsigned char>(kAlphabet[i])] = i;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t v = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // The counted padding reads as 0; an '=' anywhere else has index -1 and refuses the text.
    // "QQ==" yields three bytes, and the resize below drops the two that came from padding.
    const int d = i < text.size() - pad ? index[static_cast<unsigned char>(text[i])] : 0;
    if (d < 0) return std::nullopt;
    v = v << 6 | static_cast<uint32_t>(d);
    if (i % 4 != 3) continue;
    out += static_cast<char>((v >> 16) & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
    out += static_cast<char>(v & 0xff);
    v = 0;
  }
  out.resize(out.size() - pad);
  return out;
}

// Lowest byte first, whatever the machine's byte order: 300 is written as 2C 01 00 00. Only the
// low 32 bits are kept.
void PutU32(std::string& out, size_t v) {
  for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xff);
}

// A record is a kind letter, then key and value, each behind its length, so either may contain any
// byte. The integer 3 under "UseNum" becomes 'i', 6, "UseNum", 1, "3".
std::string Encode(const Values& values) {
  std::string out;
  for (const auto& [key, value] : values) {
    const std::string text = value.isInt ? std::to_string(value.i) : value.s;
    out += value.isInt ? 'i' : 's';
    PutU32(out, key.size());
    out += key;
    PutU32(out, text.size());
    out += text;
  }
  return out;
}

// The records of the decoded content; nullopt when they do not fill it exactly.
std::optional<Values> Decode(const std::string& bytes) {
  Values values;
  size_t at = 0;
  auto takeString = [&](std::string& s) {
    // at never passes bytes.size(), so comparing against the remainder cannot wrap, as at + len
    // could with a huge stored length.
    if (bytes.size() - at < 4) return false;
    size_t len = 0;
    for (int k = 0; k < 4; ++k) len |= static_cast<size_t>(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
    at += 4;
    if (bytes.size() - at < len) return false;
    s.assign(bytes, at, len);
    at += len;
    return true;
  };
  while (at < bytes.size()) {
    const char kind = bytes[at++];
    std::string key;
    PrefValue value;
    if ((kind != 'i' && kind != 's') || !takeString(key) || !takeString(value.s)) return std::nullopt;
    if (kind == 'i') {
      value.isInt = true;
      auto [end, ec] = std::from_chars(value.s.data(), value.s.data() + value.s.size(), value.i);
      // The number must use up the whole text: "12x", an empty text and a value too large for the
      // field are all refused.
      if (ec != std::errc() || end != value.s.data() + value.s.size() || value.s.empty()) return std::nullopt;
      value.s.clear();
    }
    if (!values.emplace(std::move(key), std::move(value)).second) return std::nullopt;  // a key twice
  }
  return values;
}

// length is the uncompressed size under either name; zlib or raw only tells Read whether to
// inflate.
std::string HeaderText(const Header& h, size_t keys, bool zlib, size_t length) {
  return std::string(kMagic) + ";format=" + std::to_string(h.format) + ";build=" + h.build + ";\ntime=" + h.time +
         ";keys=" + std::to_string(keys) + (zlib ? ";zlib=" : ";raw=") + std::to_string(length) + ";\n";
}

// The header's own text without its line breaks: what the checksum covers beside the content.
std::string Canonical(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != '\v') out += c;
  return out;
}

// A field's value as a whole number within limit.
std::optional<size_t> Number(const std::string& text, size_t limit) {
  size_t v = 0;
  // Parsing into an unsigned type also refuses a leading minus sign.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || v > limit) return std::nullopt;
  return v;
}

ReadResult Refuse(Check check, std::string why) {
  ReadResult r;
  r.failed = check;
  r.why = std::move(why);
  return r;
}

// Keeps a build name to the characters the header can carry.
std::string CleanBuild(const std::string& build) {
  std::string out;
  for (char c : build)
    if (c > ' ' && c < 0x7f && c != ';') out += c;
  return out.empty() ? "unknown" : out;
}
}  // namespace

std::string Write(const Values& values, const Header& given) {
  Header header = given;
  header.build = CleanBuild(header.build);
  header.time = CleanBuild(header.time);
  const std::string content = Encode(values);
  const std::string packed = Zlib::Compress(content);
  // Raw content is kept when compression returns nothing or saves nothing.
  const bool zlib = !packed.empty() && packed.size() < content.size();
  const std::string head = HeaderText(header, values.size(), zlib, content.size());
  // "data=" is included because Read rebuilds the same string before its own checksum; the two
  // must stay alike.
  const uint32_t crc = Crc32(content, Crc32(Canonical(head) + "data="));
  std::string out = head + "data=\n";
  const std::string data = Base64(zlib ? packed : content);
  for (size_t i = 0; i < data.size(); i += kLineWidth) out += data.substr(i, kLineWidth) + "\n";
  char sum[16];
  std::snprintf(sum, sizeof sum, "%08x", crc);
  // The leading ';' closes the data field, which has no terminator of its own.
  return out + ";crc32=" + sum + "\n";
}

ReadResult Read(const std::string& text) {
  if (text.size() > kMaxTextBytes)
    return Refuse(Check::Size, "檔案太大（" + std::to_string(text.size() / 1024) + " KB，上限 1024 KB）");
  const std::string flat = Canonical(text);
  std::vector<std::string> fields;
  // The <= lets a trailing ';' produce one last empty field: "a;b;" splits into "a", "b" and "".
  for (size_t at = 0; at <= flat.size();) {
    size_t end = flat.find(';', at);
    if (end == std::string::npos) end = flat.size();
    fields.push_back(flat.substr(at, end - at));
    at = end + 1;
  }
  if (fields.empty() || fields[0] != kMagic) return Refuse(Check::Form, "這不是本遊戲的存檔");
  std::map<std::string, std::string> f;
  std::string head = std::string(kMagic) + ";";
  size_t i = 1;
  for (; i < fields.size() && fields[i].rfind("data=", 0) != 0; ++i) {
    const size_t eq = fields[i].find('=');
    if (eq == std::string::npos) continue;  // an empty field (a trailing ';')
    f[fields[i].substr(0, eq)] = fields[i].substr(eq + 1);
    // Fields enter head in file order, unknown names included, so reordering or altering one
    // changes the checksum.
    head += fields[i] + ";";
  }
  auto format = f.count("format") ? Number(f["format"], 1000000) : std::nullopt;
  if (!format || *format < 1) return Refuse(Check::Form, "存檔的格式版本無法辨認");
  // Tested before the other fields, so a newer format is told apart from an incomplete header.
  if (*format > static_cast<size_t>(kFormat))
    return Refuse(Check::Version, "存檔是第 " + std::to_string(*format) + " 版的格式，這個版本的遊戲只讀得懂到第 " +
                                      std::to_string(kFormat) + " 版，請先更新遊戲");
  const bool zlib = f.count("zlib") > 0;
  auto length = Number(zlib ? f["zlib"] : f["raw"], SIZE_MAX);
  auto keys = Number(f["keys"], SIZE_MAX);
  if (!length || !keys || !f.count("build") || !f.count("time")) return Refuse(Check::Form, "存檔的開頭不完整");
  // The declared length is bounded before Inflate is given it.
  if (*length > kMaxContentBytes) return Refuse(Check::Size, "存檔的內容太大（超過 8 MB）");
  std::string sum;
  std::optional<std::string> data;
  if (i < fields.size()) data = FromBase64(fields[i].substr(5));
  for (size_t k = i + 1; k < fields.size(); ++k)
    if (fields[k].rfind("crc32=", 0) == 0) sum = fields[k].substr(6);
  // Comes before the test of data, because a text cut off midway may also fail Base64 and should
  // be reported as incomplete.
  if (i >= fields.size() || sum.empty()) return Refuse(Check::Checksum, "存檔不完整（可能只複製到一部分）");
  if (!data) return Refuse(Check::Checksum, "存檔內容已損壞（有字元被改動或遺失）");
  auto content = zlib ? Zlib::Inflate(*data, *length) : std::optional<std::string>(*data);
  char expected[16];
  if (content) std::snprintf(expected, sizeof expected, "%08x", Crc32(*content, Crc32(head + "data=")));
  // expected is filled only when content exists; the test on content comes first, so it is not
  // read otherwise.
  if (!content || content->size() != *length || sum != expected)
    return Refuse(Check::Checksum, "存檔的檢查碼不符（有字元被改動或遺失）");
  auto values = Decode(*content);
  if (!values || values->size() != *keys) return Refuse(Check::Checksum, "存檔的內容無法解讀");
  ReadResult r;
  r.header = {static_cast<int>(*format), f["build"], f["time"]};
  r.values = std::move(*values);
  return r;
}

std::string LocalTime(int64_t utcSeconds, int32_t offsetSeconds) {
  // Shifting the time first and then formatting it as UTC keeps the machine's own time zone out of
  // the result. An offset of -12600 seconds gives 210 minutes and ends the text with "-03:30".
  const std::time_t t = static_cast<std::time_t>(utcSeconds + offsetSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  const int32_t minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, offsetSeconds < 0 ? '-' : '+', minutes / 60,
                minutes % 60);
  return buf;
}

}  // namespace TransferFile
