/*
 * Runs the picture and sound decoders over good files and damaged ones. The picture tests either
 * call the decoder or reach it through static hooks of ResourceStore, so they set the decoder and
 * the pixel switch before loading and put back null and false as their last step. The sound test
 * calls its decoder directly and needs a generated clip on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/BuildSettings.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/soft/PixelImage.h"
#include "platform/soft/StbImageDecoder.h"
#include "platform/soft/StbSoundDecoder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {
TEST(StbImageDecoder, PicturesDecodeThroughTheHookPremultiplied) {
  StbImageDecoder decoder;
  ResourceStore::SetImageDecoder(&decoder);
  ResourceStore::SetDecodePixels(true);
  ResourceStore store(TestWorld::Fixtures() + "/content");
  auto sprite = store.LoadSprite("Image/Girl/Picture_3");
  ASSERT_TRUE(sprite);
  auto* img = static_cast<PixelImage*>(sprite->surface.get());
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, sprite->width);
  EXPECT_EQ(img->height, sprite->height);
  // Colour already multiplied by alpha cannot exceed it: with alpha 128, a channel of 200 fails
  // here.
  for (uint32_t p : img->pixels)
    for (int shift : {0, 8, 16}) ASSERT_LE((p >> shift) & 0xff, Rgba::Alpha(p)) << "colour above its alpha";
  // With the surface dropped the sprite still knows its size, and Pixels has to supply the picture
  // anew.
  sprite->surface.reset();
  auto again = ResourceStore::Pixels(*sprite);
  ASSERT_TRUE(again);
  EXPECT_EQ(static_cast<PixelImage*>(again.get())->width, sprite->width);
  ResourceStore::SetImageDecoder(nullptr);
  ResourceStore::SetDecodePixels(false);
}

TEST(StbImageDecoder, UndecodableFilesAreRefusedWithAReasonAndLoggedWithTheirPath) {
  TempDir dir;
  // A PNG header claiming 60000 x 60000 pixels, a truncated file and one that is no picture at all.
  const std::string huge("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0", 29);
  // Huge is the signature, then length, type and header data: 8 + 4 + 4 + 13 = 29 bytes. Its
  // length is passed because a plain literal would end at the first zero byte.
  const std::pair<const char*, std::string> files[] = {
      {"Huge", huge}, {"Cut", std::string("\x89PNG\r\n\x1a\n", 8)}, {"Text", "hello"}};
  StbImageDecoder decoder;
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    std::string file = dir.Write(std::string("Image/") + name + ".png", bytes);
    int w = 0, h = 0;
    PictureShape shape;
    std::string error;
    EXPECT_FALSE(decoder.Decode(file, w, h, shape, error));
    EXPECT_FALSE(error.empty());
  }
  ResourceStore::SetImageDecoder(&decoder);
  ResourceStore::SetDecodePixels(true);
  Log::Clear();
  ResourceStore store(dir.str());
  EXPECT_FALSE(store.LoadSprite("Image/Text"));
  EXPECT_TRUE(Log::Contains(dir.str() + "/Image/Text.png"));
  ResourceStore::SetImageDecoder(nullptr);
  ResourceStore::SetDecodePixels(false);
}

TEST(StbSoundDecoder, DecodesTheGamesOggClipsAndRefusesOthers) {
  StbSoundDecoder decoder;
  const std::string clip = std::string(BuildSettings::kDefaultContent) + "/Audio/SE/Bell.ogg";
  if (!std::filesystem::exists(clip)) GTEST_SKIP() << clip << " not generated in this build";
  DecodedSound sound;
  std::string error;
  ASSERT_TRUE(decoder.Decode(clip, sound, error)) << error;
  EXPECT_GE(sound.channels, 1);
  EXPECT_LE(sound.channels, 2);
  EXPECT_GE(sound.rate, 8000);
  // At a rate of 44100 this asks for more than 2205 values, counted over both channels if there
  // are two.
  EXPECT_GT(sound.samples.size(), static_cast<size_t>(sound.rate / 20));
  EXPECT_EQ(sound.samples.size() % sound.channels, 0u);

  TempDir dir;
  std::string bad = dir.Write("bad.ogg", "OggS but not really");
  EXPECT_FALSE(decoder.Decode(bad, sound, error));
  EXPECT_FALSE(error.empty());
  // The same object held the bell clip until now, so a failed decode has to clear it.
  EXPECT_TRUE(sound.samples.empty());
  EXPECT_FALSE(decoder.Decode(dir.str() + "/missing.ogg", sound, error));
}
}  // namespace
