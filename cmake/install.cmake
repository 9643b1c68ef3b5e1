# What `cmake --install` puts in place: the game, the leaderboard server, a desktop entry, the icon
# in the sizes that launchers ask for, the README with its pictures, and the licences of the fonts
# and the header-only libraries that the programs carry inside.

include(GNUInstallDirs)

mirvane_program(mirvane-icon tools/icon/main.cpp src/content/kit/pixels.cpp)
target_link_libraries(mirvane-icon PRIVATE platform)

set(MIRVANE_ICON_SIZES 48 256)
set(icons "")
foreach(size IN LISTS MIRVANE_ICON_SIZES)
    set(icon ${PROJECT_BINARY_DIR}/icons/${size}/mirvane.png)
    add_custom_command(OUTPUT ${icon}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
                       COMMAND mirvane-icon ${size} ${icon}
                       DEPENDS mirvane-icon
                       COMMENT "Painting the ${size}-pixel icon")
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

install(TARGETS mirvane mirvane-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/mirvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(doc ${CMAKE_INSTALL_DATADIR}/doc/mirvane)
install(FILES README.md docs/licences.md DESTINATION ${doc})
install(DIRECTORY docs/images DESTINATION ${doc}/docs)
get_filename_component(pixel_font_name ${MIRVANE_PIXEL_FONT} NAME_WE)
get_filename_component(pixel_font_dir ${MIRVANE_PIXEL_FONT} DIRECTORY)
install(FILES ${pixel_font_dir}/${pixel_font_name}.LICENSE DESTINATION ${doc})
# The system's fonts come with their licence in their package's copyright file.
install(FILES /usr/share/doc/fonts-liberation/copyright DESTINATION ${doc}
        RENAME LiberationSans-Regular.LICENSE)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION ${doc}
        RENAME DejaVuSans.LICENSE)
# So do the header-only libraries, whose code is compiled into the programs.
install(FILES /usr/share/doc/libglm-dev/copyright DESTINATION ${doc} RENAME GLM.LICENSE)
install(FILES /usr/share/doc/libstb-dev/copyright DESTINATION ${doc} RENAME stb.LICENSE)
install(FILES /usr/share/doc/nlohmann-json3-dev/copyright DESTINATION ${doc} RENAME JSON.LICENSE)
install(FILES /usr/share/doc/libcli11-dev/copyright DESTINATION ${doc} RENAME CLI11.LICENSE)
