# Shared build settings and the helpers every folder uses.
#
#   client_library(<Name> [DIR <subdir> | DIRS <subdirs>...] [EXCLUDE_DIRS <subdirs>...] [DEPS <targets>...])
#       A static library (a shared one with CLIENT_SHARED_LIBS) of every .cpp
#       under the calling folder, or under DIR (or each of DIRS), recursively,
#       leaving out EXCLUDE_DIRS (relative to the calling folder).
#       Its include root is the project root, so code includes
#       "Common/Foundation/LogSystem.h" and the like.  With CLIENT_UNITY_LIBS
#       (on by default) its sources compile in unity batches, as below.
#
#       The property CLIENT_LIBRARY_OF_FOLDER (global) lists "<folder>=<Name>"
#       for each of its folders, relative to the project root.
#
#   client_test_folder(<Name> [DIR <subdir>] [EXCLUDE_DIRS <subdirs>...] [DEPS <targets>...])
#       Tests of one library folder, every .cpp under the calling folder (or
#       DIR) but EXCLUDE_DIRS: *ConcurrencyTest.cpp files become the program
#       <Name>ConcurrencyTests (CTest label "concurrency", the set run under
#       ThreadSanitizer, built by the target concurrency_tests); the other
#       *.cpp files become <Name>Tests.
#       With CLIENT_UNITY_TESTS (on by default) each program compiles its
#       sources in unity batches of up to CLIENT_UNITY_BATCH_SIZE files, which
#       share the parsing and the template code of gtest and the project's
#       headers; cmake/unity_groups.py keeps files that declare the same
#       namespace-scope name (an anonymous helper, a fixture) in different
#       batches, and re-reads a source whenever it changes.

add_library(client_warnings INTERFACE)
target_compile_options(client_warnings INTERFACE -Wall -Wextra)
# GCC 12's optimiser warns of an overlapping memcpy inside libstdc++ for
# `"text" + std::string(...)` (a known false positive of that release), in
# optimised builds only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(client_warnings INTERFACE -Wno-restrict)
endif()

