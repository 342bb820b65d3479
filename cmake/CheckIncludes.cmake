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

# In a file under the folder `from`, an include of one of the folders after `text` is a problem.
macro(refuse_from from text)
  if(relative MATCHES "^${from}/")
    foreach(folder ${ARGN})
      if(included MATCHES "^${folder}/")
        list(APPEND problems "${relative}:${number}: ${text} ${included}")
      endif()
    endforeach()
  endif()
endmacro()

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
    refuse_from(src/engine "the engine includes the game's" ${game_folders})
    refuse_from(src/common "the shared helpers include the subsystem's" ${subsystem_folders})
    refuse_from(src/analytics "analytics includes the ads'" ads)
    if(relative MATCHES "^src/engine/")
      foreach(module IN LISTS leaf_modules)
        if(relative MATCHES "^src/engine/${module}/" AND included MATCHES "^engine/" AND NOT included MATCHES "^engine/${module}/")
          list(APPEND problems "${relative}:${number}: engine/${module} includes another engine module, ${included}")
        endif()
      endforeach()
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
