# The data the editor finds beside itself in a build folder (build/share/marquill) and under
# PREFIX/share/marquill once installed, and what `cmake --install` puts under PREFIX.
set(MARQUILL_DATA_DIR ${CMAKE_BINARY_DIR}/share/marquill)

# Files that carry the version or the home page get them here: @PROJECT_VERSION@ and
# @MARQUILL_HOME_PAGE@ are replaced (any @NAME@ of a CMake variable would be).
configure_file(${CMAKE_SOURCE_DIR}/resources/help/marquill.html ${MARQUILL_DATA_DIR}/help/marquill.html @ONLY)
file(GLOB marquill_templates CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/template/*)
foreach(template IN LISTS marquill_templates)
  get_filename_component(name ${template} NAME)
  configure_file(${template} ${MARQUILL_DATA_DIR}/template/${name} COPYONLY)
endforeach()
set(marquill_desktop_id org.example.marquill)
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/${marquill_desktop_id}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/share/metainfo/${marquill_desktop_id}.metainfo.xml @ONLY)
foreach(page marquill pagesnip marquill-relay)
  configure_file(${CMAKE_SOURCE_DIR}/resources/man/${page}.1.in ${CMAKE_BINARY_DIR}/share/man/man1/${page}.1 @ONLY)
endforeach()

install(TARGETS marquill pagesnip RUNTIME DESTINATION bin)
install(DIRECTORY ${MARQUILL_DATA_DIR}/ DESTINATION share/marquill)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/${marquill_desktop_id}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/marquill.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/marquill-48.png DESTINATION share/icons/hicolor/48x48/apps
        RENAME marquill.png)
install(FILES ${CMAKE_BINARY_DIR}/share/metainfo/${marquill_desktop_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/share/man/man1/marquill.1 ${CMAKE_BINARY_DIR}/share/man/man1/pagesnip.1
              ${CMAKE_BINARY_DIR}/share/man/man1/marquill-relay.1 DESTINATION share/man/man1)
