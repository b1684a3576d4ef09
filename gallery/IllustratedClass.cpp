/*
 * Fills a gallery slot from a catalogue entry and fetches its full picture on demand: SetData
 * copies the entry and loads the icon at once, while LoadPicture waits until asked and then keeps
 * the sprite for later calls.
 */
#include "gallery/IllustratedClass.h"

#include "gallery/data/IllustratedDataControl.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

void IllustratedClass::Awake() {
  Icon_img = gameObject()->GetComponent<Image>();
  Name_Txt = gameObject()->GetComponentInChildren<Text>(true);
}

void IllustratedClass::SetData(const IllustratedDataClass& _Data, const std::string& _Type,
                               IllustratedDataControl* _Library) {
  // Covers a call that comes before Awake has found the image and text.
  if (!Icon_img) Awake();
  library_ = _Library;
  ID = _Data.ID;
  Type = _Type;
  Name = _Data.Name;
  Explanation = _Data.Explanation;
  storyPicture_ = _Data.Picture;
  // Without this, LoadPicture would find the previous entry's picture still set and return it.
  Picture.reset();
  if (Icon_img) Icon_img->sprite = _Library ? _Library->GetIcon(_Type, ID) : nullptr;
  if (Name_Txt) Name_Txt->text = Name;
}

std::shared_ptr<Sprite> IllustratedClass::LoadPicture() {
  if (!Picture && library_) {
    // A story picture comes from the entry this slot shows, even when its ID is not its position.
    Picture = Type == "CG" ? library_->GetStoryPicture(storyPicture_) : library_->GetPicture(Type, ID);
  }
  return Picture;
}
