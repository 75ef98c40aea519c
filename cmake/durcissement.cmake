# durcissement.cmake: the hardening of Release builds, the flags that Debian's default build
# flags give a package: checked string and memory functions, a stack protector, a
# position-independent executable, read-only relocations, and no path of the source folder in
# the objects. Every Release tree gets them (the packages, bench/run's own tree), so that the
# binary measured is the one shipped. Not "-z now": resolving every symbol at start costs about
# 9,000 instructions at each run, and Debian's defaults do not ask it. -U first: a toolchain that
# defines its own level (Ubuntu's is 3) would otherwise warn that the macro is redefined.
add_compile_options(
  "$<$<CONFIG:Release>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong>")
add_link_options("$<$<CONFIG:Release>:-Wl,-z,relro>")
# PIE: -fPIE for the code of the programs and of the static libraries linked into them (CMake's
# own switch would build those libraries with -fPIC, which is slower code for a program), -pie
# at the programs' link; a shared library keeps CMake's -fPIC.
set(durcissement_pie "$<AND:$<CONFIG:Release>,$<IN_LIST:$<TARGET_PROPERTY:TYPE>,EXECUTABLE;STATIC_LIBRARY>>")
add_compile_options("$<${durcissement_pie}:-fPIE>")
add_link_options("$<$<AND:$<CONFIG:Release>,$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>>:-pie>")
# As Debian's flags do too, the source folder written "." wherever a path reaches the objects
# (__FILE__, debugging information), so that the programs do not depend on where the tree is.
add_compile_options("$<$<CONFIG:Release>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.>")
