# Installation and the Debian package. The executable goes to bin/, the shipped read-only files
# (Picture, Help, Buttons) to share/tolmarzu32/, the menu entry and the icon where the desktop
# looks for them. The database's seed is compiled into the executable (data/); the working
# database is created in the user's data folder at the first start (src/platform/ProgramFolders).
include(GNUInstallDirs)

set(TOLMAR_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/tolmarzu32)
# The program finds its shipped files relative to itself, so any prefix works.
file(RELATIVE_PATH _share_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tolmarzu32)
# On the one file that reads it: the libraries share their precompiled headers, hence their definitions.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/ProgramFolders.cpp TARGET_DIRECTORY platform
                            PROPERTIES COMPILE_DEFINITIONS TOLMAR_SHARE_FROM_BIN="${_share_from_bin}")

install(TARGETS TolmarZU32 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY pictures/ DESTINATION ${TOLMAR_SHARE_DIR}/Picture)
install(DIRECTORY help/ DESTINATION ${TOLMAR_SHARE_DIR}/Help)
install(DIRECTORY buttons/ DESTINATION ${TOLMAR_SHARE_DIR}/Buttons)
install(FILES packaging/tolmarzu32.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/tolmarzu32.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES LICENSE README.md data/SOURCES.md data/SOURCES-coefficients.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tolmarzu32)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolmarzu32)
set(CPACK_PACKAGE_VENDOR "Tolmar")
set(CPACK_PACKAGE_CONTACT "Tolmar ZU <tolmarzu@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spreading resistance of grounding electrodes and devices")
set(CPACK_PACKAGE_DESCRIPTION "Tolmar ZU 3.2 calculates the spreading resistance to earth of grounding electrodes
and devices and checks it against the resistance the installation requires.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the executable links (Qt 6, SQLite, libzip, ...) are computed by dpkg-shlibdeps;
# what Qt loads at run time (the SQLite driver, the Russian translations), the fonts and the
# icon theme the bar falls back to are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core, tango-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins")
include(CPack)
