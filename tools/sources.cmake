# The device tools' UI-free parts.
target_sources(z51core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FirmwareImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KmlExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogExports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackPoints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsBackups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrackerBackup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsWrite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogEntries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackedTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirmwareTransfer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirmwareUpdate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JournalRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Provisioning.cpp
)

