# The device tools' UI-free parts.
target_sources(z51core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FirmwareImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KmlExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackPoints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsBackups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackerBackup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirmwareTransfer.cpp
)

if(Z51_FUZZ OR Z51_CORE_ONLY)
  return()
endif()

# The carried firmware image: made at build time from this repository and
# embedded as the Qt resource ":/BLOW".
add_executable(z51_make_blow ${CMAKE_CURRENT_LIST_DIR}/make_blow.cpp)
target_link_libraries(z51_make_blow PRIVATE z51core)
z51_strict(z51_make_blow)
set(Z51_BLOW_FILE ${CMAKE_BINARY_DIR}/BLOW)
add_custom_command(OUTPUT ${Z51_BLOW_FILE}
  COMMAND z51_make_blow ${Z51_BLOW_FILE}
  DEPENDS z51_make_blow
  COMMENT "Making the carried firmware image")
# The tools' Qt side: the carried image resource and the locale's time format.
find_package(Qt6 REQUIRED COMPONENTS Core)
add_library(z51toolsqt STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CarriedImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocaleTimeFormatter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtPath.cpp
)
qt_add_resources(z51toolsqt blow_resource PREFIX "/" BASE ${CMAKE_BINARY_DIR} FILES ${Z51_BLOW_FILE})
target_link_libraries(z51toolsqt PUBLIC z51core Qt6::Core)
z51_strict(z51toolsqt)
