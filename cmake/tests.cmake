# How a test program's tests become ctest tests.
include(GoogleTest)

# kelvarion_discover_tests(TARGET AREA [LABEL label] [PROPERTIES props...]):
# every GoogleTest test of TARGET becomes the ctest test "AREA.Suite.Test"
# (a program's name as AREA goes without its "kelvarion-"), labelled LABEL
# (AREA when not given), with a time limit of 600 s unless PROPERTIES set
# another. A parameterised test keeps the name its suite's name generator
# gives, never the printed bytes of its parameter, so that every name can be
# picked with `ctest -R` and followed from one run to the next. The tests are
# listed when ctest runs, with time for a sanitizer build on a busy machine.
function(kelvarion_discover_tests target area)
  cmake_parse_arguments(arg "" "LABEL" "PROPERTIES" ${ARGN})
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kelvarion_discover_tests: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  string(REGEX REPLACE "^kelvarion-" "" prefix "${area}")
  if(NOT arg_LABEL)
    set(arg_LABEL ${prefix})
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    TEST_PREFIX "${prefix}."
    NO_PRETTY_TYPES
    NO_PRETTY_VALUES
    PROPERTIES LABELS ${arg_LABEL} TIMEOUT 600 ${arg_PROPERTIES})
endfunction()
