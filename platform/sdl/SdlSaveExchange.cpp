/*
 * Copies text to the system clipboard through SDL and reads it back, logging a copy that fails.
 */
#include "platform/sdl/SdlSaveExchange.h"

#include <SDL2/SDL.h>

#include "platform/Log.h"

bool SdlSaveExchange::CopyText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  Log::Warning(std::string("無法複製到剪貼簿：") + SDL_GetError());
  return false;
}

std::string SdlSaveExchange::PasteText() {
  if (!SDL_HasClipboardText()) return "";
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // SDL's text must be released with SDL_free, after the copy.
  SDL_free(text);
  return out;
}
