# A run-time error reaches its message box as a C++ exception (see
# window/runtime_error.h). Qt for WebAssembly compiles exceptions out and
# links every program with their catching turned off: both are turned on for
# the directory that includes this, after find_package(Qt6). Kirvalo's build
# and the benchmark's one-label floor (bench/web/) include it, so that both
# are built alike.
add_compile_options(-fexceptions)
get_target_property(wasm_link_options Qt6::Platform INTERFACE_LINK_OPTIONS)
list(TRANSFORM wasm_link_options
    REPLACE "DISABLE_EXCEPTION_CATCHING=1" "DISABLE_EXCEPTION_CATCHING=0")
set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${wasm_link_options}")
