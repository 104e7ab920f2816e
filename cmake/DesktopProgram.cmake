# install_desktop_program(<program> <metainfo id>)
# Installs what a desktop needs besides the executable, from the calling folder's resources/: the
# menu entry <program>.desktop, the icon <program>.svg (scalable) and <program>-48.png (48 pixels)
# in the hicolor theme, the AppStream metadata <id>.metainfo.xml, and the manual page <program>.1,
# compressed at build time.
function(install_desktop_program program id)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/resources)
  install(FILES ${dir}/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${dir}/${program}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${dir}/${program}-48.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME ${program}.png)
  install(FILES ${dir}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(manual ${CMAKE_CURRENT_BINARY_DIR}/${program}.1.gz)
  add_custom_command(OUTPUT ${manual}
                     COMMAND gzip -9 -n -c ${dir}/${program}.1 > ${manual}
                     DEPENDS ${dir}/${program}.1
                     VERBATIM)
  add_custom_target(${program}_manual ALL DEPENDS ${manual})
  install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# add_desktop_program(<program> <ui library> <metainfo id>)
# The executable <program>, only the calling folder's main.cpp over <ui library>, installed with
# what install_desktop_program installs. The library and main.cpp get the version as
# <PROGRAM>_VERSION; the library gets its moc, its precompiled Qt headers and the help text
# resources/help.html, read at run time from ":/<program>/help.html".
function(add_desktop_program program ui id)
  set_target_properties(${ui} PROPERTIES AUTOMOC ON)
  precompile_qt_headers(${ui})
  string(TOUPPER ${program} name)
  target_compile_definitions(${ui} PRIVATE ${name}_VERSION="${PROJECT_VERSION}")
  qt_add_resources(${ui} ${program}_help
    PREFIX /${program}
    BASE resources
    FILES resources/help.html
  )
  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${ui})
  target_compile_definitions(${program} PRIVATE ${name}_VERSION="${PROJECT_VERSION}")
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install_desktop_program(${program} ${id})
endfunction()
