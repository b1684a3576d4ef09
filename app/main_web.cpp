// starshop in a browser page: opens the page's save and the content the page put in the file
// system, and hands them to the web host. Everything lives as long as the page: the browser calls
// the frames after main has returned.

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/ObjectPoint.h"
#include "app/Scenes.h"
#include "app/StateDump.h"
#include "core/LocalDataControl.h"
#include "core/SaveBackups.h"
#include "core/SaveDamagedControl.h"
#include "platform/InputField.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"
#include "platform/Utf8.h"
#include "platform/web/WebBackupShelf.h"
#include "platform/web/WebHost.h"
#include "platform/web/WebPrefStore.h"
#include "platform/web/WebSaveExchange.h"
#include "work/AutoWorkControl.h"
#include "work/GuestControl.h"
#include "work/WorkBuffTimer.h"

namespace {
// Where the page puts the content tree and the fonts (platform/web/page/host.js).
constexpr const char* kContent = "/content";

FontFiles PageFonts() {
  FontFiles f;
  f.regular = {std::string(kContent) + "/Fonts/NotoSansTC-Regular.otf", 0};
  f.bold = {std::string(kContent) + "/Fonts/NotoSansTC-Bold.otf", 0};
  f.fallbacks = {{std::string(kContent) + "/Fonts/Symbola-Symbols.ttf", 0}};  // emoji in names, as on the desktop
  return f;
}

// A damaged save is kept aside before anything may overwrite it, and the player is asked.
std::string FirstScene(WebPrefStore& store) {
  if (store.state() != WebPrefStore::State::Damaged) return "Logo";
  Log::Error("存檔已損壞：" + store.error());
  SaveDamagedControl::CopyPath() = store.SetAsideDamaged();
  if (!SaveDamagedControl::CopyPath().empty()) Log::Error("損壞的存檔已另存為 " + SaveDamagedControl::CopyPath());
  return "SaveDamaged";
}

// The busiest shop there is, as bench/work_bench.cpp makes it: 51 guests, the product coupon's buff
// and auto work, neither running out. Only on a page opened for measuring (its save is a throwaway
// one, platform/web/page/boot.js); the Work scene loads first when it is not on.
Json BusyShop(Runtime& rt) {
  if (!EM_ASM_INT({ return Module.starshopBench ? 1 : 0; })) return "only on a page opened with ?bench";
  if (rt.sceneName() != "Work") {
    // A player who has been here before, as the native bench has: a new save has no guests to send.
    auto* save = rt.Find<LocalDataControl>();
    if (!save) return "the save is not loaded yet";
    save->CreatePlayer("阿明");
    save->IsFirst = false;
    rt.LoadScene("Work");
    return "loading Work";
  }
  auto* guests = rt.Find<GuestControl>();
  auto* buff = rt.Find<WorkBuffTimer>();
  auto* autoWork = rt.Find<AutoWorkControl>();
  if (!guests || !buff || !autoWork) return "the shop is not open yet";
  for (int i = 0; i < 51; ++i) guests->SpawnOneGuest(i % 3, {-2.f + 0.08f * i, -3.f + 0.05f * i, -0.3f + 0.005f * i});
  buff->Workbuff = 2;
  buff->timer = 1e9f;
  autoWork->EnabledAuto();
  autoWork->AutoTimer = 1e9f;
  return "busy";
}

WebHost& ThePage() {
  static WebHost host(PageFonts());
  return host;
}

// Which face draws each character of a text: "main", "fallback", "none" (the missing-glyph box) or
// "mark" (a joiner or selector, drawn as nothing).
Json Faces(const std::string& text) {
  FontSet& fonts = ThePage().fonts();
  Json out = Json::array();
  for (char32_t c : Utf8::Decode(text)) {
    const FontSet::Found f = fonts.Find(c, false);
    out.push_back(!f.face ? "mark" : f.face != fonts.Main(false) ? "fallback" : f.glyph ? "main" : "none");
  }
  return out;
}
}  // namespace

