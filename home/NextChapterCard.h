#pragma once
// The card on the home page's rug: what the story button would offer next, its title and price,
// and how much money is missing or that it is free this time. It answers the question the player
// has on every visit (can I read on yet?) without opening the buy dialog. It only reads: the
// chapter is peeked at, never prepared, and nothing is logged. A tap on it is a tap on the story
// button. It hides when play again stands in the story button's place, or there is nothing to offer.
// It is drawn once, as the page opens: on this page the money only moves by a purchase, which
// leaves it, and the story button is swapped for play again only as the page opens.
#include <cstdint>
#include <string>

#include "platform/Component.h"

class Button;
class Text;

class NextChapterCard : public Component {
 public:
  COMPONENT(NextChapterCard)
  Button* Story_Button = nullptr;      // design-time: the page's story button
  GameObject* Again_Button = nullptr;  // design-time: play again, which takes the story button's place
  GameObject* Card = nullptr;          // design-time: the card itself, shown or hidden here
  Text* Title_txt = nullptr;           // design-time
  Text* Price_txt = nullptr;           // design-time
  Text* Note_txt = nullptr;            // design-time

  static constexpr const char* kFreeNote = "付過錢了，這次免費";
  static constexpr const char* kReadyNote = "金錢足夠，點這裡看下一章";

  void Start() override;
  // Reads the next chapter and the money and draws the card.
  void Refresh();
  // The card's text for a price, the player's money and whether it is free this time.
  static std::string NoteFor(int32_t price, int32_t money, bool free);

 private:
  bool StoryOffered() const;
};
