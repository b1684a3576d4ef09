/*
 * Feeds float audio through libvorbis in chunks, packs the packets into Ogg pages and writes them
 * to a neighbouring ".part" file, which is renamed to the target once encoding has succeeded. The
 * encoder's constructor prepares the library state and opens the file, the headers must go out
 * before the first audio, and a drain after each submission moves finished blocks to disk. If
 * anything throws on the way, the rename is not reached and an earlier target stays as it was.
 */
#include "tools/audio/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "tools/audio/Dsp.h"

namespace synth {

namespace {
// Owns the libvorbis state so every exit path frees it.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  std::FILE* file = nullptr;

  Encoder(const std::filesystem::path& path, int channels, float quality) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, kSampleRate, quality) != 0) {
      vorbis_info_clear(&info);
      throw std::runtime_error("vorbis encoder refused the settings");
    }
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "starshop_synth");
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, 0x5354);
    file = std::fopen(path.c_str(), "wb");
    if (!file) {
      // The destructor does not run for a constructor that throws, so the library state has to be
      // released by hand here.
      clear();
      throw std::runtime_error("cannot write " + path.string());
    }
  }
  ~Encoder() {
    if (file) std::fclose(file);
    clear();
  }
  void clear() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  void put(const ogg_page& page) {
    std::fwrite(page.header, 1, page.header_len, file);
    std::fwrite(page.body, 1, page.body_len, file);
  }
  void writeHeaders() {
    ogg_packet id, comm, code;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comm, &code);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comm);
    ogg_stream_packetin(&stream, &code);
    // Flushing forces out partly filled pages, so that audio begins on a fresh page as Ogg Vorbis
    // requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) put(page);
  }
  void drain() {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream, &page)) put(page);
      }
    }
  }
};
}  // namespace

void OggWriter::write(const std::filesystem::path& file, const Stereo& audio, int channels, float quality) {
  auto temp = file;
  temp += ".part";
  {
    Encoder enc(temp, channels, quality);
    enc.writeHeaders();
    constexpr std::size_t kChunk = 4096;
    for (std::size_t at = 0; at < audio.frames(); at += kChunk) {
      // The last chunk may be shorter: 10000 frames go in as 4096, 4096 and 1808.
      std::size_t n = std::min(kChunk, audio.frames() - at);
      float** buf = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
      std::memcpy(buf[0], audio.left.data() + at, n * sizeof(float));
      if (channels == 2) std::memcpy(buf[1], audio.right.data() + at, n * sizeof(float));
      vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
      enc.drain();
    }
    // Submitting zero samples marks the end of the stream, and the drain after it collects the
    // final blocks.
    vorbis_analysis_wrote(&enc.dsp, 0);
    enc.drain();
    // The stream's error flag is sticky, so this one test covers the unchecked fwrite calls in
    // put.
    if (std::ferror(enc.file)) throw std::runtime_error("write failed for " + temp.string());
  }
  // The encoder's scope has ended, so the file is already closed when it is renamed.
  std::filesystem::rename(temp, file);
}

}  // namespace synth
