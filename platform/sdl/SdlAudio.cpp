/*
 * Plays music and effects through SDL_mixer. The constructor sets ok_ only once the device is
 * open, and the playing methods do nothing without it, so a machine with no sound runs silently.
 * Clips are decoded at first use and the decoded data is kept in the clip for later plays.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Assets.h"
#include "platform/Log.h"

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no audio device, playing silent: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("cannot open audio, playing silent: ") + Mix_GetError());
    return;
  }
  // At most 16 effects sound at once.
  Mix_AllocateChannels(16);
  ok_ = true;
}

// Playback is halted before the device it uses is closed.
SdlAudio::~SdlAudio() {
  if (!ok_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
}

void SdlAudio::PlayMusic(const AudioClip& clip, bool loop) {
  if (!ok_) return;
  if (!clip.music) {
    Mix_Music* m = Mix_LoadMUS(clip.file.c_str());
    if (!m) {
      Log::Error("cannot decode music " + clip.file + ": " + Mix_GetError());
      return;
    }
    // The deleter hands the data back to SDL_mixer when the last owner lets go.
    clip.music = std::shared_ptr<void>(m, [](void* p) { Mix_FreeMusic(static_cast<Mix_Music*>(p)); });
  }
  // For SDL_mixer -1 repeats without end and 1 plays once.
  Mix_PlayMusic(static_cast<Mix_Music*>(clip.music.get()), loop ? -1 : 1);
}

void SdlAudio::StopMusic() {
  if (ok_) Mix_HaltMusic();
}

void SdlAudio::SetMusicVolume(float v) {
  // The volume is scaled to SDL_mixer's 0..128: 0.3 gives 38.4, rounded to 38.
  if (ok_) Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void SdlAudio::PlayEffect(const AudioClip& clip, float volume) {
  if (!ok_) return;
  if (!clip.chunk) {
    Mix_Chunk* c = Mix_LoadWAV(clip.file.c_str());
    if (!c) {
      Log::Error("cannot decode sound " + clip.file + ": " + Mix_GetError());
      return;
    }
    clip.chunk = std::shared_ptr<void>(c, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
  }
  auto* c = static_cast<Mix_Chunk*>(clip.chunk.get());
  int ch = Mix_PlayChannel(-1, c, 0);
  // With all channels busy ch is -1 and the effect is dropped. Volume belongs to the channel, so
  // it is set for every effect, or the previous one's would remain.
  if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::min(1.f, std::max(0.f, volume)) * MIX_MAX_VOLUME));
}
