// Any bytes as a chapter file, read both ways: straight into the records (JsonCodec::Reader) and
// through the library's tree. The straight reading may leave a text to the tree, but what it takes
// the tree must take too and read into the same records; it may never take what the tree refuses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "story/data/StoryDataClass.h"

namespace {
// A line with every kind of field the game's records hold, an unsigned among them. (No record holds
// a map: the library's own conversion of one is left to the library.)
struct Line {
  StoryDataClass line;
  uint8_t small = 0;
  float ratio = 0;
  bool flag = false;
  std::vector<int> jumps;
  FIELDS(line, small, ratio, flag, jumps)
};

template <class T>
void Compare(const std::string& text) {
  T straight{};
  if (!JsonCodec::Reader(text).ReadDocument(straight)) return;
  Json tree;
  std::string error;
  T through{};
  bool ok = JsonCodec::Parse(text, tree, "fuzz", error);
  try {
    ok = ok && JsonCodec::FromJson(tree, through, error);
  } catch (const Json::exception&) {
    ok = false;
  }
  if (!ok || JsonCodec::ToText(straight) != JsonCodec::ToText(through)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Compare<std::vector<StoryDataClass>>(text);
  Compare<std::vector<Line>>(text);
  return 0;
}
