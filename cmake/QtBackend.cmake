# The Qt backend (QScintilla edit control, real windows and dialogs) and the editor program.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
find_library(QSCINTILLA_LIBRARY NAMES qscintilla2_qt6 REQUIRED)
find_path(QSCINTILLA_INCLUDE_DIR Qsci/qsciscintilla.h PATH_SUFFIXES x86_64-linux-gnu/qt6 qt6 REQUIRED)

set(CMAKE_AUTOMOC ON)
file(GLOB qt_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/qt/*.cpp ${CMAKE_SOURCE_DIR}/platform/qt/*.h)
add_library(marquill_qt STATIC ${qt_sources})
target_include_directories(marquill_qt PUBLIC ${QSCINTILLA_INCLUDE_DIR})
target_link_libraries(marquill_qt PUBLIC marquill_core Qt6::Widgets Qt6::PrintSupport ${QSCINTILLA_LIBRARY})

add_executable(marquill ${CMAKE_SOURCE_DIR}/main.cpp)
target_link_libraries(marquill PRIVATE marquill_qt)
set_target_properties(marquill PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MARQUILL_PROGRAM_DIR})
set(CMAKE_AUTOMOC OFF)
