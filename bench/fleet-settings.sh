# Sourced by the benchmarks that write settings to many trackers:
# write_fleet_settings FILE writes a settings file (code page 1251) that
# changes most variables, several kilobytes of settings text.
write_fleet_settings() {
  {
    for i in $(seq 0 49); do printf 'Event%d=%d\r\nAction%d=%d\r\nEAMode%d=1\r\n' "$i" $((512 + i)) "$i" $((516 + i % 4)) "$i"; done
    for i in $(seq 0 15); do
      printf 'TimerPeriod%d=%d\r\nSMS%d_text=Сообщение %d с текстом\r\nSMS%d_number=+7900123%04d\r\n' "$i" $((60000 + i)) "$i" "$i" "$i" "$i"
      printf 'Command%d=OUT%d=1 TIME=%d\r\n' "$i" $((i % 4)) "$i"
    done
    printf 'AccesPointName=internet.example.invalid\r\nServerIP=192.0.2.10\r\nServerPort=9000\r\n'
  } | iconv -f UTF-8 -t CP1251 > "$1"
}
