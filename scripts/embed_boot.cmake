# Turns the boot scripts into C++ data: one raw string literal per file, in the
# order the OUTPUT_ORDER list gives. Run by the build; never edit the output.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -DFILES="a.k;b.k" -P embed_boot.cmake
set(content "// Generated from boot/*.k by scripts/embed_boot.cmake. Do not edit.\n")
foreach(name ${FILES})
    file(READ "${SOURCE_DIR}/${name}" text)
    string(MAKE_C_IDENTIFIER "${name}" identifier)
    # Raw literals are cut into pieces below the compiler's comfortable size.
    string(LENGTH "${text}" length)
    set(pieces "")
    set(offset 0)
    while(offset LESS length)
        string(SUBSTRING "${text}" ${offset} 16000 piece)
        string(APPEND pieces "R\"KELPOBOOT(${piece})KELPOBOOT\"\n")
        math(EXPR offset "${offset} + 16000")
    endwhile()
    if(pieces STREQUAL "")
        set(pieces "\"\"")
    endif()
    string(APPEND content "static const char boot_${identifier}[] =\n${pieces};\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "${content}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
