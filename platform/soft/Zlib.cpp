#include "platform/soft/Zlib.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstdlib>

// stb_image_write defines its zlib writer (for PNG) without declaring it in its header.
extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int data_len, int* out_len, int quality);

namespace Zlib {

std::string Compress(const std::string& bytes) {
  int length = 0;
  auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
  unsigned char* out = stbi_zlib_compress(data, static_cast<int>(bytes.size()), &length, 8);
  std::string stream = out ? std::string(reinterpret_cast<const char*>(out), static_cast<size_t>(length)) : "";
  std::free(out);
  return stream;
}

std::optional<std::string> Inflate(const std::string& stream, size_t size) {
  if (size >= INT_MAX || stream.size() >= INT_MAX) return std::nullopt;
  // One byte of room beyond the size tells a stream that holds more from one that holds exactly it.
  std::string out(size + 1, '\0');
  const int got =
      stbi_zlib_decode_buffer(out.data(), static_cast<int>(out.size()), stream.data(), static_cast<int>(stream.size()));
  if (got < 0 || static_cast<size_t>(got) != size) return std::nullopt;
  out.resize(size);
  return out;
}

}  // namespace Zlib
