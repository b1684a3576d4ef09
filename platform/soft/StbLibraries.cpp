// The one place the stb picture and font libraries are compiled (their headers come from Debian's
// libstb-dev, copied into the build tree so builds without /usr/include find them too).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG             // the browser build sends large opaque pictures as JPEG
#define STBI_MAX_DIMENSIONS 16384  // a picture claiming more is refused before anything is allocated
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
