# Unit tests, the content check, and one test for each whole-game script.

include(GoogleTest)

function(add_tests name)
  add_objects(${name}_objects ${ARGN} PRECOMPILE src/platform/Platform.h <gtest/gtest.h>)
  target_include_directories(${name}_objects PRIVATE tests tools)
  target_compile_definitions(${name}_objects PRIVATE SOURCE_FOLDER="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name}_objects PUBLIC PkgConfig::BACKENDS PkgConfig::YAML GTest::gmock GTest::gtest)
  add_executable(${name})
  target_link_libraries(${name} PRIVATE ${name}_objects platform GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

add_tests(platform_tests FROM tests/platform)
add_tests(game_tests FROM tests EXCEPT "/tests/(platform|fuzz)/")
target_link_libraries(game_tests PRIVATE game baker player)

# Includes run only down the layers of docs/architecture.md.
add_test(NAME source.layers COMMAND ${PROJECT_SOURCE_DIR}/tools/check-layers.sh ${PROJECT_SOURCE_DIR})

add_test(NAME content.check
  COMMAND bake --check --cache ${BAKE_CACHE} ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content)

file(GLOB scenarios CONFIGURE_DEPENDS tests/scenarios/*.playtest)
# It runs at several shapes of screen, below.
list(FILTER scenarios EXCLUDE REGEX "/follow-the-hand\\.playtest$")
foreach(scenario ${scenarios})
  get_filename_component(name ${scenario} NAME_WE)
  file(STRINGS ${scenario} shots REGEX "^shot ")
  set(picture --no-render)
  if(shots)
    set(picture)
  endif()
  add_test(NAME scenario.${name} COMMAND playtest --seed 1 ${picture} ${scenario})
endforeach()

# The real program as a player starts it, on a virtual display: from the splash through the title, a new profile and the
# hub into a run, then it must quit cleanly when told to. The installed program must find its content from any folder.
add_test(NAME app.start-under-x COMMAND ${PROJECT_SOURCE_DIR}/tests/app/start-under-x.sh $<TARGET_FILE:dovorave>)
add_test(NAME app.install COMMAND ${PROJECT_SOURCE_DIR}/tests/app/install.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR})
# A window size in the settings beyond the display's is fitted to the display, not refused.
add_test(NAME app.oversized-window COMMAND ${PROJECT_SOURCE_DIR}/tests/app/oversized-window.sh $<TARGET_FILE:dovorave>)
# Every signal that ends a program, and a closed terminal, must save as a quit does.
add_test(NAME app.end-by-signal COMMAND ${PROJECT_SOURCE_DIR}/tests/app/end-by-signal.sh $<TARGET_FILE:dovorave>)
# The display and bus libraries of the system leave a few allocations behind at exit, which are none of the game's.
# Two virtual displays started at once may pick the same number, so these take turns.
set_tests_properties(app.start-under-x app.install app.oversized-window app.end-by-signal PROPERTIES
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" RESOURCE_LOCK virtual-display)

# Without a display, a window or OpenGL ES 3 the program must say so and fail, never run on with no window.
add_test(NAME app.no-display COMMAND ${PROJECT_SOURCE_DIR}/tests/app/no-display.sh $<TARGET_FILE:dovorave>)
set_tests_properties(app.no-display PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")

# The first-time path played only by copying the helping hand, at the shapes of a 16:9 phone, a 4:3 tablet and a 20:9
# phone: every hint must point where a child can do what it shows.
foreach(size 1280x720 1024x768 2400x1080)
  add_test(NAME app.follow-the-hand-${size}
    COMMAND playtest --seed 1 --size ${size} --no-render ${PROJECT_SOURCE_DIR}/tests/scenarios/follow-the-hand.playtest)
endforeach()

# A minute of random play from a new profile, then a run started on what it left.
add_test(NAME app.monkey-then-run COMMAND ${PROJECT_SOURCE_DIR}/tests/app/monkey-then-run.sh $<TARGET_FILE:playtest> 60)
# Three missions in a row on autoplay, from a new profile; by hand, give it 30.
add_test(NAME app.campaign COMMAND ${PROJECT_SOURCE_DIR}/tests/app/campaign.sh $<TARGET_FILE:playtest> 3)
# Kills before every step of one save, then a handful at random moments of saving; by hand, give it 200.
add_test(NAME app.kill-while-saving
  COMMAND ${PROJECT_SOURCE_DIR}/tests/app/kill-while-saving.sh $<TARGET_FILE:playtest> 5)
