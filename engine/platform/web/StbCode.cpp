// The web build has no stb library to link against: the code of the stb parts the engine uses is
// compiled here, once (the desktop links Debian's libstb instead).
#define STB_IMAGE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_truetype.h>
