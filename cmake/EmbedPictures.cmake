# Writes OUTPUT, a C++ source holding every res/pictures/<id>.bmp as bytes.
# Run as: cmake -DPICTURE_DIR=... -DOUTPUT=... -P EmbedPictures.cmake
file(GLOB pictures "${PICTURE_DIR}/*.bmp")
list(SORT pictures COMPARE NATURAL)
set(arrays "")
set(entries "")
foreach(picture IN LISTS pictures)
    get_filename_component(id "${picture}" NAME_WE)
    if(NOT id MATCHES "^[0-9]+$")
        message(FATAL_ERROR "picture file name is not a resource id: ${picture}")
    endif()
    file(READ "${picture}" hex HEX)
    string(LENGTH "${hex}" length)
    math(EXPR size "${length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND arrays "static const std::uint8_t picture${id}[] = {${bytes}};\n")
    string(APPEND entries "    {${id}, picture${id}, ${size}},\n")
endforeach()
list(LENGTH pictures count)
if(count EQUAL 0)
    set(entries "    {0, nullptr, 0},\n")
endif()
file(WRITE "${OUTPUT}.tmp"
"// Generated from res/pictures by cmake/EmbedPictures.cmake. Do not edit.
#include \"res/PictureTable.h\"

${arrays}
extern const EmbeddedPicture kEmbeddedPictures[] = {
${entries}};
extern const std::size_t kEmbeddedPictureCount = ${count};
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
