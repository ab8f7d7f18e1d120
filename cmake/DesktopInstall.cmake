# What a desktop needs besides the program: the menu entry, the icons, the
# software centre's metadata and the course file's type, all under one id.
set(TARMELO_APP_ID org.tarmelo.Tarmelo)
set(TARMELO_RELEASE_DATE 2026-12-17)
# The web site as the program itself names it.
file(STRINGS ${CMAKE_SOURCE_DIR}/app/ProductInfo.h site_line REGEX "WebSite = \"[^\"]*\"")
string(REGEX REPLACE ".*WebSite = \"([^\"]*)\".*" "\\1" TARMELO_WEB_SITE "${site_line}")

configure_file(${CMAKE_SOURCE_DIR}/resources/${TARMELO_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${TARMELO_APP_ID}.metainfo.xml @ONLY)
set(TARMELO_DESKTOP_FILE ${CMAKE_SOURCE_DIR}/resources/${TARMELO_APP_ID}.desktop)
set(TARMELO_METAINFO_FILE ${CMAKE_BINARY_DIR}/${TARMELO_APP_ID}.metainfo.xml)
install(FILES ${TARMELO_DESKTOP_FILE} DESTINATION share/applications)
install(FILES ${TARMELO_METAINFO_FILE} DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/resources/${TARMELO_APP_ID}.mime.xml
        DESTINATION share/mime/packages RENAME ${TARMELO_APP_ID}.xml)

# The theme's icons are drawn from the program's own icon when it is built.
add_executable(tarmelo_icon_pngs ${CMAKE_SOURCE_DIR}/resources/icon-tool/IconPngs.cpp)
target_include_directories(tarmelo_icon_pngs PRIVATE ${CMAKE_SOURCE_DIR} ${TARMELO_WX_GUI_INCLUDES})
target_compile_definitions(tarmelo_icon_pngs PRIVATE ${TARMELO_WX_GUI_DEFS})
target_link_libraries(tarmelo_icon_pngs PRIVATE ${TARMELO_WX_GUI_LIBS})
set(icon_sizes 16 32 48 64 128 256)
set(icon_folder ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${icon_sizes})
    list(APPEND icon_files ${icon_folder}/${size}x${size}.png)
    install(FILES ${icon_folder}/${size}x${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${TARMELO_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_folder}
    COMMAND tarmelo_icon_pngs ${icon_folder} ${icon_sizes}
    DEPENDS tarmelo_icon_pngs ${CMAKE_SOURCE_DIR}/resources/tarmelo.xpm
    VERBATIM)
add_custom_target(tarmelo_icons ALL DEPENDS ${icon_files})

# The copyright and the changelog, where Debian keeps them for every package;
# the changelog compressed as its tools expect, without a time stamp.
find_program(TARMELO_GZIP gzip)
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND ${TARMELO_GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/resources/changelog > ${changelog}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/changelog)
add_custom_target(tarmelo_changelog ALL DEPENDS ${changelog})
install(FILES ${CMAKE_SOURCE_DIR}/resources/copyright ${changelog} DESTINATION share/doc/tarmelo)
