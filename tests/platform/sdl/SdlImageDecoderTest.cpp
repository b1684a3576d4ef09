#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/ResourceStore.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "tests/support/TestWorld.h"

namespace {
// A window lets a picture's pixels go once it is uploaded; whoever needs them later gets a fresh
// decoding, and the store does not start keeping it again.
TEST(SdlImageDecoder, PicturesDecodeThroughTheHookAndAgainAfterTheirPixelsWentAway) {
  SdlImageDecoder decoder;
  ResourceStore::SetImageDecoder(&decoder);
  ResourceStore::SetDecodePixels(true);
  ResourceStore store(TestWorld::Fixtures() + "/content");
  auto sprite = store.LoadSprite("Image/Girl/Picture_3");
  ASSERT_TRUE(sprite);
  ASSERT_TRUE(sprite->surface);
  auto* kept = static_cast<SDL_Surface*>(sprite->surface.get());
  EXPECT_EQ(kept->w, sprite->width);
  EXPECT_EQ(kept->h, sprite->height);
  EXPECT_EQ(ResourceStore::Pixels(*sprite), sprite->surface);

  sprite->surface.reset();
  auto again = ResourceStore::Pixels(*sprite);
  ASSERT_TRUE(again);
  EXPECT_EQ(static_cast<SDL_Surface*>(again.get())->w, sprite->width);
  EXPECT_FALSE(sprite->surface);

  ResourceStore::SetImageDecoder(nullptr);
  EXPECT_FALSE(ResourceStore::Pixels(*sprite)) << "no decoder, no pixels";
  ResourceStore::SetDecodePixels(false);
}
}  // namespace