add_library(client_sanitizers INTERFACE)
if(CLIENT_SANITIZE STREQUAL "address")
  target_compile_options(client_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC puts a red zone around every global, the undefined-behaviour
    # checker's own data of each check site among them: four times the data of
    # an object, and most of every test process's start.  Globals go
    # unguarded; the library's container and string checks take over the
    # out-of-bounds indexing a red zone would have caught.
    target_compile_options(client_sanitizers INTERFACE --param=asan-globals=0 -D_GLIBCXX_ASSERTIONS)
  endif()
  # Programs not position-independent: the sanitisers' per-check data would
  # otherwise need millions of load-time relocations, paid by every test
  # process at start.  Shared libraries (CLIENT_SHARED_LIBS) do pay them for
  # their own code: about a third more processor time at the start of a test.
  target_link_options(client_sanitizers INTERFACE -fsanitize=address,undefined -no-pie)
elseif(CLIENT_SANITIZE STREQUAL "fuzzer")
  target_compile_options(client_sanitizers INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(client_sanitizers INTERFACE -fsanitize=address,undefined)
elseif(CLIENT_SANITIZE STREQUAL "thread")
  target_compile_options(client_sanitizers INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(client_sanitizers INTERFACE -fsanitize=thread)
endif()

# Shared libraries (the dev preset): each library is linked once, and a test
# program carries only its own code.  Statically linked, every sanitised test
# program held an instrumented copy of each library below the one it tests:
# 13 of the 17 GB of a dev tree.  The release build and the client it
# packages stay static.
option(CLIENT_SHARED_LIBS "Build the project's libraries as shared libraries" OFF)
# The sanitisers' data of each check site points at its file name and type: a
# relative relocation each in a shared library, 24 bytes apiece in the plain
# table.  ld.bfd packs them (RELR, which glibc 2.36 applies): the libraries
# are a third smaller and their processes start as fast, with less memory.
# lld 14 leaves out the GLIBC_ABI_DT_RELR version glibc asks for, so the
# shared libraries alone are linked with ld.bfd (a few seconds each).
if(CLIENT_SHARED_LIBS)
  include(CheckLinkerFlag)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd)
  check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" CLIENT_HAVE_PACKED_RELOCS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()

option(CLIENT_UNITY_TESTS "Compile the test programs in unity batches" ON)
# The libraries' sources in batches too: each header is parsed and each
# template instantiated once a batch instead of once a source, about a third
# of the processor time of a sanitised build.  A change to one source
# recompiles its batch; -DCLIENT_UNITY_LIBS=OFF compiles each alone.
option(CLIENT_UNITY_LIBS "Compile the libraries in unity batches" ON)
set(CLIENT_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch of a library or test program")
if(CLIENT_UNITY_TESTS OR CLIENT_UNITY_LIBS)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()

# Puts the sources of a library or test program into unity batches of files
# that declare no namespace-scope name in common; a file alone in its batch
# compiles alone.  ENABLED is the option that asks for it.
function(_client_unity_batches program enabled)
  set(sources ${ARGN})
  if(NOT enabled OR CLIENT_UNITY_BATCH_SIZE LESS 2)
    return()
  endif()
  # A source given options of its own (set before its library is made)
  # compiles alone: in a batch its options would not reach it.
  set(batched)
  foreach(source IN LISTS sources)
    get_source_file_property(options "${source}" COMPILE_OPTIONS)
    if(NOT options)
      list(APPEND batched "${source}")
    endif()
  endforeach()
  set(sources ${batched})
  if(NOT sources)
    return()
  endif()
  list(SORT sources)
  execute_process(
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/cmake/unity_groups.py"
            "${CLIENT_UNITY_BATCH_SIZE}" "${program}_" ${sources}
    OUTPUT_VARIABLE groups
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "unity_groups.py failed for ${program} (status ${status})")
  endif()
  # A change to any source may change its names, so it re-runs the grouping.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/cmake/unity_groups.py" ${sources})
  string(REPLACE "\n" ";" groups "${groups}")
  # The batches are written here rather than by CMake's UNITY_BUILD, which
  # names each source by its absolute path: the compiler cache then keys every
  # batch by the folder of the checkout, and a clone elsewhere compiles every
  # batch again.  Relative to the batch file, one clone's batch is another's.
  set(unity_dir "${CMAKE_CURRENT_BINARY_DIR}/Unity/${program}")
  set(group_names)
  foreach(line IN LISTS groups)
    if(line MATCHES "^([^\t]+)\t(.+)$")
      set(group "${CMAKE_MATCH_1}")
      set(source "${CMAKE_MATCH_2}")
      if(NOT group IN_LIST group_names)
        list(APPEND group_names "${group}")
        set(content_${group} "")
      endif()
      file(RELATIVE_PATH relative "${unity_dir}" "${source}")
      string(APPEND content_${group} "#include \"${relative}\"\n")
      set_source_files_properties("${source}" TARGET_DIRECTORY ${program} PROPERTIES HEADER_FILE_ONLY ON)
    endif()
  endforeach()
  foreach(group IN LISTS group_names)
    # Written only when its text changes, so a re-run of CMake rebuilds nothing.
    file(CONFIGURE OUTPUT "${unity_dir}/${group}.cxx" CONTENT "${content_${group}}" @ONLY)
    target_sources(${program} PRIVATE "${unity_dir}/${group}.cxx")
  endforeach()
  # In a batch every source is an included file, where GCC takes a class
  # derived from an anonymous one (a test of an anonymous fixture) for one a
  # header would give every including file.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${program} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

function(client_library name)
  cmake_parse_arguments(ARG "" "DIR" "DIRS;DEPS;EXCLUDE_DIRS" ${ARGN})
  if(ARG_DIR)
    list(APPEND ARG_DIRS "${ARG_DIR}")
  endif()
  if(NOT ARG_DIRS)
    set(ARG_DIRS "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    if(NOT IS_ABSOLUTE "${dir}")
      set(dir "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
    endif()
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${dir_sources})
  endforeach()
  foreach(excluded IN LISTS ARG_EXCLUDE_DIRS)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
  endforeach()
  # Which library holds a header: the one of the longest folder holding it
  # (the fuzz targets link only the libraries whose headers they include).
  foreach(dir IN LISTS ARG_DIRS)
    if(NOT IS_ABSOLUTE "${dir}")
      set(dir "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
    endif()
    file(RELATIVE_PATH dir "${PROJECT_SOURCE_DIR}" "${dir}")
    set_property(GLOBAL APPEND PROPERTY CLIENT_LIBRARY_OF_FOLDER "${dir}=${name}")
  endforeach()
  if(sources)
    if(CLIENT_SHARED_LIBS)
      add_library(${name} SHARED ${sources})
      # Every symbol it uses must come from a library it links, one before it
      # in the order: a call upward fails here, not in some later program.
      target_link_options(${name} PRIVATE LINKER:-z,defs)
      if(CLIENT_HAVE_PACKED_RELOCS)
        target_link_options(${name} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
      endif()
    else()
      add_library(${name} STATIC ${sources})
    endif()
    _client_unity_batches(${name} "${CLIENT_UNITY_LIBS}" ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} client_sanitizers Threads::Threads)
    target_link_libraries(${name} PRIVATE client_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} client_sanitizers Threads::Threads)
  endif()
endfunction()

include(GoogleTest)

# The one object that knows the checkout's folder (tests/TestPaths.h).
add_library(client_test_paths STATIC "${PROJECT_SOURCE_DIR}/tests/TestPaths.cpp")
target_compile_definitions(client_test_paths PRIVATE
  CLIENT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  CLIENT_FIXTURE_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
target_link_libraries(client_test_paths PRIVATE client_warnings client_sanitizers)

# Every test program's user folder (XDG_DATA_HOME: preferences, logs), its own,
# made before main and removed at its exit (tests/TestUserFolder.cpp).
add_library(client_test_user_folder OBJECT "${PROJECT_SOURCE_DIR}/tests/TestUserFolder.cpp")
target_link_libraries(client_test_user_folder PRIVATE client_warnings client_sanitizers)

# Every test's temporary folders (TMPDIR) go in one folder of the tree that a
# CTest run opens before its first test and removes after its last, with what a
# killed or crashed test left behind (a fixture of tests/CMakeLists.txt).
set(CLIENT_TEST_SCRATCH "${PROJECT_BINARY_DIR}/test-scratch")

# Every concurrency test program and what it links: all the ThreadSanitizer
# build needs to build.  unit_tests is every other test program.
add_custom_target(concurrency_tests)
add_custom_target(unit_tests)

function(_client_test_program program label)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${program} ${ARG_SOURCES})
  _client_unity_batches(${program} "${CLIENT_UNITY_TESTS}" ${ARG_SOURCES})
  target_link_libraries(${program} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main
    client_warnings client_sanitizers)
  target_include_directories(${program} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${program} PRIVATE client_test_paths client_test_user_folder)
  gtest_discover_tests(${program}
    DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS "${label}" TIMEOUT 300
      FIXTURES_REQUIRED client_test_scratch ENVIRONMENT "TMPDIR=${CLIENT_TEST_SCRATCH}")
endfunction()

function(client_test_folder name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE_DIRS" ${ARGN})
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_DIR)
    set(dir "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}")
  endif()
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(excluded IN LISTS ARG_EXCLUDE_DIRS)
    list(FILTER all_sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
  endforeach()
  set(concurrency_sources ${all_sources})
  list(FILTER concurrency_sources INCLUDE REGEX "ConcurrencyTest\\.cpp$")
  set(unit_sources ${all_sources})
  list(FILTER unit_sources EXCLUDE REGEX "ConcurrencyTest\\.cpp$")
  if(concurrency_sources)
    _client_test_program(${name}ConcurrencyTests concurrency
      SOURCES ${concurrency_sources} DEPS ${ARG_DEPS})
    add_dependencies(concurrency_tests ${name}ConcurrencyTests)
  endif()
  if(unit_sources AND NOT CLIENT_CONCURRENCY_TESTS_ONLY)
    _client_test_program(${name}Tests unit SOURCES ${unit_sources} DEPS ${ARG_DEPS})
    add_dependencies(unit_tests ${name}Tests)
  endif()
endfunction()
