// stb_vorbis compiled on its own: its implementation leaves one-letter macros behind.
#include <stb/stb_vorbis.h>
