#pragma once
// The one place that picks the GL headers: libepoxy on the desktop (it also works on EGL
// contexts, where older loaders fail), the browser's WebGL2 headers in the web build.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
