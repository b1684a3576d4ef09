/*
 * Draws one chapter node of an event tree from its record, or as the chapter now offered for a
 * pick. Bind finds the parts by their template names and has to run before anything is drawn, so
 * Awake, SetData and SetPreview each start with it. SetData picks the look from SelectStatus and
 * OpenStatus, while SetPreview ignores both; SetLine switches the joining lines for the two of
 * them.
 */
#include "events/ChapterClass.h"

#include "events/CharacterEventClass.h"
#include "events/EventClass.h"
#include "events/data/ChapterData.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Prefab.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/TouchArea.h"

// The JSON is not read: Bind finds the parts and the page sets the record.
REGISTER_TEMPLATE_COMPONENT(ChapterClass, [](GameObject& o, const Json&, const JsonRead&) -> Component* {
  return o.AddComponent<ChapterClass>();
});

namespace {
void SetText(GameObject* holder, const std::string& text) {
  if (!holder) return;
  if (GameObject* t = holder->FindChild("Text"))
    if (auto* label = t->GetComponent<Text>()) label->text = text;
}
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void ChapterClass::Awake() { Bind(); }

// The page fills the node as soon as it is built; the parts are found by their template names.
void ChapterClass::Bind() {
  // Either button found means the parts are bound. The page renames the buttons afterwards, so a
  // second search by template names would no longer find them.
  if (Chapter_Button || SelectA_Button) return;
  GameObject* o = gameObject();
  if (GameObject* b = o->FindChild("Chapter_Button")) {
    Chapter_Button = b->GetComponent<Button>();
    if (auto* r = b->GetComponent<RectTransform>()) TouchArea::Around(b, r->size);  // the plate is 66 tall
  }
  Question = o->FindChild("Question");
  if (GameObject* a = o->FindChild("SelectA_Button")) SelectA_Button = a->GetComponent<EventClass>();
  if (GameObject* b = o->FindChild("SelectB_Button")) SelectB_Button = b->GetComponent<EventClass>();
  for (int i = 0; i < 5; ++i)
    if (GameObject* l = o->FindChild("Line_" + std::to_string(i))) Line_Arr[i] = l->GetComponent<Image>();
}

// Compares with the page's current list, so the answer holds only once all chapters are spawned:
// of 6 nodes, the one with Index 5 passes.
bool ChapterClass::IsLastCommon() const {
  return Characher_Index == 0 && CharacterEvent_Class &&
         Index == static_cast<int>(CharacterEvent_Class->Chapter_List.size()) - 1;
}

void ChapterClass::Tint(Color c) {
  if (Chapter_Button)
    if (auto* img = Chapter_Button->gameObject()->GetComponent<Image>()) img->color = c;
  if (Question_Image) Question_Image->color = c;
}

void ChapterClass::SetData(int _Characher_Index) {
  Bind();
  Characher_Index = _Characher_Index;
  if (!Chapter_Data) return;
  const ChapterData& d = *Chapter_Data;
  if (SelectA_Button) SelectA_Button->SetData(d, this);
  if (SelectB_Button) SelectB_Button->SetData(d, this);
  if (Chapter_Button) SetText(Chapter_Button->gameObject(), d.Chapter);
  SetText(Question, d.Question);
  Question_Image = Question ? Question->GetComponent<Image>() : nullptr;

  GameObject* a = SelectA_Button ? SelectA_Button->gameObject() : nullptr;
  GameObject* b = SelectB_Button ? SelectB_Button->gameObject() : nullptr;
  // The answer that was not picked shows only once an earlier play-through revealed it.
  auto other = [&](GameObject* o, EventClass* item) {
    // With any other OpenStatus the answer keeps the visibility it had.
    if (d.OpenStatus == 2) {
      Show(o, true);
      if (item) item->SetStatus(0);
    } else if (d.OpenStatus == 1) {
      Show(o, false);
    }
  };
  switch (d.SelectStatus) {
    case 0:
      // Nothing is picked yet, so pattern 4 shows the lines of both answers.
      SetLine(4);
      Show(Chapter_Button ? Chapter_Button->gameObject() : nullptr, true);
      Show(Question, true);
      Tint(kGrey);
      Show(a, true);
      Show(b, true);
      if (SelectA_Button) SelectA_Button->SetStatus(0);
      if (SelectB_Button) SelectB_Button->SetStatus(0);
      break;
    case 1:
    case 2: {
      const bool pickedA = d.SelectStatus == 1;
      SetLine(pickedA ? 1 : 2);
      Show(Chapter_Button ? Chapter_Button->gameObject() : nullptr, true);
      Show(Question, true);
      Tint(kWhite);
      EventClass* picked = pickedA ? SelectA_Button : SelectB_Button;
      Show(pickedA ? a : b, true);
      if (picked) picked->SetStatus(1);
      other(pickedA ? b : a, pickedA ? SelectB_Button : SelectA_Button);
      break;
    }
    default:
      break;
  }
}

void ChapterClass::SetLine(int _Index) {
  // Lines shown per pattern; -1 leaves a line as it is.
  static const int kPatterns[5][5] = {
      {0, 0, 0, 0, 0}, {-1, 1, 0, 1, 0}, {-1, 0, 1, 0, 1}, {-1, -1, -1, -1, -1}, {-1, 1, 1, 1, 1}};
  // Pattern 3 changes no line; an index outside 0 to 4 is ignored.
  if (_Index < 0 || _Index > 4) return;
  for (int i = 0; i < 5; ++i)
    if (kPatterns[_Index][i] >= 0 && Line_Arr[i]) Line_Arr[i]->gameObject()->SetActive(kPatterns[_Index][i] == 1);
}

void ChapterClass::SetPreview() {
  Bind();
  SetLine(0);
  if (Line_Arr[0]) Line_Arr[0]->gameObject()->SetActive(true);
  if (Chapter_Button) Show(Chapter_Button->gameObject(), true);
  Show(Question, true);
  Question_Image = Question ? Question->GetComponent<Image>() : nullptr;
  Tint(kWhite);
  for (EventClass* item : {SelectA_Button, SelectB_Button}) {
    if (!item) continue;
    item->gameObject()->SetActive(true);
    item->SetStatus(0);
  }
}
