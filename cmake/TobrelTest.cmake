# tobrel_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI])
# GUI tests run on the offscreen platform with a fixed 1024 x 768 screen, so they never need a display
# and their layouts do not depend on the machine.
function(tobrel_add_test name)
  cmake_parse_arguments(T "GUI" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    TOBREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TOBREL_MOVIES_DIR="${PROJECT_SOURCE_DIR}/movies"
    TOBREL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(env "LC_ALL=C.UTF-8" "LANG=C.UTF-8")
  if(TOBREL_SANITIZE)
    list(APPEND env
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  if(T_GUI)
    list(APPEND env
      "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/screens.json"
      "QT_QUICK_BACKEND=software")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT})
endfunction()
