/*
 * Renders each track into its own buffer, mixes them, then folds the tail back and sets the level.
 */
#include "tools/audio/MusicRenderer.h"

#include "tools/audio/Master.h"

namespace synth {

Stereo MusicRenderer::render(const MusicScore& score, std::uint64_t seed) {
  const std::size_t loop = toFrames(score.loopSeconds());
  const std::size_t total = loop + toFrames(score.tail);
  Mixer mixer(total, score.room, score.echo);
  for (const MusicTrack& track : score.tracks) {
    auto instrument = Instrument::create(track.instrument);
    // Mixing the track name into the seed gives each track its own random stream, so editing one
    // track does not disturb another's.
    Random rng(seed ^ Random::seedFrom(track.name));
    Mono buffer(total, 0.0f);
    for (const NoteEvent& note : track.notes) instrument->play(note, buffer, rng);
    mixer.add(buffer, track.mix);
  }
  Stereo mix = mixer.finish();
  // Folding comes first because the wrapped tail changes both the mean and the loudness measured
  // next.
  Master::foldLoop(mix, loop);
  Master::removeDc(mix);
  Master::level(mix, score.loudness, kCeilingDb);
  return mix;
}

}  // namespace synth
