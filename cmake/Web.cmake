# The browser edition (configured with emcmake, see scripts/web.sh): the same engine and game,
# linked against the libraries scripts/web-deps.sh built from Debian's sources into
# SALON_WEB_DEPS, and the site (index.html and the files it loads) in <build>/site.
#   SALON_WEB_DEPS    the dependency folder (its prefix/ holds include/ and lib/)
#   SALON_WEB_ASSETS  the generated assets of a native build (tools/assetgen runs natively)
set(SALON_WEB_DEPS "" CACHE PATH "Folder of the browser dependencies (scripts/web-deps.sh)")
set(SALON_WEB_ASSETS "" CACHE PATH "Generated asset folder of a native build")
if(NOT EXISTS ${SALON_WEB_DEPS}/prefix/lib/libSDL2.a)
  message(FATAL_ERROR "SALON_WEB_DEPS (${SALON_WEB_DEPS}) holds no browser dependencies: run scripts/web-deps.sh")
endif()
set(_web_prefix ${SALON_WEB_DEPS}/prefix)

# The targets cmake/Dependencies.cmake finds on the desktop, here from the dependency folder.
function(salon_web_library name)
  cmake_parse_arguments(W "" "" "LIBS;INCLUDES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(l ${W_LIBS})
    list(APPEND libs ${_web_prefix}/lib/lib${l}.a)
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${W_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()
salon_web_library(ZLIB::ZLIB LIBS z INCLUDES ${_web_prefix}/include)
salon_web_library(PkgConfig::SDL2 LIBS SDL2 INCLUDES ${_web_prefix}/include/SDL2 ${_web_prefix}/include)
salon_web_library(PkgConfig::SDL2_IMAGE LIBS SDL2_image)
salon_web_library(PkgConfig::SDL2_TTF LIBS SDL2_ttf freetype z)
salon_web_library(PkgConfig::SDL2_MIXER LIBS SDL2_mixer)
salon_web_library(PkgConfig::TINYXML2 LIBS tinyxml2 INCLUDES ${_web_prefix}/include)
# nlohmann/json is headers only: Debian's, seen through a folder of its own so the rest of
# /usr/include (the desktop's headers) stays out of the browser build.
set(_json_root ${PROJECT_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${_json_root})
file(CREATE_LINK /usr/include/nlohmann ${_json_root}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_json_root})

# What emscripten's C and C++ libraries lack (floating-point to_chars/from_chars, renameat2), for
# every source of the game.
add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/host/web/compat/charconv_floating.h"
  "SHELL:-include ${PROJECT_SOURCE_DIR}/host/web/compat/renameat2.h")

include(cmake/Layers.cmake)
set(SALON_GENERATED_ASSETS ${SALON_WEB_ASSETS} CACHE INTERNAL "")
add_subdirectory(engine)
include(cmake/Game.cmake)
target_compile_definitions(salon PRIVATE SALON_GAME_NAME="${PROJECT_NAME}" SALON_VERSION="${PROJECT_VERSION}"
  SALON_INSTALLED_ASSETS="/assets")
# Where the build tree's own assets would be (the page has them in /assets instead).
target_compile_definitions(salon_app PRIVATE SALON_BUILD_DIR="${PROJECT_BINARY_DIR}")
add_subdirectory(host/web)
