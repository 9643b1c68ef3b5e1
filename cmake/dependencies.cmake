find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(window REQUIRED IMPORTED_TARGET sdl2 glesv2)
pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(sound REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(glyphs REQUIRED IMPORTED_TARGET freetype2 libutf8proc)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(http REQUIRED IMPORTED_TARGET cpp-httplib openssl)

link_libraries(fmt::fmt)

set(NETWORK_DEPENDENCIES PkgConfig::http PkgConfig::sqlite Threads::Threads)
set(PLATFORM_DEPENDENCIES
    PkgConfig::window PkgConfig::bullet PkgConfig::sound PkgConfig::glyphs
    Recast Detour DetourCrowd DetourTileCache meshoptimizer ${NETWORK_DEPENDENCIES})
