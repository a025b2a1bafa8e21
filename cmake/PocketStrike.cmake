# Helpers shared by every module's CMakeLists.txt.

set(PS_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets CACHE PATH "Folder holding scenes, resources and maps")

# Adds every sub-folder (two levels deep) of ROOT that carries a CMakeLists.txt, in sorted order.
# A folder may declare its own order by listing sub-folders in a file named ORDER.
function(ps_add_tree ROOT)
  set(base ${PROJECT_SOURCE_DIR}/${ROOT})
  if(NOT EXISTS ${base})
    return()
  endif()
  if(EXISTS ${base}/CMakeLists.txt)
    add_subdirectory(${base} ${CMAKE_BINARY_DIR}/${ROOT})
    return()
  endif()
  if(EXISTS ${base}/ORDER)
    file(STRINGS ${base}/ORDER subs)
  else()
    file(GLOB children RELATIVE ${base} ${base}/*)
    list(SORT children)
    set(subs "")
    foreach(c ${children})
      if(IS_DIRECTORY ${base}/${c})
        list(APPEND subs ${c})
      endif()
    endforeach()
  endif()
  foreach(c ${subs})
    if(EXISTS ${base}/${c}/CMakeLists.txt)
      add_subdirectory(${base}/${c} ${CMAKE_BINARY_DIR}/${ROOT}/${c})
    elseif(IS_DIRECTORY ${base}/${c})
      ps_add_tree(${ROOT}/${c})
    endif()
  endforeach()
endfunction()

# ps_module(NAME [DEPS targets...])
# A static library of every .cpp in the current folder. Includes are rooted at the project
# folder: #include "engine/core/Log.h".
function(ps_module NAME)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS;SOURCES" ${ARGN})
  if(M_SOURCES)
    set(srcs ${M_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${NAME} STATIC ${srcs})
  target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${NAME} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  target_compile_definitions(${NAME} PUBLIC PS_ASSETS_DIR="${PS_ASSETS_DIR}")
endfunction()

# ps_test(NAME [DEPS targets...]): a GoogleTest executable of every .cpp in the current folder,
# registered with ctest. Tests run with no window, GPU or sound device.
function(ps_test NAME)
  cmake_parse_arguments(T "" "TIMEOUT" "DEPS;SOURCES" ${ARGN})
  if(T_SOURCES)
    set(srcs ${T_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${NAME} ${srcs})
  target_link_libraries(${NAME} PRIVATE ${T_DEPS} GTest::gtest_main GTest::gmock)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  gtest_discover_tests(${NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;PS_ASSETS=${PS_ASSETS_DIR};ASAN_OPTIONS=detect_leaks=1")
endfunction()

# ps_bench(NAME [DEPS targets...]): a Google Benchmark executable of every .cpp in the folder.
function(ps_bench NAME)
  cmake_parse_arguments(B "" "" "DEPS;SOURCES" ${ARGN})
  if(B_SOURCES)
    set(srcs ${B_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${NAME} ${srcs})
  target_link_libraries(${NAME} PRIVATE ${B_DEPS} benchmark::benchmark)
endfunction()
