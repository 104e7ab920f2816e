# One Debian package with both programs, their menu entries, icons, manual pages and AppStream
# metadata. Build it after the programs:
#   cpack --config build/CPackConfig.cmake -B <folder>
# Its dependencies are computed from the shared libraries the executables link (dpkg-shlibdeps),
# plus the package of the Tahoma font the windows are laid out for. Qt's own texts (context menus,
# standard buttons) are Russian where Qt's translations are installed, so they are recommended.
set(package eulerpath-timestable)
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/${package})

set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
                   COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog > ${changelog}
                   DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
                   VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} packaging/copyright DESTINATION ${docdir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${package})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The eulerpath and timestable developers")
set(CPACK_PACKAGE_CONTACT
    "eulerpath and timestable maintainers <maintainers@users.noreply.c-seed-54f59654.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Euler path finder and multiplication table (in Russian)")
# The long description, in lines short enough for package tools.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Two small desktop programs with a Russian interface."
  "eulerpath takes an undirected graph of 1 to 10 vertices as an adjacency"
  "matrix entered by clicking a grid, checks whether it is Eulerian, and lists"
  "the edges of its Euler circuit or path."
  "timestable shows a multiplication table of size 2 to 10 with letter headers;"
  "selecting a cell blanks it and its mirror cell until the table is rebuilt.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
