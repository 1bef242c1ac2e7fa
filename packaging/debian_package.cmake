# The Debian package (cpack -G DEB, scripts/package.sh): everything the install rules place
# under /usr. The version is the project's; the package revision and the release's notes come
# from packaging/debian/changelog, whose newest entry must name this version, as must the
# newest release of the AppStream metadata.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^quillane \\(([^)-]+)-([^)]+)\\)")
  message(FATAL_ERROR "packaging/debian/changelog: the first line is not \"quillane (VERSION-REVISION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/debian/changelog names version ${CMAKE_MATCH_1}, the project is "
                      "${PROJECT_VERSION}: add a changelog entry for this version")
endif()

set(package_revision ${CMAKE_MATCH_2})
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/io.github.quillane.Quillane.metainfo.xml newest_release
     REGEX "<release " LIMIT_COUNT 1)
if(NOT newest_release MATCHES "version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "packaging/io.github.quillane.Quillane.metainfo.xml: the newest release is not "
                      "${PROJECT_VERSION}: add a release for this version")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${package_revision})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Quillane developers <quillane@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/quillane/quillane)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "press keys and mouse buttons in a window when its colours say so")
# One line of the description is one line of text in the package's control file.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Quillane is a desktop automation tool for X11. Point it at one target window\n"
       "and build Groups of Actions, each Group with a condition that says when it\n"
       "fires: a time interval, the colours of trigger pixels, always, a loop idle\n"
       "time or a colour found in an area of the window. Actions press keys and mouse\n"
       "buttons, type texts, play sounds and run other Groups.\n"
       "\n"
       "The package holds the program, quillane-cli to run and edit configurations in\n"
       "a terminal, and quillane-target, a practice window with an example\n"
       "configuration that plays it.")
# The libraries the programs link, and the SVG plugins Qt loads at run time for their icons.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
