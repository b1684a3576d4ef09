#include "platform/headless/HeadlessHost.h"

#include <cstdio>

#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"
#include "platform/SystemClock.h"
#include "platform/SystemRandom.h"
#include "platform/UrlOpener.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/soft/SoftScreenshot.h"
#include "platform/soft/StbImageDecoder.h"

namespace {
ManualClock StartClock(const std::optional<double>& start) {
  SystemClock sys;
  return ManualClock(start ? *start : static_cast<double>(sys.UtcSeconds()), sys.UtcOffsetSeconds());
}
}  // namespace

HeadlessHost::HeadlessHost(Options options, Script script)
    : options_(options), script_(std::move(script)), clock_(StartClock(options.clockStart)) {
  // Pictures, fonts and screenshots need no window system: stb decodes, the software renderer draws.
  decoder_ = std::make_unique<StbImageDecoder>();
  ResourceStore::SetImageDecoder(decoder_.get());
}

HeadlessHost::~HeadlessHost() {
  ResourceStore::SetImageDecoder(nullptr);
  decoder_.reset();
}

void HeadlessHost::Fatal(const std::string& message) { std::fprintf(stderr, "starshop: %s\n", message.c_str()); }

int HeadlessHost::Run(const GameSetup& setup) {
  HeadlessAudio audio;
  Log::Info("renderer: software (headless)");
  // A seeded run draws every number, the guests' strong seeds included, from the seed, so a script
  // plays the same way each time.
  SystemRandom random = options_.seed ? SystemRandom(*options_.seed) : SystemRandom();
  if (options_.seed) {
    random.SetRepeatableStrongBytes(true);
    Log::Info("random seed: " + std::to_string(*options_.seed));
  }
  UrlOpener url;
  url.dryRun = true;
  Runtime rt({&audio, setup.prefs, &clock_, &random, &url, setup.resources});
  // The screenshots are the screen: the canvas takes their shape.
  rt.screen.FitScreen(options_.shotWidth, options_.shotHeight);
  rt.screen.safe = options_.safe;
  setup.start(rt);
  return script_(rt, *this);
}

SoftRenderer& HeadlessHost::Renderer() {
  if (!shots_) shots_ = std::make_unique<SoftScreenshot>();
  return shots_->renderer();
}

bool HeadlessHost::Screenshot(Runtime& rt, const std::string& file, std::string& error) {
  Renderer();
  // Drawn at the canvas size, one pixel per canvas unit, then scaled to the picture asked for.
  return shots_->Write(rt, rt.screen.width, rt.screen.height, options_.shotWidth, options_.shotHeight, file, error);
}
