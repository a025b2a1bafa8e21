# The web build's libraries (emscripten): header-only ones from Debian's folders, Bullet and
# Recast/Detour compiled for wasm by scripts/web-build.sh, WebGL2 in place of the GL loader. The
# targets carry the desktop names so that the modules' CMakeLists.txt stay the same.
set(PS_WEB_DEPS "" CACHE PATH "Bullet and Recast/Detour built for wasm (scripts/web-build.sh)")
set(PS_WEB_HEADERS "" CACHE PATH "A folder with links to Debian's header-only libraries (nlohmann, glm, fmt, stb)")
set(PS_WEB_FONT "" CACHE FILEPATH "The UI font shipped with the page (subset at build time)")
if(NOT PS_WEB_DEPS OR NOT PS_WEB_HEADERS)
  message(FATAL_ERROR "the web build is made by scripts/web-build.sh (it sets PS_WEB_DEPS and PS_WEB_HEADERS)")
endif()

function(ps_web_interface NAME)
  cmake_parse_arguments(W "" "" "INCLUDES;DEFINES;LIBS;LINK_OPTIONS" ${ARGN})
  add_library(${NAME} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${NAME} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${W_INCLUDES}"
    INTERFACE_COMPILE_DEFINITIONS "${W_DEFINES}"
    INTERFACE_LINK_LIBRARIES "${W_LIBS}"
    INTERFACE_LINK_OPTIONS "${W_LINK_OPTIONS}")
endfunction()

ps_web_interface(nlohmann_json::nlohmann_json INCLUDES ${PS_WEB_HEADERS})
ps_web_interface(glm::glm INCLUDES ${PS_WEB_HEADERS})
ps_web_interface(fmt::fmt INCLUDES ${PS_WEB_HEADERS} DEFINES FMT_HEADER_ONLY=1)
ps_web_interface(PkgConfig::STB INCLUDES ${PS_WEB_HEADERS}/stb)
ps_web_interface(PkgConfig::BULLET INCLUDES ${PS_WEB_DEPS}/include/bullet LIBS ${PS_WEB_DEPS}/lib/libbullet.a)
add_library(ps_recast INTERFACE)
target_include_directories(ps_recast INTERFACE ${PS_WEB_DEPS}/include/recastnavigation)
target_link_libraries(ps_recast INTERFACE ${PS_WEB_DEPS}/lib/librecast.a)
# The renderer's GL backend: the browser's WebGL2 (GLES3 headers come with the compiler).
ps_web_interface(PkgConfig::EPOXY LINK_OPTIONS -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
