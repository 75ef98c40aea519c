# durcissement.cmake: the hardening of Release builds, the flags that Debian's default build
# flags give a package: checked string and memory functions, a stack protector, a
# position-independent executable and read-only relocations. Every Release tree gets them (the
# packages, bench/run's own tree), so that the binary measured is the one shipped. Not
# "-z now": resolving every symbol at start costs about 9,000 instructions at each run, and
# Debian's defaults do not ask it. -U first: a toolchain that defines its own level (Ubuntu's
# is 3) would otherwise warn that the macro is redefined.
add_compile_options(
  "$<$<CONFIG:Release>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong;-fPIE>")
add_link_options("$<$<CONFIG:Release>:-pie;-Wl,-z,relro>")
