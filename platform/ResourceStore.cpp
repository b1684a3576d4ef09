/*
 * Maps content names without extension to files under root_ and caches sprites, clips and parsed
 * JSON by name, so repeated loads share one object. A sprite's pixels have a shorter life than the
 * sprite: LoadSprite decodes them, LetGo drops them while the Sprite stays valid for its holders,
 * and Pixels decodes them again. ReleaseUnused forgets sprites and clips that the cache alone
 * still holds. The decode switch and the decoder are shared by all stores and have to be set
 * before the sprites that need them are loaded.
 */
#include "platform/ResourceStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ImageDecoder.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace {
bool g_decode = true;
// Held as a plain pointer and not owned: the decoder has to outlive its use here, or be replaced
// through SetImageDecoder.
IImageDecoder* g_decoder = nullptr;
const std::vector<std::string> kTextExt{".json", ".txt"};
// .jpg: the browser build sends large opaque pictures as JPEG (tools/web/pack_content.py).
const std::vector<std::string> kImageExt{".png", ".jpg"};
const std::vector<std::string> kClipExt{".ogg", ".wav"};

// An empty file gives an empty string; nullopt means it could not be opened. Binary mode keeps the
// bytes as they are on disk.
std::optional<std::string> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Width and height from a PNG header, for runs that never draw.
bool PngSize(const std::string& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  unsigned char b[24];
  if (!in.read(reinterpret_cast<char*>(b), 24)) return false;
  // PNG stores both sizes with the high byte first, the width from byte 16 and the height from
  // byte 20: bytes 0, 0, 2, 128 make 640.
  w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
  h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
  return true;
}
}  // namespace

void ResourceStore::SetDecodePixels(bool on) { g_decode = on; }
void ResourceStore::SetImageDecoder(IImageDecoder* decoder) { g_decoder = decoder; }

// Gives the kept pixels, or decodes the file again. The new pixels are kept only for a sprite that
// was let go; for one loaded without decoding they belong to the caller alone, and the next call
// decodes once more. Null when there is no decoder or decoding fails.
std::shared_ptr<void> ResourceStore::Pixels(const Sprite& sprite) {
  if (sprite.surface || !g_decoder || sprite.file.empty()) return sprite.surface;
  int w = 0, h = 0;
  PictureShape shape;
  std::string error;
  auto pixels = g_decoder->Decode(sprite.file, w, h, shape, error);
  if (pixels && !sprite.shape.known) sprite.shape = shape;
  if (!pixels) Log::Error("cannot decode picture " + sprite.file + ": " + error);
  if (pixels && sprite.letGo) {  // back on screen: kept again, as when it was first loaded
    sprite.surface = pixels;
    sprite.letGo = false;
  }
  return pixels;
}

ResourceStore::ResourceStore(std::string root) : root_(std::move(root)) {}

// Content names come from content files: one that climbs out of the content folder ("../..") or
// names an absolute path is refused, so a file can only ever reach the game's own content.
bool ResourceStore::InsideRoot(const std::string& path) {
  // Normalised first, so that only the net path counts: "a/../b" becomes "b" and passes, while
  // "a/../../b" becomes "../b" and is refused.
  const fs::path p = fs::path(path).lexically_normal();
  if (p.is_absolute() || p.has_root_name() || (!p.empty() && *p.begin() == "..")) {
    Log::Error("資源路徑超出內容資料夾，不讀取：" + path);
    return false;
  }
  return true;
}

