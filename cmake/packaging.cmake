# Version, installation and the Debian package.
#
# An installation keeps the programs and their data folders together in one folder of
# their own, lib/zorban under the prefix, because the programs find their data beside
# themselves. bin/ holds what people type: miramu and zorban-script as links, zorban as a
# launch script that runs the game in its folder (it reads its stage files from there).

# Only the sources that print the version carry it, so that a new version does not rebuild
# everything.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/launcher/form/command_line.cpp
             DIRECTORY ${CMAKE_SOURCE_DIR}/launcher APPEND PROPERTY COMPILE_DEFINITIONS
             "ZORBAN_VERSION=\"${PROJECT_VERSION}\"")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/game/shell/main.cpp
             DIRECTORY ${CMAKE_SOURCE_DIR}/game APPEND PROPERTY COMPILE_DEFINITIONS
             "ZORBAN_VERSION=\"${PROJECT_VERSION}\"")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/tools/stage_script/main.cpp
             DIRECTORY ${CMAKE_SOURCE_DIR}/tools/stage_script APPEND PROPERTY COMPILE_DEFINITIONS
             "ZORBAN_VERSION=\"${PROJECT_VERSION}\"")

if(ZORBAN_FUZZ OR NOT TARGET miramu)
  return()
endif()

set(ZORBAN_HOME lib/zorban)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS miramu zorban zorban-script RUNTIME DESTINATION ${ZORBAN_HOME})
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/DATA ${CMAKE_BINARY_DIR}/bin/data
                  ${CMAKE_BINARY_DIR}/bin/icons
        DESTINATION ${ZORBAN_HOME})

set(links ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${links})
foreach(program miramu zorban-script)
  file(CREATE_LINK ../${ZORBAN_HOME}/${program} ${links}/${program} SYMBOLIC)
  install(FILES ${links}/${program} DESTINATION bin)
endforeach()
install(PROGRAMS ${packaging}/zorban.sh DESTINATION bin RENAME zorban)

install(FILES ${packaging}/org.zorban.miramu.desktop ${packaging}/org.zorban.zorban.desktop
        DESTINATION share/applications)
install(FILES ${packaging}/org.zorban.miramu.metainfo.xml
              ${packaging}/org.zorban.zorban.metainfo.xml
        DESTINATION share/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION share/icons)

# Manual pages and the changelog go in compressed, as the Debian tools expect.
set(compressed)
foreach(page zorban.6 miramu.6 zorban-script.1)
  set(output ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9n < '${packaging}/man/${page}' > '${output}'"
    DEPENDS ${packaging}/man/${page} VERBATIM)
  string(REGEX MATCH "[0-9]$" section ${page})
  install(FILES ${output} DESTINATION share/man/man${section})
  list(APPEND compressed ${output})
endforeach()
# The documents: the changelog, and the guides a player or an author needs (keys and key
# bindings, replays, the launcher's data set, the stage scripts' text form).
foreach(entry "packaging/changelog|changelog" "README.md|README.md"
              "tools/stage_script/README.md|stage-scripts.md")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 source)
  list(GET entry 1 name)
  set(output ${CMAKE_BINARY_DIR}/doc/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
    COMMAND sh -c "gzip -9n < '${CMAKE_SOURCE_DIR}/${source}' > '${output}'"
    DEPENDS ${CMAKE_SOURCE_DIR}/${source} VERBATIM)
  install(FILES ${output} DESTINATION share/doc/zorban)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES ${packaging}/copyright DESTINATION share/doc/zorban)

# Each program prints its version.
foreach(program zorban miramu zorban-script)
  add_test(NAME ${program}_prints_its_version COMMAND ${program} --version)
  set_tests_properties(${program}_prints_its_version PROPERTIES
                       PASS_REGULAR_EXPRESSION "^${program} ${PROJECT_VERSION}\n$"
                       ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endforeach()

# Every switch a program's usage names is described in its manual page.
foreach(entry "zorban|--help|zorban.6" "miramu|--help|miramu.6" "zorban-script||zorban-script.1")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 program)
  list(GET entry 1 switch)
  list(GET entry 2 page)
  add_test(NAME manual_page_covers_${program}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DSWITCH=${switch}
                   -DPAGE=${packaging}/man/${page} -P ${CMAKE_SOURCE_DIR}/cmake/check_manual.cmake)
endforeach()

# What an installation holds, and so what scripts/run and scripts/package build: the
# programs, their data, the icons and the compressed documents, never a test program.
add_custom_target(programs)
add_dependencies(programs miramu zorban zorban-script game_data_files miramu_demo_data
                 desktop_icons compressed_docs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorban)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "ZORBAN developers <zorban@localhost.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-screen shooter and its menu launcher MIRAMU EX")
set(CPACK_PACKAGE_DESCRIPTION
    "ZORBAN is a one-screen bullet-dodging shooter at 320 x 240 pixels,
played full screen with the keyboard or a joystick. MIRAMU EX, the
data-driven menu launcher that comes with it, plays galleries, picture
books, picture shows and music, and starts the game. Both come with a
generated demo data set.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": that section expects the programs in /usr/games, and they are in /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The launcher's Japanese text needs a Japanese font, which no library pulls in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-japanese-gothic")
include(CPack)
