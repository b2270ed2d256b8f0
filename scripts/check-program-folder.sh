#!/usr/bin/env bash
# The program's folder holds the resources the distribution holds, and nothing of the
# resources folder that is only there to build them (tools/, dot-files such as .gitkeep).
#   check-program-folder.sh RESOURCES PROGRAM_FOLDER
set -u
resources=$1
folder=$2
status=0
for entry in "$resources"/* "$resources"/.[!.]*; do
  [ -e "$entry" ] || continue
  name=$(basename "$entry")
  case "$name" in
    tools | .*)
      if [ -e "$folder/$name" ]; then
        echo "$folder holds the build helper '$name'"; status=1
      fi ;;
    *)
      if [ ! -e "$folder/$name" ]; then
        echo "$folder lacks the resource '$name'"; status=1
      fi ;;
  esac
done
exit $status
