# Generates EMBEDDED_SOURCE, which implements platform/core/embedded.h.

set(MIRVANE_PIXEL_FONT ${PROJECT_SOURCE_DIR}/build/fonts/PressStart2P-Regular.ttf
    CACHE FILEPATH "The title font, which tools/setup fetches")
if(NOT EXISTS ${MIRVANE_PIXEL_FONT})
    message(FATAL_ERROR "${MIRVANE_PIXEL_FONT} is missing: run tools/setup")
endif()
find_file(MIRVANE_BODY_FONT LiberationSans-Regular.ttf
          PATHS /usr/share/fonts/truetype/liberation REQUIRED)
find_file(MIRVANE_FALLBACK_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)

file(GLOB_RECURSE embedded_files CONFIGURE_DEPENDS src/*.glsl src/*.tsv)
list(APPEND embedded_files ${MIRVANE_PIXEL_FONT} ${MIRVANE_BODY_FONT} ${MIRVANE_FALLBACK_FONT})

set(EMBEDDED_DATA "")
set(EMBEDDED_TABLE "")
foreach(path IN LISTS embedded_files)
    get_filename_component(name ${path} NAME)
    string(MAKE_C_IDENTIFIER "embedded_${name}" symbol)
    file(MD5 ${path} digest)
    string(APPEND EMBEDDED_DATA "EMBED(${symbol}, \"${path}\", \"${digest}\")\n")
    string(APPEND EMBEDDED_TABLE "        {\"${name}\", {${symbol}, ${symbol}_end}},\n")
endforeach()

set(EMBEDDED_SOURCE ${PROJECT_BINARY_DIR}/embedded.cpp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/embedded.cpp.in ${EMBEDDED_SOURCE} @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${embedded_files})
