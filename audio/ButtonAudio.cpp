/*
 * On each click, plays the named effect at scale 5 through the AudioControl found in Awake, then
 * releases unused resources.
 */
#include "audio/ButtonAudio.h"

#include "audio/AudioControl.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

void ButtonAudio::Awake() {
  Audio_Control = Runtime::Current()->Find<AudioControl>();
  if (auto* b = gameObject()->GetComponent<Button>())
    b->onClick.AddListener([this] {
      if (Audio_Control) Audio_Control->PlayAudio(AudioName, 5);
      Runtime::Current()->resources().ReleaseUnused();
    });
}
