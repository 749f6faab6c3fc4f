# Finds the JDK with FindJava and FindJNI. FindJNI only looks in JAVA_HOME and a list of fixed folders
# (Debian's default-java comes from another package), so without JAVA_HOME it is pointed at the JDK
# that holds the javac found on the PATH.
find_package(Java COMPONENTS Development Runtime)
if(Java_FOUND AND NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  get_filename_component(lumareef_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
  get_filename_component(lumareef_jdk_bin "${lumareef_javac}" DIRECTORY)
  get_filename_component(JAVA_HOME "${lumareef_jdk_bin}" DIRECTORY)
endif()
find_package(JNI COMPONENTS JVM)
if(Java_FOUND AND JNI_FOUND)
  set(LUMAREEF_JDK_FOUND ON)
else()
  set(LUMAREEF_JDK_FOUND OFF)
endif()
