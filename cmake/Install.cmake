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
install(FILES LICENSE README.md data/SOURCES.md data/SOURCES-coefficients.md packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tolmarzu32)

# The version of the package; empty is the project's own. A later one (scripts/package.sh 3.2.1)
# makes a package that upgrades an installed one; the program's --version says it too.
set(TOLMAR_PACKAGE_VERSION "" CACHE STRING "Version of the Debian package (empty: the project's version)")
set(_version "${TOLMAR_PACKAGE_VERSION}")
if("${_version}" STREQUAL "")
  set(_version ${PROJECT_VERSION})
endif()
# A native package's version: no "-" (that would ask for a Debian revision and its changelog).
if(NOT _version MATCHES "^[0-9][A-Za-z0-9.+~]*$")
  message(FATAL_ERROR "TOLMAR_PACKAGE_VERSION \"${_version}\": digits, letters, \".\", \"+\" and \"~\" only, starting with a digit")
endif()
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/app/CommandLine.cpp TARGET_DIRECTORY app
                            PROPERTIES COMPILE_DEFINITIONS TOLMAR_VERSION="${_version}")

set(TOLMAR_MAINTAINER "Tolmar ZU developers <tolmarzu32@users.noreply.github.com>")
# The changelog and the manual pages go compressed, as Debian has them (gzip -9n: no name, no time).
set(_packaging ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${_packaging})
file(READ packaging/changelog _changelog)
string(FIND "${_changelog}" "tolmarzu32 (${_version}) " _known)
if(NOT _known EQUAL 0)
  # A version the changelog does not know yet (an upgrade package): its entry on top.
  string(TIMESTAMP _when "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(_changelog "tolmarzu32 (${_version}) unstable; urgency=medium\n\n  * Package of version ${_version}, built from the project's sources.\n\n -- ${TOLMAR_MAINTAINER}  ${_when}\n\n${_changelog}")
endif()
file(WRITE ${_packaging}/changelog "${_changelog}")
function(tolmar_gzip in out)
  execute_process(COMMAND gzip -9n INPUT_FILE ${in} OUTPUT_FILE ${out} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
tolmar_gzip(${_packaging}/changelog ${_packaging}/changelog.gz)
tolmar_gzip(${CMAKE_SOURCE_DIR}/packaging/TolmarZU32.1 ${_packaging}/TolmarZU32.1.gz)
tolmar_gzip(${CMAKE_SOURCE_DIR}/packaging/TolmarZU32.ru.1 ${_packaging}/TolmarZU32.ru.1.gz)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             packaging/changelog packaging/TolmarZU32.1 packaging/TolmarZU32.ru.1)
install(FILES ${_packaging}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tolmarzu32)
install(FILES ${_packaging}/TolmarZU32.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_packaging}/TolmarZU32.ru.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1 RENAME TolmarZU32.1.gz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolmarzu32)
set(CPACK_PACKAGE_VENDOR "Tolmar")
set(CPACK_PACKAGE_CONTACT "${TOLMAR_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${_version})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spreading resistance of grounding electrodes and devices")
# Lines of at most 80 characters, as the control file wants them.
set(CPACK_PACKAGE_DESCRIPTION "Tolmar ZU 3.2 calculates the spreading resistance to earth of grounding
electrodes and devices in homogeneous and layered soil and checks it against
the resistance the installation requires. Its interface is in Russian.")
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
