#pragma once
// The home girl's talk files (one per route and one per route ending) and her look templates, one
// per GirlLevel. Talk files are decoded when asked for, never cached.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/GirlTalkData.h"
#include "platform/Component.h"
#include "platform/JsonFwd.h"

class MainGirlDataControl : public Component {
 public:
  COMPONENT(MainGirlDataControl)
  std::string Common_GirlTalkData_Json;
  std::string CharacterA_GirlTalkData_Json;
  std::string CharacterB_GirlTalkData_Json;
  std::string CharacterC_GirlTalkData_Json;
  std::string CharacterD_GirlTalkData_Json;
  std::string CharacterA_End_GirlTalkData_Json;
  std::string CharacterB_End_GirlTalkData_Json;
  std::string CharacterC_End_GirlTalkData_Json;
  std::string CharacterD_End_GirlTalkData_Json;
  std::vector<std::shared_ptr<const Json>> GirlPrefab_Arr;  // looks 0..8, by file name order

  void Awake() override;
  // Record _Index of route _Ch_Index's talk file (0 common, 1..4 A..D); an empty record when there
  // is none (logged).
  GirlTalkData GetTalkData(int _Ch_Index, int _Index) const;
  // The same from the ending files of routes 1..4.
  GirlTalkData GetEndTalkData(int _Ch_Index, int _Index) const;

 private:
  GirlTalkData Decode(const std::string& text, int _Index, const std::string& source) const;
};