// Looking into the running game from the page (the browser test, or a person at the console):
// "scene", "safe" (what the notch and the home indicator cover, in canvas units), "renderer" ("webgl2" or "software"),
// "parity N" (the frame on show drawn by both renderers: the share of pixels more than N apart in a channel and the
// mean difference; null without WebGL), "frames" (updates, draws and the time drawing took), "prefs" (the store as
// --dump-prefs prints it), "point NAME" (where a tap on the active object NAME lands, in canvas pixels; null when there
// is none), "field" (the text field's text and the composition being typed) or "faces TEXT" (which face draws each of
// its characters). The answer is JSON, valid until the next call. On a page opened for measuring, "busy work" fills the
// shop.
extern "C" EMSCRIPTEN_KEEPALIVE const char* starshop_query(const char* what) {
  static std::string answer;
  Runtime* rt = ThePage().runtime();
  const std::string q = what ? what : "";
  Json out;
  if (!rt) {
    out = nullptr;
  } else if (q == "scene") {
    out = rt->sceneName();
  } else if (q == "frames") {
    const WebHost::Counts c = ThePage().counts();
    out = {{"updates", c.updates},
           {"draws", c.draws},
           {"frameSeconds", c.frameSeconds},
           {"drawSeconds", c.drawSeconds},
           {"lastDrawSeconds", c.lastDrawSeconds},
           {"lastItems", c.lastItems}};
  } else if (q == "renderer") {
    out = ThePage().RendererKind();
  } else if (q.rfind("parity ", 0) == 0) {
    const auto d = ThePage().Parity(std::atoi(q.c_str() + 7));
    out = d ? Json{{"offShare", d->offShare}, {"mean", d->mean}} : Json(nullptr);
  } else if (q == "busy work") {
    out = BusyShop(*rt);
  } else if (q == "field") {
    const InputField* f = rt->Find<InputField>();
    out = f ? Json{{"text", f->text}, {"composition", f->composition}} : Json(nullptr);
  } else if (q.rfind("faces ", 0) == 0) {
    out = Faces(q.substr(6));
  } else if (q == "safe") {
    out = StateDump::Safe(*rt);
  } else if (q == "prefs") {
    out = StateDump::Prefs(rt->prefs());
  } else if (q.rfind("point ", 0) == 0) {
    GameObject* o = rt->FindObject(q.substr(6));
    Vector2 p;
    out = o && ObjectPoint::Of(*rt, o, p) ? Json::array({p.x, p.y}) : Json(nullptr);
  }
  answer = JsonCodec::Dump(out);
  return answer.c_str();
}

// host.js: a font file the page fetched after the first frame is in the file system.
extern "C" EMSCRIPTEN_KEEPALIVE void starshop_face_arrived(const char* file) {
  ThePage().FaceArrived(file ? file : "");
}

int main() {
  WebHost& host = ThePage();
  static WebPrefStore store;
  if (store.state() == WebPrefStore::State::Unusable) {
    host.Fatal("這個瀏覽器不讓遊戲存檔，所以遊戲不能開始（" + store.error() +
               "）。\n請允許這個網站儲存資料（例如關閉無痕模式），再重新整理這一頁。");
    return 1;
  }
  // Failed saves tried again every second, and a save the browser lost written back, while the
  // page runs (from a timer of its own: a hidden tab gets no frames, but a save owed must still go).
  emscripten_set_interval([](void* s) { static_cast<WebPrefStore*>(s)->Retry(); }, 1000, &store);
  // Backups beside the save in its database; exports as downloads.
  static WebBackupShelf backups;
  SaveBackups::UseShelf(&backups);
  static WebSaveExchange exchange;
  ISaveExchange::Current() = &exchange;
  static ResourceStore resources(kContent);
  GameSetup setup{&store, &resources, [](Runtime& rt) {
                    RegisterScenes(rt);
                    rt.LoadScene(FirstScene(store));
                  }};
  return host.Run(setup);
}
