# Cross-compiling with Debian's cross compiler for LUMAREEF_CROSS_TRIPLE against the target's multiarch
# packages (libfoo-dev:ARCH, installed by scripts/deps.sh), run under QEMU user-mode emulation.
# Included by the per-target toolchain files beside this one, which set the triple and the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${LUMAREEF_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${LUMAREEF_CROSS_TRIPLE}-g++)
# Libraries and CMake package files come from /usr/lib/<triple>; the headers are shared under /usr/include.
set(CMAKE_LIBRARY_ARCHITECTURE ${LUMAREEF_CROSS_TRIPLE})
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${LUMAREEF_CROSS_TRIPLE}/pkgconfig:/usr/share/pkgconfig)

# Test discovery and CTest run the target's programs through the emulator. The target's loader, C library
# and the rest come from the multiarch packages under / (the cross toolchain's own copies in
# /usr/<triple> are for linking only: a loader of one build with a C library of another hangs threads).
find_program(LUMAREEF_QEMU ${LUMAREEF_CROSS_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LUMAREEF_QEMU} -L /)