std::optional<std::string> ResourceStore::FindFile(const std::string& path,
                                                   const std::vector<std::string>& exts) const {
  if (!InsideRoot(path)) return std::nullopt;
  std::error_code ec;
  // The order of exts decides: with both a .png and a .jpg of one name, the .png is taken. The
  // extension is appended, so a dot in the name survives.
  for (auto& e : exts) {
    fs::path p = fs::path(root_) / (path + e);
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return std::nullopt;
}

// Looks at the folder itself, not at those below it, and gives file names with their extension. A
// missing folder gives an empty list without a log line. The sort matters because directory
// iteration has no fixed order.
std::vector<std::string> ResourceStore::ListFiles(const std::string& folder,
                                                  const std::vector<std::string>& exts) const {
  std::vector<std::string> names;
  if (!InsideRoot(folder)) return names;
  std::error_code ec;
  fs::path dir = fs::path(root_) / folder;
  if (!fs::is_directory(dir, ec)) return names;
  for (auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file()) continue;
    std::string ext = entry.path().extension().string();
    if (std::find(exts.begin(), exts.end(), ext) != exts.end()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());  // byte order of the names
  return names;
}

// Text files are the game's data: each is opened by a fixed path, so one that is not there is a
// fault of the content tree, named with the path it was looked for at.
std::optional<std::string> ResourceStore::LoadText(const std::string& path) const {
  auto file = FindFile(path, kTextExt);
  if (!file) {
    Log::Error("找不到資料檔：" + (fs::path(root_) / path).string() + "（.json 或 .txt）");
    return std::nullopt;
  }
  return ReadFile(*file);
}

std::vector<TextAsset> ResourceStore::LoadAllTexts(const std::string& folder) const {
  std::error_code ec;
  if (InsideRoot(folder) && !fs::is_directory(fs::path(root_) / folder, ec))
    Log::Error("找不到資料夾：" + (fs::path(root_) / folder).string());
  std::vector<TextAsset> out;
  for (auto& name : ListFiles(folder, kTextExt)) {
    auto text = ReadFile((fs::path(root_) / folder / name).string());
    if (text) out.push_back({fs::path(name).stem().string(), *text});
  }
  return out;
}

std::shared_ptr<Sprite> ResourceStore::LoadSprite(const std::string& path) {
  // Tells ReleaseReplaced to sweep at its next call, as a newly handed out sprite may have
  // replaced another.
  handedOut_ = true;
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  auto file = FindFile(path, kImageExt);
  if (!file) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->path = path;
  s->name = fs::path(path).filename().string();
  s->file = *file;
  s->lastShown = lastLook_;  // a picture not shown yet has the whole time before it goes
  // Without decoding, the sprite gets its size but no surface, and its shape stays unknown until
  // Pixels decodes it.
  if (g_decode && g_decoder) {
    std::string error;
    s->surface = g_decoder->Decode(*file, s->width, s->height, s->shape, error);
    if (!s->surface) {
      Log::Error("cannot decode picture " + *file + ": " + error);
      return nullptr;
    }
  } else if (!PngSize(*file, s->width, s->height)) {
    Log::Error("cannot read picture " + *file);
    return nullptr;
  }
  // Only a success is cached; after a failure the next call tries the file again.
  sprites_[path] = s;
  return s;
}

std::vector<std::shared_ptr<Sprite>> ResourceStore::LoadAllSprites(const std::string& folder) {
  std::vector<std::shared_ptr<Sprite>> out;
  for (auto& name : ListFiles(folder, kImageExt))
    if (auto s = LoadSprite(folder + "/" + fs::path(name).stem().string())) out.push_back(s);
  return out;
}

std::shared_ptr<AudioClip> ResourceStore::LoadClip(const std::string& path) {
  handedOut_ = true;
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  auto file = FindFile(path, kClipExt);
  if (!file) return nullptr;
  auto c = std::make_shared<AudioClip>();
  c->name = fs::path(path).filename().string();
  // Just the file's place is noted; no sound is read here.
  c->file = *file;
  clips_[path] = c;
  return c;
}

std::vector<std::shared_ptr<AudioClip>> ResourceStore::LoadAllClips(const std::string& folder) {
  std::vector<std::shared_ptr<AudioClip>> out;
  for (auto& name : ListFiles(folder, kClipExt))
    if (auto c = LoadClip(folder + "/" + fs::path(name).stem().string())) out.push_back(c);
  return out;
}

// Parsed once per path and shared as const. ReleaseUnused does not touch these, and a failed parse
// is not remembered.
std::shared_ptr<const Json> ResourceStore::LoadJson(const std::string& path) {
  if (auto it = json_.find(path); it != json_.end()) return it->second;
  auto text = LoadText(path);
  if (!text) return nullptr;
  Json j;
  std::string error;
  if (!JsonCodec::Parse(*text, j, path, error)) {
    Log::Error(error);
    return nullptr;
  }
  auto p = std::make_shared<const Json>(std::move(j));
  json_[path] = p;
  return p;
}

void ResourceStore::ReleaseUnused() {
  handedOut_ = false;
  framesSinceRelease_ = 0;
  // A count of 1 is the cache's own pointer, so nobody else holds the sprite.
  std::erase_if(sprites_, [](auto& kv) { return kv.second.use_count() == 1; });
  std::erase_if(clips_, [](auto& kv) { return kv.second.use_count() == 1; });
}

void ResourceStore::ReleaseReplaced() {
  constexpr int kFramesPerSweep = 60;
  // A load since the last sweep brings the next one at once. Otherwise calls 1 to 59 just count
  // and the 60th sweeps, which catches holders that went away without a new load.
  if (handedOut_ || ++framesSinceRelease_ >= kFramesPerSweep) ReleaseUnused();
}

namespace {
void LetGo(const Sprite& s) {
  // A sprite with nothing to drop is not marked, so letGo is set only where something was really
  // given up. That mark is what makes Pixels keep the next decode.
  if (s.letGo || (!s.surface && !s.texture && !s.mirrored)) return;
  s.surface.reset();
  s.texture.reset();
  s.mirrored.reset();
  s.textureOwner = nullptr;
  s.letGo = true;
}
}  // namespace

// Sprites held by the cache alone lose their pixels now. The others wait for the next
// LetGoOffScreen, which can tell whether the new scene shows them.
void ResourceStore::SceneChanged() {
  sceneChanged_ = true;
  for (auto& [path, s] : sprites_)
    if (s.use_count() == 1) LetGo(*s);
}

void ResourceStore::LetGoOffScreen(const std::vector<const Sprite*>& shown, double now) {
  for (const Sprite* s : shown) {
    s->lastShown = now;
    // Headless runs draw only for screenshots: decode here, so a picture back on screen costs what
    // it costs in a window.
    if (s->letGo && g_decode) Pixels(*s);
  }
  // After a scene change whatever is not in shown goes at once; otherwise it has kOffScreenSeconds
  // since it was last seen. Shown sprites were just stamped with now, and the strict comparison
  // spares them in both cases.
  const double before = sceneChanged_ ? now : now - kOffScreenSeconds;
  for (auto& [path, s] : sprites_)
    if (s->lastShown < before) LetGo(*s);
  sceneChanged_ = false;
  lastLook_ = now;
  nextLook_ = now + 1;
}

std::vector<std::string> ResourceStore::DecodedPictures() const {
  std::vector<std::string> paths;
  for (const auto& [path, sprite] : sprites_)
    if (sprite->surface) paths.push_back(path);
  return paths;
}

std::vector<std::string> ResourceStore::CachedPictures() const {
  std::vector<std::string> paths;
  for (const auto& [path, sprite] : sprites_) paths.push_back(path);
  return paths;
}

// Drops the textures but, unlike LetGo, keeps the decoded surface and leaves letGo alone, so kept
// pixels need no new decode.
void ResourceStore::ReleaseUploads() {
  for (auto& [path, s] : sprites_) {
    s->texture.reset();
    s->mirrored.reset();
    s->textureOwner = nullptr;
  }
}
