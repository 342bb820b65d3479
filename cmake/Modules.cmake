# Helpers that keep folder CMakeLists short.

# Libraries whose components register themselves at static-initialisation time
# must be linked whole, or the linker drops the registrations.
function(link_whole target)
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()

# Precompiles the headers most of a target's files include. Off by default, so the everyday
# builds still catch a file that forgot an include; the sanitizer build of ./test turns it on.
function(precompile_common_headers target)
  if(STUNTBIKE_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# One test binary per folder under tests/: every *.cpp in it.
# usage: stuntbike_test_folder(<name> LIBS <libs...>)
function(stuntbike_test_folder name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  # The support library already brings the engine in whole; naming it twice
  # would link every engine object twice.
  list(REMOVE_ITEM ARG_LIBS engine)
  link_whole(${name} ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE stuntbike_test_support GTest::gmock GTest::gtest_main)
  precompile_common_headers(${name} <gtest/gtest.h> <string> <vector> <support/TestApp.h> <engine/core/GameObject.h>)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "STUNTBIKE_CONTENT=${PROJECT_SOURCE_DIR}/content;XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/test-home/config;XDG_CACHE_HOME=${PROJECT_BINARY_DIR}/test-home/cache;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
