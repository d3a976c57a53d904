# Shared build rules: warnings, sanitizers, precompiled Qt headers, one static
# library per folder and one GoogleTest executable beside it.

set(SUITE_WARNINGS -Wall -Wextra)
if(SUITE_WERROR)
  list(APPEND SUITE_WARNINGS -Werror)
endif()

if(SUITE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Real table files written by other software, with their provenance.
set(SUITE_CORPUS_DIR "${PROJECT_SOURCE_DIR}/testdata/corpus")

if(SUITE_FUZZ)
  # Coverage instrumentation for the engines under test; the fuzz targets add
  # the libFuzzer driver.
  add_compile_options(-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address)
endif()

# The application object of test programs with windows, and the pictures of
# the windows they show (SUITE_SHOT_DIR): sources such test programs list.
set(SUITE_QT_TEST_APPLICATION
  ${PROJECT_SOURCE_DIR}/platform/ui/qt/tests/QtTestApplication.cpp
  ${PROJECT_SOURCE_DIR}/platform/ui/qt/tests/WindowShots.cpp)

# suite_library(<name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [PCH pch_core|pch_gui|pch_widgets])
# A static library whose headers are included as "<folder>/<File>.h" from the
# repository root.
function(suite_library name)
  cmake_parse_arguments(ARG "" "PCH" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  if(NOT ARG_PCH)
    set(ARG_PCH pch_core)
  endif()
  target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
endfunction()

# suite_tests(<name> SOURCES ... LIBS ...): one GoogleTest executable, run by
# CTest as one test.
function(suite_tests name)
  cmake_parse_arguments(ARG "" "PCH" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SUITE_CORPUS_DIR="${SUITE_CORPUS_DIR}")
  if(NOT ARG_PCH)
    set(ARG_PCH pch_core)
  endif()
  target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
  # One CTest entry per test program: a process per case would spend most
  # of the run starting sanitized processes.
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LESNISADA_NOSYNC=1")
endfunction()

# suite_templates(<target> DESTINATION <folder> SOURCES <name>.xltx.txt ...):
# builds each readable template description into <folder>/<name>.xltx (or
# .dotx), byte for byte the same on every build, before <target>.
function(suite_templates target)
  cmake_parse_arguments(ARG "" "DESTINATION" "SOURCES" ${ARGN})
  set(outputs)
  foreach(source ${ARG_SOURCES})
    get_filename_component(name ${source} NAME)
    string(REGEX REPLACE "\\.txt$" "" name ${name})
    set(output ${ARG_DESTINATION}/${name})
    add_custom_command(OUTPUT ${output}
      COMMAND sablona ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${output}
      DEPENDS sablona ${CMAKE_CURRENT_SOURCE_DIR}/${source}
      COMMENT "Building template ${name}" VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target}_templates DEPENDS ${outputs})
  add_dependencies(${target} ${target}_templates)
endfunction()
