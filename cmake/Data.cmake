# What the game needs besides code: pictures and fonts beside the program, and the levels inside it.

# Both as seen from the program's own folder. The first is tried first, also by an installed program, so it has
# a name that nothing else in a bin folder would.
set(BUILT_DATA_FOLDER kessvale-build-data)
file(RELATIVE_PATH INSTALLED_DATA_FOLDER ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/kessvale)

find_path(KESSVALE_FONT_FOLDER Roboto-Regular.ttf
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/roboto/unhinted/RobotoTTF truetype/roboto google-roboto TTF
    DOC "The folder with Roboto-Regular.ttf and Roboto-Bold.ttf"
    NO_DEFAULT_PATH)
if(NOT KESSVALE_FONT_FOLDER)
    message(FATAL_ERROR "Roboto was not found. Install fonts-roboto-unhinted, or set KESSVALE_FONT_FOLDER.")
endif()

set(data_folder ${PROJECT_BINARY_DIR}/${BUILT_DATA_FOLDER})
set(data_files)

macro(copy_data subfolder)
    foreach(source ${ARGN})
        get_filename_component(name ${source} NAME)
        add_custom_command(OUTPUT ${data_folder}/${subfolder}/${name}
            COMMAND ${CMAKE_COMMAND} -E copy ${source} ${data_folder}/${subfolder}/${name}
            DEPENDS ${source}
            COMMENT "Copying ${name}"
            VERBATIM)
        list(APPEND data_files ${data_folder}/${subfolder}/${name})
    endforeach()
endmacro()

file(GLOB pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.png)
copy_data(assets ${pictures})
copy_data(fonts ${KESSVALE_FONT_FOLDER}/Roboto-Regular.ttf ${KESSVALE_FONT_FOLDER}/Roboto-Bold.ttf
    ${PROJECT_SOURCE_DIR}/assets/Roboto-LICENSE.txt)
add_custom_target(kessvale_data DEPENDS ${data_files})

file(GLOB level_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/levels/catalogue/*.level)
set(LEVEL_FILES_SOURCE ${PROJECT_BINARY_DIR}/generated/LevelFiles.cpp)
add_custom_command(OUTPUT ${LEVEL_FILES_SOURCE}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${PROJECT_SOURCE_DIR}/levels/catalogue -DOUTPUT=${LEVEL_FILES_SOURCE}
            -P ${CMAKE_CURRENT_LIST_DIR}/EmbedLevels.cmake
    DEPENDS ${level_files} ${CMAKE_CURRENT_LIST_DIR}/EmbedLevels.cmake
    COMMENT "Embedding the level files"
    VERBATIM)
