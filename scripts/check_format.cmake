# Fails when a source file is not in the layout .clang-format describes,
# naming the file and line. Run with -DSOURCE_DIR=<project root>.
#   cmake -DSOURCE_DIR=. -P scripts/check_format.cmake
# To lay a file out: clang-format -i FILE
find_program(CLANG_FORMAT NAMES clang-format REQUIRED)
file(GLOB_RECURSE sources
  ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
  ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
  ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
list(FILTER sources EXCLUDE REGEX "/tests/data/")
list(SORT sources)
execute_process(
  COMMAND ${CLANG_FORMAT} --dry-run -Werror --style=file ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE result
  ERROR_VARIABLE findings)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Sources not in the .clang-format layout (clang-format -i FILE mends them):\n${findings}")
endif()
