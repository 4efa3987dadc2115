# A script: writes the level files of FOLDER into the C++ source OUTPUT, which defines levelFiles().

file(GLOB names RELATIVE ${FOLDER} ${FOLDER}/*.level)
set(entries "")
foreach(name ${names})
    if(NOT name MATCHES "^0*([1-9][0-9]*)\\.level$")
        message(FATAL_ERROR "${FOLDER}/${name} is not named after a level's number")
    endif()
    set(number ${CMAKE_MATCH_1})
    # As escapes, so that nothing in a file can end the string.
    file(READ ${FOLDER}/${name} bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    string(APPEND entries "        {${number}, \"${name}\", \"${bytes}\"sv},\n")
endforeach()

file(WRITE ${OUTPUT} "// Generated from levels/catalogue/. Edit the files there.
#include \"levels/Catalogue.h\"

std::span<const LevelFile> levelFiles() {
    using namespace std::string_view_literals;
    static constexpr LevelFile Files[] = {
${entries}    };
    return Files;
}
")
