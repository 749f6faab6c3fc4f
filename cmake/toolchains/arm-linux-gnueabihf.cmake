# 32-bit ARM Linux, hard-float: Debian's g++-arm-linux-gnueabihf, tests under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(LUMAREEF_CROSS_TRIPLE arm-linux-gnueabihf)
set(LUMAREEF_CROSS_QEMU qemu-arm)
# GCC notes that the 32-bit ARM ABI of some argument types changed in GCC 7.1: all of it is built with one compiler.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
