# cmake -DSOURCE_DIR=... -DGENERATED_DIR=... -P check_includes.cmake: fails
# when a quoted include does not name its file by its path from the
# repository root (or, for a generated header, from GENERATED_DIR), or when a
# program's code (game/, common/, variants/) includes any platform header but
# platform/platform.h: the rest of platform/ is the platform's own.
set(bad "")
set(folders assets bench common fuzz game platform soak tests tools variants)
set(patterns "")
foreach(folder IN LISTS folders)
  list(APPEND patterns ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
endforeach()
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${patterns})
foreach(source IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" name "${line}")
    if(NOT name MATCHES "/" OR NOT (EXISTS ${SOURCE_DIR}/${name} OR EXISTS ${GENERATED_DIR}/${name}))
      string(APPEND bad "\n  ${source}: \"${name}\" is not a path from the repository root")
    elseif(source MATCHES "^(game|common|variants)/" AND name MATCHES "^platform/" AND NOT name STREQUAL
                                                                                        "platform/platform.h")
      string(APPEND bad "\n  ${source}: \"${name}\" is the platform's own; programs include platform/platform.h")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "includes that break the project's rule:${bad}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files include by path from the repository root")
