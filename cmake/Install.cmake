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
install(FILES dist/dovorave.desktop DESTINATION share/applications)
