# The core's test program: Qt-free, so it builds for Linux and, cross-built,
# for Windows. Included by tests/CMakeLists.txt and by the core-only build.
add_executable(z51_core_tests
  ${CMAKE_CURRENT_LIST_DIR}/support/core_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings/option_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings/value_list_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings/user_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings/settings_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings/settings_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings/text_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings/settings_diff_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device/messages_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device/framing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device/dump_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device/await_reply_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device/device_timeouts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device/port_failure_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules/catalogue_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules/rule_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules/code_list_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tools/log_lines_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tools/kml_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tools/track_export_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tools/log_entries_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tools/packed_texts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tools/log_text_test.cpp
)
target_include_directories(z51_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(z51_core_tests PRIVATE z51core GTest::gtest)
z51_strict(z51_core_tests)
