# The core library: base, platform interfaces, documents, markup, resources, dialogs, settings, shell,
# plus the headless backend. It links no Qt; a Qt include here fails the build.
set(MARQUILL_CORE_DIRS base platform document markup resources dialogs settings shell)
set(core_sources)
foreach(dir IN LISTS MARQUILL_CORE_DIRS)
  file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND core_sources ${dir_sources})
endforeach()

foreach(src IN LISTS core_sources)
  file(STRINGS ${src} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|Qsci)")
  if(qt_includes)
    message(FATAL_ERROR "${src} includes Qt, but the core must not: ${qt_includes}")
  endif()
endforeach()

include(${CMAKE_SOURCE_DIR}/cmake/LayerCheck.cmake)
marquill_check_layers(${CMAKE_SOURCE_DIR})

configure_file(${CMAKE_SOURCE_DIR}/cmake/build_settings.h.in ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)

# libgumbo builds the page's element tree (markup/element_tree.cpp); HTML Tidy checks and cleans
# the page (document/page_check.cpp).
find_package(PkgConfig REQUIRED)
pkg_check_modules(GUMBO REQUIRED IMPORTED_TARGET gumbo)
pkg_check_modules(TIDY REQUIRED IMPORTED_TARGET tidy)

add_library(marquill_core STATIC ${core_sources})
target_include_directories(marquill_core PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(marquill_core PUBLIC PkgConfig::GUMBO PkgConfig::TIDY)

file(GLOB headless_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/headless/*.cpp)
add_library(marquill_headless STATIC ${headless_sources})
target_link_libraries(marquill_headless PUBLIC marquill_core)
