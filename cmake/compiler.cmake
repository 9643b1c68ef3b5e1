set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_FORCE_PURE FMT_SHARED)
# The C++ library's <math.h> would put its own `lerp`, which does not clamp, beside ours in the
# global namespace. This leaves third-party headers with the plain C one that <cmath> brings in.
add_compile_definitions(_GLIBCXX_MATH_H)

# Fused multiply-adds would make a seed play out differently from one processor to the next.
add_compile_options(-ffp-contract=off -fno-math-errno)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-sign-compare -Wno-range-loop-construct)
# GCC 12's `std::stable_sort` calls a function that the same library marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)
# Keeps the precompiled header the same from build to build, so that ccache can reuse it.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
if(MIRVANE_WERROR)
    add_compile_options(-Werror)
endif()
if(MIRVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(MIRVANE_FUZZ)
    if(NOT MIRVANE_SANITIZE)
        message(FATAL_ERROR "MIRVANE_FUZZ needs MIRVANE_SANITIZE: cmake --preset fuzz")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
# Optimising across the libraries at link time: "thin" spreads the link's optimisation over the
# cores and keeps each module's result for the next link, "full" optimises the program as one.
set(MIRVANE_LTO OFF CACHE STRING "Optimise across the libraries at link time: OFF, thin or full")
set_property(CACHE MIRVANE_LTO PROPERTY STRINGS OFF thin full)
if(MIRVANE_LTO STREQUAL "thin")
    add_compile_options(-flto=thin)
    add_link_options(-flto=thin -fuse-ld=lld
                     -Wl,--thinlto-cache-dir=${PROJECT_BINARY_DIR}/link-cache
                     -Wl,--thinlto-cache-policy=cache_size_bytes=2g:prune_after=72h)
elseif(MIRVANE_LTO STREQUAL "full")
    add_compile_options(-flto=full)
    add_link_options(-flto=full -fuse-ld=lld)
elseif(MIRVANE_LTO)
    message(FATAL_ERROR "MIRVANE_LTO is OFF, thin or full, not ${MIRVANE_LTO}")
else()
    add_link_options(-fuse-ld=mold)
endif()
# Guided by a profile of play: "generate" builds programs that count where their code runs and
# write the counts as they exit, "use" optimises by the counts merged into MIRVANE_PGO_PROFILE.
set(MIRVANE_PGO OFF CACHE STRING "Optimise by a profile of play: OFF, generate or use")
set_property(CACHE MIRVANE_PGO PROPERTY STRINGS OFF generate use)
set(MIRVANE_PGO_PROFILE "" CACHE FILEPATH "The merged profile that MIRVANE_PGO=use reads")
if(MIRVANE_PGO STREQUAL "generate")
    add_compile_options(-fprofile-generate)
    add_link_options(-fprofile-generate)
elseif(MIRVANE_PGO STREQUAL "use")
    if(NOT EXISTS "${MIRVANE_PGO_PROFILE}")
        message(FATAL_ERROR "MIRVANE_PGO=use needs MIRVANE_PGO_PROFILE, a merged profile")
    endif()
    # The compiles read a copy named by its contents, so that a profile made again changes their
    # flags and every source is compiled again by the new counts.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MIRVANE_PGO_PROFILE})
    file(MD5 ${MIRVANE_PGO_PROFILE} profile_digest)
    string(SUBSTRING ${profile_digest} 0 12 profile_digest)
    set(profile_copy ${PROJECT_BINARY_DIR}/play-${profile_digest}.profdata)
    file(COPY_FILE ${MIRVANE_PGO_PROFILE} ${profile_copy} ONLY_IF_DIFFERENT)
    # A profile made before the latest changes still builds: the functions whose code changed since
    # lose their counts, quietly, and are optimised as if there were none.
    add_compile_options(-fprofile-use=${profile_copy} "SHELL:-mllvm -no-pgo-warn-mismatch"
                        -Wno-profile-instr-out-of-date -Wno-profile-instr-unprofiled)
elseif(MIRVANE_PGO)
    message(FATAL_ERROR "MIRVANE_PGO is OFF, generate or use, not ${MIRVANE_PGO}")
endif()
# The profile names a function local to its file (static, in an anonymous namespace, a lambda of
# one, the file's initialisers) by its source's path as the compiler was given it. Every compile is
# given the source relative to the build folder, `../../src/...`, as it was when the profile was
# made, wherever the checkout lies and with or without the compiler cache.
file(RELATIVE_PATH source_from_binary ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
string(REGEX REPLACE "/$" "" source_from_binary "${source_from_binary}")
if(source_from_binary STREQUAL "")
    set(source_from_binary .)
endif()
if(MIRVANE_PGO STREQUAL "use" AND NOT source_from_binary STREQUAL "../..")
    message(WARNING "The profile's functions local to their files are named as compiled two "
                    "folders below the sources, as build/release is; from ${PROJECT_BINARY_DIR} "
                    "they find no counts.")
endif()
set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/compile-relative ${PROJECT_SOURCE_DIR}
                                ${PROJECT_BINARY_DIR} ${source_from_binary} ${CMAKE_CXX_COMPILER_LAUNCHER})
if(MIRVANE_LTO)
    # The libraries hold the compiler's own form of the code, whose symbols only its tools read.
    if(NOT CMAKE_CXX_COMPILER_AR OR NOT CMAKE_CXX_COMPILER_RANLIB)
        message(FATAL_ERROR "MIRVANE_LTO needs llvm-ar-19 and llvm-ranlib-19: run tools/setup")
    endif()
    set(CMAKE_AR ${CMAKE_CXX_COMPILER_AR})
    set(CMAKE_RANLIB ${CMAKE_CXX_COMPILER_RANLIB})
endif()

set(PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <numbers>
    <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex>
    <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")
add_library(precompiled OBJECT ${EMPTY_SOURCE})
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED_HEADERS})

function(use_precompiled_header target)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
