# The libraries of the browser build, as built by platform/web/build-libraries.sh into
# YUGEMI_WEB_PREFIX, under the names the desktop build's pkg-config gives them. The archives
# are named by their paths: a bare -lSDL2 or -lpng would make emscripten fetch its own ports.
set(YUGEMI_WEB_PREFIX "" CACHE PATH "The install prefix of platform/web/build-libraries.sh")
if(NOT EXISTS "${YUGEMI_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "YUGEMI_WEB_PREFIX must name the libraries' prefix (scripts/build-web.sh sets it)")
endif()

function(yugemi_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(archives "")
  foreach(lib IN LISTS ARGN)
    list(APPEND archives "${YUGEMI_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  target_include_directories(${name} INTERFACE "${YUGEMI_WEB_PREFIX}/include/SDL2" "${YUGEMI_WEB_PREFIX}/include")
  target_link_libraries(${name} INTERFACE ${archives})
endfunction()

yugemi_web_library(PkgConfig::SDL2 SDL2_ttf SDL2_image SDL2_mixer SDL2 freetype)
yugemi_web_library(PkgConfig::SQLITE sqlite3)
yugemi_web_library(PkgConfig::PUGIXML pugixml)
yugemi_web_library(PkgConfig::LIBPNG png z)
# No fontconfig in a browser: the site ships the game's font file (platform/web/WebSystemFont.cpp).
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)
