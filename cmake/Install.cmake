# What `cmake --install` lays out: the program in bin/, the baked content in share/dovorave/content, where the program
# looks when it finds none beside itself, and the icon and desktop entry, which also makes the game open its links.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icons)
foreach(size 48 128 256)
  set(icon ${PROJECT_BINARY_DIR}/icons/${size}/dovorave.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${PROJECT_SOURCE_DIR}/dist/dovorave.svg
    DEPENDS dist/dovorave.svg)
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons DEPENDS ${icons})
add_dependencies(dovorave icons)

install(TARGETS dovorave RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/ DESTINATION share/dovorave/content)

# The desktop entry names the program by its full path, since the prefix need not be on the PATH, and that path is known
# only once `cmake --install` is given the prefix. The path is quoted only when it must be, as some launchers take the
# first word of the command as it stands; inside the quotes a quote, backquote, dollar or backslash is escaped, and then
# each backslash once more, as in any value of the entry. A percent sign is doubled, so that it is not taken for a field
# of the launch. The desktop learns that the entry opens dovorave:// links from the applications folder's cache, which a
# staged install (DESTDIR) leaves to the package it is staged for.
install(CODE "set(desktop_template [[${PROJECT_SOURCE_DIR}/dist/dovorave.desktop.in]])
  set(desktop_entry [[${PROJECT_BINARY_DIR}/dovorave.desktop]])")
install(CODE [[
  set(program "${CMAKE_INSTALL_PREFIX}/bin/dovorave")
  if(program MATCHES "[^A-Za-z0-9_./+-]")
    foreach(special "\\" "\"" "`" "$")
      string(REPLACE "${special}" "\\${special}" program "${program}")
    endforeach()
    string(REPLACE "\\" "\\\\" program "\"${program}\"")
  endif()
  string(REPLACE "%" "%%" program "${program}")
  configure_file("${desktop_template}" "${desktop_entry}" @ONLY)
  file(INSTALL "${desktop_entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
  find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
  if(UPDATE_DESKTOP_DATABASE AND "$ENV{DESTDIR}" STREQUAL "")
    execute_process(COMMAND "${UPDATE_DESKTOP_DATABASE}" "${CMAKE_INSTALL_PREFIX}/share/applications")
  endif()
]])
