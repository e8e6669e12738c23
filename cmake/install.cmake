# What `cmake --install` puts where a Linux desktop finds it: the program, its assets, a launcher
# entry, icons of the usual sizes (drawn by the game's own painter) and a man page.
include(GNUInstallDirs)

set(RAGBRAWL_ICON_SIZES 16 24 32 48 64 128 256 512)
add_executable(ragbrawl_icon packaging/icon_main.cpp)
target_link_libraries(ragbrawl_icon PRIVATE ragbrawl_engine)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_files "")
foreach(size ${RAGBRAWL_ICON_SIZES})
    list(APPEND icon_files ${icon_dir}/${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ragbrawl_icon ${icon_dir} ${RAGBRAWL_ICON_SIZES}
    DEPENDS ragbrawl_icon
    COMMENT "Drawing the desktop icons")
add_custom_target(ragbrawl_icons ALL DEPENDS ${icon_files})

# The manual page's options and keys come from the game's own lists, so they cannot drift.
add_executable(ragbrawl_manual packaging/manual_main.cpp)
target_link_libraries(ragbrawl_manual PRIVATE ragbrawl_app)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/ragbrawl.6
    COMMAND ragbrawl_manual ${CMAKE_SOURCE_DIR}/packaging/ragbrawl.6.in ${CMAKE_BINARY_DIR}/ragbrawl.6
    DEPENDS ragbrawl_manual ${CMAKE_SOURCE_DIR}/packaging/ragbrawl.6.in
    COMMENT "Writing the manual page")
add_custom_target(ragbrawl_manual_page ALL DEPENDS ${CMAKE_BINARY_DIR}/ragbrawl.6)
# gzip -n: no name or time inside, so the same build installs the same bytes.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/ragbrawl.6.gz
    COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/ragbrawl.6 > ${CMAKE_BINARY_DIR}/ragbrawl.6.gz
    DEPENDS ${CMAKE_BINARY_DIR}/ragbrawl.6
    COMMENT "Compressing the manual page")
add_custom_target(ragbrawl_manual_page_gz ALL DEPENDS ${CMAKE_BINARY_DIR}/ragbrawl.6.gz)

install(TARGETS ragbrawl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ragbrawl/assets)
install(FILES packaging/ragbrawl.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${RAGBRAWL_ICON_SIZES})
    install(FILES ${icon_dir}/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ragbrawl.png)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/ragbrawl.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
