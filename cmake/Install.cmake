# Where the game goes when installed (cmake --install, or the Debian package):
#   bin/maca, share/maca/ (the assets), share/applications/ID.desktop, share/metainfo/ID.metainfo.xml,
#   share/icons/hicolor/{NxN,scalable}/apps/ID.{png,svg}, share/doc/maca/{copyright,libraries.md}.
# The game finds share/maca beside its own prefix, so any prefix works.
include(GNUInstallDirs)

# The application id names the desktop entry, the icon and the metainfo, as the desktop expects.
set(MACA_APP_ID "rs.maca.Maca" CACHE STRING "Reverse-DNS id of the desktop entry, icon and metainfo")
# The game's web page, where the metainfo's screenshots are published.
set(MACA_WEB "https://maca.example.org" CACHE STRING "The game's web page (metainfo homepage and screenshots)")
set(MACA_RELEASE_DATE "2026-12-26")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(desktop_out ${CMAKE_BINARY_DIR}/desktop)
set(icon_svg ${CMAKE_SOURCE_DIR}/assets/art/icon.svg)

# The icon at the hicolor theme's usual sizes, rendered from the game's own SVG.
set(MACA_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icon_pngs)
foreach(px ${MACA_ICON_SIZES})
  set(png ${desktop_out}/icons/hicolor/${px}x${px}/apps/${MACA_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_out}/icons/hicolor/${px}x${px}/apps
    COMMAND ${RSVG_CONVERT} --width=${px} --height=${px} --keep-aspect-ratio --output=${png} ${icon_svg}
    DEPENDS ${icon_svg} VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()

# The desktop entry and the metainfo, with their texts from the catalogue.
set(desktop_files ${desktop_out}/${MACA_APP_ID}.desktop ${desktop_out}/${MACA_APP_ID}.metainfo.xml)
add_custom_command(OUTPUT ${desktop_files}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/packaging/make_desktop_files.py
          --out ${desktop_out} --id ${MACA_APP_ID} --version ${PROJECT_VERSION}
          --date ${MACA_RELEASE_DATE} --web ${MACA_WEB}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/packaging/make_desktop_files.py ${CMAKE_SOURCE_DIR}/assets-src/texts/main.json
  VERBATIM)
add_custom_target(desktop_files ALL DEPENDS ${icon_pngs} ${desktop_files})

install(TARGETS maca RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/maca)
install(FILES ${desktop_out}/${MACA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_out}/${MACA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${desktop_out}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${MACA_APP_ID}.svg)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/libraries.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: cpack -G DEB in the build folder (./package does it all).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME maca)
set(CPACK_PACKAGE_VENDOR "The Maca team")
set(CPACK_PACKAGE_CONTACT "The Maca team <maca@maca.example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virtual pet: look after a cat in her little house")
set(CPACK_PACKAGE_DESCRIPTION
    "Maca is a cat who lives in a small house. Five needs (sleep, play, style, food and
cleanliness) fall with real time, also while the game is closed, and rise with care: feed her
in the kitchen, wash her in the bathroom, put her to bed, dress her up and play the piano for
her. She repeats what you say in a raised voice. Seven mini-games, nineteen languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MACA_WEB})
# The libraries come from what the binary links; the fonts are found through fontconfig at run
# time, so they are named here instead of being copied into the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify-bin")
include(CPack)
