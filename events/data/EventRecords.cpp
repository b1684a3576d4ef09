/*
 * Turns event and result JSON into their record lists through one shared template, so both treat
 * unreadable text alike.
 */
#include "events/data/CharacterEventData.h"
#include "events/data/EventResultData.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace {
template <class T>
void DecodeList(const std::string& text, const std::string& source, std::vector<T>& out) {
  std::vector<T> decoded;
  std::string error;
  if (!JsonCodec::FromText(text, decoded, source, error)) {
    Log::Error("事件資料無法讀取：" + error);
    // Drops any entries decoded before the failure, so the old list gives way to an empty one, not
    // a partial one.
    decoded.clear();
  }
  out = std::move(decoded);
}
}  // namespace

void CharacterEventData::JsonToList(const std::string& _Txt, const std::string& _source) {
  DecodeList(_Txt, _source, ChapterData_List);
}

void EventResultData::JsonToList(const std::string& _Txt, const std::string& _source) {
  DecodeList(_Txt, _source, Result_List);
}
