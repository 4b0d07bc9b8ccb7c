# cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=name -DNAMESPACE=ns -P EmbedText.cmake
# Writes a C++ source defining `std::string_view ns::name()` that returns the
# bytes of INPUT, so data files ship inside the program.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_len)
math(EXPR byte_count "${hex_len} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"#include <string_view>\n\nnamespace ${NAMESPACE} {\n\nnamespace {\nconstexpr char kBytes[] = {\n${bytes}0x00};\n}\n\n"
"std::string_view ${SYMBOL}() { return {kBytes, ${byte_count}}; }\n\n}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
