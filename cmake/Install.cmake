install(TARGETS kessvale)
install(DIRECTORY ${PROJECT_BINARY_DIR}/${BUILT_DATA_FOLDER}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kessvale)
install(FILES assets/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME kessvale.png)

# The desktop entry names the program by its full path, since the prefix need not be on PATH. That is
# known only now: `cmake --install --prefix` overrides the one that was configured.
set(desktop_entry ${PROJECT_BINARY_DIR}/kessvale.desktop)
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}/\" ABSOLUTE)
    get_filename_component(program \"${CMAKE_INSTALL_BINDIR}/kessvale\" ABSOLUTE BASE_DIR \"\${prefix}\")
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/kessvale.desktop.in\" \"${desktop_entry}\" @ONLY)")
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
