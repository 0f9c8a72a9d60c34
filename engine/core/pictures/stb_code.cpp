// The code of Debian's stb headers, compiled once for every target: the PNG and JPEG readers,
// the PNG writer and the TrueType rasteriser. Reading from memory only (a path is wide on
// Windows, so files are read by the callers), and without stb's global failure texts. stb's own
// largest size stays as it is: the header's size must be read to be refused with its figures.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_FAILURE_STRINGS
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
