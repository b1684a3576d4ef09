#pragma once
// Content by resource path: relative to the content root, without extension (the store finds
// .json/.txt, .png, .ogg/.wav). A folder lists its files in byte order of their names. Loaded assets
// are cached; ReleaseUnused() drops the ones nobody holds any more. The runtime calls
// ReleaseReplaced() after every frame, so a picture goes as soon as its scene or its story line no
// longer shows it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/JsonFwd.h"

class IImageDecoder;

class ResourceStore {
 public:
  explicit ResourceStore(std::string root);
  const std::string& root() const { return root_; }

  std::optional<std::string> LoadText(const std::string& path) const;
  std::vector<TextAsset> LoadAllTexts(const std::string& folder) const;
  std::shared_ptr<Sprite> LoadSprite(const std::string& path);
  std::vector<std::shared_ptr<Sprite>> LoadAllSprites(const std::string& folder);
  std::shared_ptr<AudioClip> LoadClip(const std::string& path);
  std::vector<std::shared_ptr<AudioClip>> LoadAllClips(const std::string& folder);
  // A JSON template or animation set; a file that does not parse is logged with its position.
  std::shared_ptr<const Json> LoadJson(const std::string& path);
  std::vector<std::string> ListFiles(const std::string& folder, const std::vector<std::string>& exts) const;
  void ReleaseUnused();
  // Once a frame: ReleaseUnused() when a picture or clip was handed out since the last time (whatever
  // it replaced is let go), and at least once a second for pictures let go without a new one.
  void ReleaseReplaced();
  // Pictures held but not on screen cost their pixels for nothing (a shop page under another, the
  // gallery's pictures after its page closed). Once a second, and at once after a scene change, the
  // runtime names the pictures on screen: a picture not named for kOffScreenSeconds (after a scene
  // change: not on the new scene's screen) lets go of its pixels and its renderer copies, keeping its
  // size and shape; one named again that had let go is decoded and kept again.
  static constexpr double kOffScreenSeconds = 5;
  bool TimeToLook(double now) const { return sceneChanged_ || now >= nextLook_; }
  void LetGoOffScreen(const std::vector<const Sprite*>& shown, double now);
  // The old scene is gone and the new one not built yet: pictures only the cache holds now keep
  // their place (the new scene may show them too) but not their pixels.
  void SceneChanged();
  // Resource paths of the pictures holding pixels now, for a test of the above.
  std::vector<std::string> DecodedPictures() const;
  // Resource paths of the pictures held now, in path order (what a scene costs in pictures).
  std::vector<std::string> CachedPictures() const;
  // Drops the textures a renderer made of the cached pictures, before that renderer goes away.
  void ReleaseUploads();

  // Sprites are decoded by the backend's decoder; headless tests may leave decoding off (size only),
  // and without a decoder pictures carry their size only too.
  static void SetDecodePixels(bool on);
  static void SetImageDecoder(IImageDecoder* decoder);
  // The sprite's decoded pixels: the kept ones, or a fresh decoding (not kept) after they were let
  // go. Null when the picture cannot be decoded.
  static std::shared_ptr<void> Pixels(const Sprite& sprite);

 private:
  static bool InsideRoot(const std::string& path);
  std::optional<std::string> FindFile(const std::string& path, const std::vector<std::string>& exts) const;
  std::string root_;
  bool handedOut_ = false;
  int framesSinceRelease_ = 0;
  bool sceneChanged_ = false;
  double nextLook_ = 0, lastLook_ = 0;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::map<std::string, std::shared_ptr<const Json>> json_;
};
