/*
 * Forwards each audio call at once to the page's WebSound object, naming a clip by its file string
 * and keeping no state here.
 */
#include "platform/web/WebAudio.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/Assets.h"

namespace {
// UTF8ToString copies the text into a JavaScript string, so the pointer need only last for this
// call.
EM_JS(void, web_music_play, (const char* file, int loop), { WebSound.playMusic(UTF8ToString(file), !!loop); });
EM_JS(void, web_music_stop, (), { WebSound.stopMusic(); });
EM_JS(void, web_music_volume, (float volume), { WebSound.setMusicVolume(volume); });
EM_JS(void, web_effect_play, (const char* file, float volume), { WebSound.playEffect(UTF8ToString(file), volume); });
}  // namespace

void WebAudio::PlayMusic(const AudioClip& clip, bool loop) { web_music_play(clip.file.c_str(), loop ? 1 : 0); }

void WebAudio::StopMusic() { web_music_stop(); }

// A volume of 1.5 goes out as 1.
void WebAudio::SetMusicVolume(float volume) { web_music_volume(std::clamp(volume, 0.f, 1.f)); }

void WebAudio::PlayEffect(const AudioClip& clip, float volume) {
  web_effect_play(clip.file.c_str(), std::clamp(volume, 0.f, 1.f));
}
