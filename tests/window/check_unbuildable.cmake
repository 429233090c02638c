# Builds the target TARGET of the build tree BUILD_DIR, which must fail, and
# checks that the compiler gave every message that SOURCE lists on its
# "// refused: " lines.
file(STRINGS "${SOURCE}" refusals REGEX "^// refused: ")
list(TRANSFORM refusals REPLACE "^// refused: " "")
if(NOT refusals)
    message(FATAL_ERROR "${SOURCE} lists no refusal")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} was built; the compiler refused nothing")
endif()
foreach(refusal IN LISTS refusals)
    string(FIND "${output}" "${refusal}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The compiler did not refuse with \"${refusal}\":\n${output}")
    endif()
    message(STATUS "refused: ${refusal}")
endforeach()
