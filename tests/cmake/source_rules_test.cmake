# cmake -DSOURCE_RULES=<cmake/Sources.cmake> -DWORK=<empty folder> -P source_rules_test.cmake
#
# A tree with build folders in it: the first configure of `cmake -B b` (compiler checks in
# b/CMakeFiles, no CMakeCache.txt yet), an older build folder elsewhere, a build folder
# inside a source folder. None of their .cpp files is a source; a stray .cpp still is
# caught.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_RULES})
set(MARLOWEN_ENGINE_DIRS base game)
set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${tree})
foreach(f app/main.cpp game/model.cpp
          b/CMakeFiles/3.25.1/CompilerIdCXX/CMakeCXXCompilerId.cpp
          old/CMakeCache.txt old/CMakeFiles/3.25.1/CompilerIdCXX/CMakeCXXCompilerId.cpp
          game/b2/CMakeCache.txt game/b2/CMakeFiles/3.25.1/CompilerIdCXX/CMakeCXXCompilerId.cpp
          stray/left.cpp)
  file(WRITE ${tree}/${f} "")
endforeach()

function(expect binary)
  marlowen_unruled_sources(bad ${tree} ${binary})
  if(NOT bad STREQUAL "stray/left.cpp")
    message(FATAL_ERROR "built in ${binary}: the unruled sources are '${bad}', not 'stray/left.cpp'")
  endif()
endfunction()
expect(${tree}/b)
# The same tree configured again in game/b2, whose first configure has no cache yet.
file(REMOVE ${tree}/b/CMakeFiles/3.25.1/CompilerIdCXX/CMakeCXXCompilerId.cpp
     ${tree}/game/b2/CMakeCache.txt)
expect(${tree}/game/b2)
message(STATUS "source rules: build folders are left out, a stray source is caught")
