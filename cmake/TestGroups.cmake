# Run by CTest before the tests (TEST_INCLUDE_FILES): lists the gtest cases of one test
# executable and adds CTest tests of whole test suites: neighbouring suites of at most
# TOLMAR_GROUP_SIZE cases together, `A+B+C` running `--gtest_filter=A.*:B.*:C.*`; a larger
# suite is cut into parts `Suite#1`, `Suite#2`, ...; a size of 0 gives one test per case, `Suite.Case`.
# Every group is labelled with its program's name (`ctest -L '^test_platform$'`).
# One process then runs many cases in turn instead of one process per case: the start of
# Qt and of the executable is paid per group. The list is made again when the executable is
# newer than it or than this script.
#   In: TOLMAR_GROUP_EXE, TOLMAR_GROUP_FILE (the generated list), TOLMAR_GROUP_DIR (working
#   folder), TOLMAR_GROUP_SIZE, TOLMAR_GROUP_COST (CTest's COST of every group, or empty).
if(NOT EXISTS "${TOLMAR_GROUP_EXE}")
  add_test("${TOLMAR_GROUP_EXE}_NOT_BUILT" "${TOLMAR_GROUP_EXE}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${TOLMAR_GROUP_FILE}" OR "${TOLMAR_GROUP_EXE}" IS_NEWER_THAN "${TOLMAR_GROUP_FILE}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${TOLMAR_GROUP_FILE}")
  get_filename_component(_prog "${TOLMAR_GROUP_EXE}" NAME)
  execute_process(COMMAND "${TOLMAR_GROUP_EXE}" --gtest_list_tests
                  WORKING_DIRECTORY "${TOLMAR_GROUP_DIR}"
                  OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc TIMEOUT 120)
  if(NOT _rc EQUAL 0)
    # A program that cannot list its tests is one failing test by its name, saying why; the other
    # programs' groups run, and the run ends on CTest's summary. Listed again at the next run.
    set(_why "${_prog} --gtest_list_tests failed (${_rc}), so none of its tests ran:\n${_out}${_err}")
    message(WARNING "${_why}")
    file(REMOVE "${TOLMAR_GROUP_FILE}")
    file(WRITE "${TOLMAR_GROUP_FILE}.failed.txt" "${_why}")
    file(WRITE "${TOLMAR_GROUP_FILE}.failed.cmake"
         "file(READ [==[${TOLMAR_GROUP_FILE}.failed.txt]==] _why)\nmessage(FATAL_ERROR \"\${_why}\")\n")
    add_test("${_prog}_CANNOT_LIST_TESTS" "${TOLMAR_GROUP_CMAKE}" -P "${TOLMAR_GROUP_FILE}.failed.cmake")
    set_tests_properties("${_prog}_CANNOT_LIST_TESTS" PROPERTIES LABELS "${_prog}")
    return()
  endif()
  # Comments ("# GetParam() = ...") and characters that CMake lists treat specially go first.
  string(REGEX REPLACE "#[^\n]*" "" _out "${_out}")
  string(REGEX REPLACE "[][;\\\\]" "" _out "${_out}")
  string(REPLACE "\n" ";" _lines "${_out}")

  set(_script "")
  # A cost starts the groups before the others where tests run side by side: a long walk begun
  # last would run on alone at the end.
  set(_cost "")
  if(NOT "${TOLMAR_GROUP_COST}" STREQUAL "")
    set(_cost " COST ${TOLMAR_GROUP_COST}")
  endif()
  macro(_tolmar_add_group _name _filter_of)
    string(APPEND _script
           "add_test([==[${_name}]==] [==[${TOLMAR_GROUP_EXE}]==] [==[--gtest_filter=${_filter_of}]==])\n"
           "set_tests_properties([==[${_name}]==] PROPERTIES WORKING_DIRECTORY [==[${TOLMAR_GROUP_DIR}]==]"
           " ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS [==[${_prog}]==]${_cost})\n")
  endmacro()
  # Small suites of the executable run together, up to TOLMAR_GROUP_SIZE cases in one process:
  # the test `A+B+C` runs the suites A, B and C (so `ctest -R B` still finds B).
  set(_pack_names "")
  set(_pack_filters "")
  set(_pack_n 0)
  macro(_tolmar_flush_pack)
    if(NOT _pack_names STREQUAL "")
      list(JOIN _pack_names "+" _pack_name)
      list(JOIN _pack_filters ":" _pack_filter)
      _tolmar_add_group("${_pack_name}" "${_pack_filter}")
    endif()
    set(_pack_names "")
    set(_pack_filters "")
    set(_pack_n 0)
  endmacro()
  set(_suite "")
  set(_cases "")
  macro(_tolmar_flush_suite)
    list(LENGTH _cases _n)
    if(TOLMAR_GROUP_SIZE EQUAL 0)
      foreach(_case IN LISTS _cases)
        _tolmar_add_group("${_suite}.${_case}" "${_suite}.${_case}")
      endforeach()
    elseif(_n GREATER 0)
      if(_n LESS_EQUAL TOLMAR_GROUP_SIZE)
        math(EXPR _pack_n "${_pack_n} + ${_n}")
        if(_pack_n GREATER TOLMAR_GROUP_SIZE)
          _tolmar_flush_pack()
          set(_pack_n ${_n})
        endif()
        list(APPEND _pack_names "${_suite}")
        list(APPEND _pack_filters "${_suite}.*")
      else()
        math(EXPR _parts "(${_n} + ${TOLMAR_GROUP_SIZE} - 1) / ${TOLMAR_GROUP_SIZE}")
        math(EXPR _per "(${_n} + ${_parts} - 1) / ${_parts}")
        set(_part 0)
        set(_filter "")
        set(_in 0)
        foreach(_case IN LISTS _cases)
          string(APPEND _filter ":${_suite}.${_case}")
          math(EXPR _in "${_in} + 1")
          if(_in EQUAL _per)
            math(EXPR _part "${_part} + 1")
            string(SUBSTRING "${_filter}" 1 -1 _filter)
            _tolmar_add_group("${_suite}#${_part}" "${_filter}")
            set(_filter "")
            set(_in 0)
          endif()
        endforeach()
        if(_in GREATER 0)
          math(EXPR _part "${_part} + 1")
          string(SUBSTRING "${_filter}" 1 -1 _filter)
          _tolmar_add_group("${_suite}#${_part}" "${_filter}")
        endif()
      endif()
    endif()
    set(_cases "")
  endmacro()

  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^([^ ]+)\\.[ ]*$")
      _tolmar_flush_suite()
      set(_suite "${CMAKE_MATCH_1}")
    elseif(_line MATCHES "^ +([^ ]+)[ ]*$")
      set(_case "${CMAKE_MATCH_1}")
      # Disabled cases stay out, as gtest leaves them out of a run.
      if(NOT _case MATCHES "^DISABLED_" AND NOT _suite MATCHES "^DISABLED_")
        list(APPEND _cases "${_case}")
      endif()
    endif()
  endforeach()
  _tolmar_flush_suite()
  _tolmar_flush_pack()
  file(WRITE "${TOLMAR_GROUP_FILE}" "${_script}")
endif()
include("${TOLMAR_GROUP_FILE}")
