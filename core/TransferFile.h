#pragma once
// The transfer file: a whole save as compact text that survives a chat or a mail. After every
// whitespace character is dropped (spaces, tabs, CR, LF: a re-wrapped or CRLF copy reads the same)
// it is fields separated by ';':
//   starshop-save;format=1;build=0.1.0;time=2027-01-02T20:30:00+08:00;keys=17;zlib=4021;
//   data=<base64>;crc32=<8 hex digits>
// `zlib=N` (or `raw=N` when compressing did not pay) is the length of the decoded content: the keys
// and values exactly as stored, one record each: kind ('i' integer, 's' text), the key's length
// (u32, little-endian) and bytes, the value's length (u32) and bytes (an integer in decimal). The
// CRC-32 covers the header fields (as the canonical text up to "data=") and the decoded content, so
// it holds however the text was wrapped. Written lines are at most 76 characters.
#include <cstddef>
#include <map>
#include <string>

#include "platform/Services.h"

namespace TransferFile {
constexpr int kFormat = 1;                             // the version this build writes (and reads, with older ones)
constexpr size_t kMaxTextBytes = size_t{1024} * 1024;  // a larger file is refused before it is decoded
constexpr size_t kMaxContentBytes = size_t{8} * 1024 * 1024;  // what a file may claim to unpack to
constexpr size_t kLineWidth = 76;

using Values = std::map<std::string, PrefValue>;

struct Header {
  int format = kFormat;
  std::string build;  // the game's version that wrote it
  std::string time;   // local time with its zone, ISO 8601
};

// The check a file failed.
enum class Check { None, Size, Form, Version, Checksum };

struct ReadResult {
  Check failed = Check::None;
  std::string why;  // for the player, in the game's language; "" when the file reads
  Header header;
  Values values;
  bool ok() const { return failed == Check::None; }
};

std::string Write(const Values& values, const Header& header);
ReadResult Read(const std::string& text);
// The local time with its zone as the header writes it, from UTC seconds and the zone's offset.
std::string LocalTime(int64_t utcSeconds, int32_t offsetSeconds);
}  // namespace TransferFile
