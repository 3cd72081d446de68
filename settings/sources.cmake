target_sources(z51core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OptionTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueLimits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueNotes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemReason.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cp1251.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsDiff.cpp
)
