# The include rules of the source tree, run as a test: cmake -DSOURCE_DIR=<repository> -P CheckIncludes.cmake
#   - nothing under src/engine includes a game folder;
#   - src/common, the helpers every game folder shares, includes only the engine and itself;
#   - src/analytics includes nothing of src/ads (the ads read what analytics publishes);
#   - engine/math, engine/storage, engine/crypto and engine/xml include no other engine module;
#   - engine/physics/internal (Bullet) is included only from engine/physics.
# Each broken rule is printed as "file:line: rule"; any of them fails the test.

set(subsystem_folders riding level cameras menus ads analytics)
set(game_folders common ${subsystem_folders})
set(leaf_modules math storage crypto xml)
set(problems "")

function(check_file file)
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  file(STRINGS ${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(included ${CMAKE_MATCH_1})
    if(relative MATCHES "^src/engine/")
      foreach(folder IN LISTS game_folders)
        if(included MATCHES "^${folder}/")
          list(APPEND problems "${relative}:${number}: the engine includes the game's ${included}")
        endif()
      endforeach()
      foreach(module IN LISTS leaf_modules)
        if(relative MATCHES "^src/engine/${module}/" AND included MATCHES "^engine/" AND NOT included MATCHES "^engine/${module}/")
          list(APPEND problems "${relative}:${number}: engine/${module} includes another engine module, ${included}")
        endif()
      endforeach()
    endif()
    if(relative MATCHES "^src/common/")
      foreach(folder IN LISTS subsystem_folders)
        if(included MATCHES "^${folder}/")
          list(APPEND problems "${relative}:${number}: the shared helpers include the subsystem's ${included}")
        endif()
      endforeach()
    endif()
    if(relative MATCHES "^src/analytics/" AND included MATCHES "^ads/")
      list(APPEND problems "${relative}:${number}: analytics includes the ads' ${included}")
    endif()
    if(included MATCHES "physics/internal/" AND NOT relative MATCHES "^src/engine/physics/")
      list(APPEND problems "${relative}:${number}: Bullet's wrapper ${included} is included outside engine/physics")
    endif()
  endforeach()
  set(problems ${problems} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tests/*.cpp
     ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/fuzz/*.h ${SOURCE_DIR}/fuzz/*.cpp)
foreach(file IN LISTS sources)
  check_file(${file})
endforeach()

list(LENGTH sources checked)
if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "include rules broken:\n${text}")
endif()
message(STATUS "include rules hold in ${checked} files")
