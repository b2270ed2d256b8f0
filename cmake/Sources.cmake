# Source files are split by kind inside each subsystem folder:
#   frm*.cpp and *_qt.cpp  use Qt (windows, drawing on QImage, Qt implementations)
#   every other *.cpp      is engine code and includes no Qt header
# so a folder can hold both the engine side of a subsystem and its windows.
function(marlowen_sources out kind dir)
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(dir STREQUAL "platform")
    file(GLOB qt CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/qt/*.cpp)
  else()
    set(qt)
  endif()
  set(engine)
  foreach(f IN LISTS all)
    get_filename_component(name ${f} NAME)
    if(name MATCHES "^frm" OR name MATCHES "_qt\\.cpp$")
      list(APPEND qt ${f})
    else()
      list(APPEND engine ${f})
    endif()
  endforeach()
  if(kind STREQUAL "GUI")
    set(${out} ${qt} PARENT_SCOPE)
  else()
    set(${out} ${engine} PARENT_SCOPE)
  endif()
endfunction()

# Every .cpp of the tree must fit a rule, or the build would drop it without a word:
#   a folder of MARLOWEN_ENGINE_DIRS      engine, or Qt for frm*.cpp / *_qt.cpp
#   platform/ and platform/qt/            the platform layer (Qt only under qt/, as *_qt.cpp)
#   base/                                 the foundation: no Qt file
#   app/                                  main.cpp is the program; *_qt.cpp its wiring
#   tests/, bench/, rng/, lobby/          built by their own CMakeLists
#   resources/tools/                      built and run by their own scripts
#   installer/                            the installer program marlowen_setup: engine
#                                         files, and Qt as frm*.cpp / *_qt.cpp
function(marlowen_check_sources)
  # Build folders (build*/, or any holding a CMakeCache.txt) are not sources.
  file(GLOB top LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/*)
  set(all)
  foreach(d IN LISTS top)
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${d} OR d MATCHES "^(build.*|tests|bench|rng|lobby|\\..*)$"
       OR EXISTS ${CMAKE_SOURCE_DIR}/${d}/CMakeCache.txt)
      continue()
    endif()
    file(GLOB_RECURSE found RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(bad)
  foreach(f IN LISTS all)
    get_filename_component(dir ${f} DIRECTORY)
    get_filename_component(name ${f} NAME)
    set(is_qt FALSE)
    if(name MATCHES "^frm" OR name MATCHES "_qt\\.cpp$")
      set(is_qt TRUE)
    endif()
    if(dir IN_LIST MARLOWEN_ENGINE_DIRS AND NOT dir STREQUAL "base")
      continue()
    elseif(dir STREQUAL "base" AND NOT is_qt)
      continue()
    elseif(dir STREQUAL "platform" AND NOT is_qt)
      continue()
    elseif(dir STREQUAL "platform/qt" AND name MATCHES "_qt\\.cpp$")
      continue()
    elseif(dir STREQUAL "resources/tools")
      continue()
    elseif(dir STREQUAL "installer")
      continue()
    elseif(dir STREQUAL "app" AND (name STREQUAL "main.cpp" OR name MATCHES "_qt\\.cpp$"))
      continue()
    endif()
    list(APPEND bad ${f})
  endforeach()
  if(bad)
    list(JOIN bad "\n  " listed)
    message(FATAL_ERROR "These source files fit no folder rule of cmake/Sources.cmake, so no "
      "target would build them:\n  ${listed}\nPut each in a subsystem folder listed in "
      "MARLOWEN_ENGINE_DIRS (CMakeLists.txt), or name a Qt file frm*.cpp or *_qt.cpp.")
  endif()
endfunction()
