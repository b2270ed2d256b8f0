# The resources a program folder holds: every entry of the resources folder but its
# build helpers (tools/) and dot-files (.gitkeep). The build's bin/ folder and the
# distribution are filled by this one rule. As a script (the marlowen_resources target):
#   cmake -DRESOURCES=<folder> -DDEST=<folder> -P Resources.cmake
function(marlowen_copy_resources resources dest)
  file(GLOB entries RELATIVE ${resources} ${resources}/*)
  foreach(e IN LISTS entries)
    if(e STREQUAL "." OR e STREQUAL "..")
      continue()
    elseif(e STREQUAL "tools" OR e MATCHES "^[.]")
      # Not the program's: gone from a folder an older build filled.
      file(REMOVE_RECURSE ${dest}/${e})
    else()
      file(COPY ${resources}/${e} DESTINATION ${dest} FILE_PERMISSIONS OWNER_READ OWNER_WRITE
           GROUP_READ WORLD_READ DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
           GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  marlowen_copy_resources(${RESOURCES} ${DEST})
endif()
