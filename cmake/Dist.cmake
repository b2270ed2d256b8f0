# Fills the distribution folder DIST with the programs, the generator libraries, the
# resources (without their tools) and a manifest "manifest.sha256" of every file with its
# SHA-256, which marlowen_setup copies from. Run by the marlowen_dist target:
#   cmake -DDIST=<folder> -DRESOURCES=<folder> -DFILES=<file|file|...> -P Dist.cmake
string(REPLACE "|" ";" FILES "${FILES}")
file(REMOVE_RECURSE ${DIST})
file(MAKE_DIRECTORY ${DIST})
foreach(f IN LISTS FILES)
  file(COPY ${f} DESTINATION ${DIST} FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/Resources.cmake)
marlowen_copy_resources(${RESOURCES} ${DIST})
# A word for someone handed only the folder.
configure_file(${CMAKE_CURRENT_LIST_DIR}/dist-readme.txt ${DIST}/README.txt COPYONLY)
file(GLOB_RECURSE shipped RELATIVE ${DIST} ${DIST}/*)
list(SORT shipped)
# Its first line marks the folder as a distribution (kDistributionMark of
# installer/install_files.h): an uninstall leaves it alone.
set(manifest "# Marlowen distribution: install from this folder with marlowen_setup\n")
foreach(f IN LISTS shipped)
  file(SHA256 ${DIST}/${f} hash)
  string(APPEND manifest "${hash}  ${f}\n")
endforeach()
file(WRITE ${DIST}/manifest.sha256 "${manifest}")
list(LENGTH shipped count)
message(STATUS "${count} files in ${DIST}, listed in manifest.sha256")
