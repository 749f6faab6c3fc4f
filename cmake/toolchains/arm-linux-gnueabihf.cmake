# 32-bit ARM Linux, hard-float: Debian's g++-arm-linux-gnueabihf, tests under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(LUMAREEF_CROSS_TRIPLE arm-linux-gnueabihf)
set(LUMAREEF_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
