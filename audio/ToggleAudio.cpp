/*
 * Plays the named effect at scale 5 whenever the toggle changes, through the AudioControl looked
 * up once in Awake.
 */
#include "audio/ToggleAudio.h"

#include "audio/AudioControl.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Toggle.h"

void ToggleAudio::Awake() {
  Audio_Control = Runtime::Current()->Find<AudioControl>();
  if (auto* t = gameObject()->GetComponent<Toggle>())
    t->onValueChanged.AddListener([this](bool) {
      if (Audio_Control) Audio_Control->PlayAudio(AudioName, 5);
    });
}
