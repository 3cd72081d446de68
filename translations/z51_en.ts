<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>PageTable</name>
    <message>
        <source>Обновление</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Диагностика</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Связь</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Входы и выходы</source>
        <translation>Inputs and outputs</translation>
    </message>
    <message>
        <source>Исходящие SMS</source>
        <translation>Outgoing SMS</translation>
    </message>
    <message>
        <source>Запросы USSD</source>
        <translation>USSD requests</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Телефоны</source>
        <translation>Phones</translation>
    </message>
    <message>
        <source>Таймеры</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>Названия режимов</source>
        <translation>Mode names</translation>
    </message>
    <message>
        <source>Качество трека</source>
        <translation>Track quality</translation>
    </message>
    <message>
        <source>События</source>
        <translation>Events</translation>
    </message>
</context>
<context>
    <name>device</name>
    <message>
        <source>(не задан)</source>
        <translation>(not set)</translation>
    </message>
    <message>
        <source> Порт открыт: </source>
        <translation> The port is open in: </translation>
    </message>
    <message>
        <source> ModemManager проверяет новый порт несколько секунд после подключения: подождите и повторите или остановите его (sudo systemctl stop ModemManager).</source>
        <translation> ModemManager probes a new port for a few seconds after it is plugged in: wait and try again, or stop it (sudo systemctl stop ModemManager).</translation>
    </message>
    <message>
        <source>Порт не задан: найдите трекер поиском порта или укажите порт.</source>
        <translation>No port set: find the tracker with the port search or name the port.</translation>
    </message>
    <message>
        <source>Порт %1 не существует.</source>
        <translation>The port %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 не является последовательным портом.</source>
        <translation>%1 is not a serial port.</translation>
    </message>
    <message>
        <source>Порт %1 занят другой программой</source>
        <translation>The port %1 is held by another program</translation>
    </message>
    <message>
        <source>Нет прав на чтение и запись порта %1. Добавьте пользователя в группу dialout (sudo usermod -aG dialout $USER) и войдите в систему заново.</source>
        <translation>No permission to read and write the port %1. Add the user to the dialout group (sudo usermod -aG dialout $USER) and log in again.</translation>
    </message>
    <message>
        <source>Порт %1 не принимает параметры линии</source>
        <translation>The port %1 does not take the line settings</translation>
    </message>
    <message>
        <source>Связь с портом %1 потеряна во время обмена: трекер отключён?</source>
        <translation>The link with the port %1 was lost during the exchange: is the tracker unplugged?</translation>
    </message>
    <message>
        <source>Порт %1 не открывается</source>
        <translation>The port %1 does not open</translation>
    </message>
    <message>
        <source>Нет ответа от трекера на порту %1.</source>
        <translation>No answer from the tracker on the port %1.</translation>
    </message>
    <message>
        <source>Ответ на порту %1 не распознан (не тот тип или повреждён).</source>
        <translation>The answer on the port %1 was not recognised (another type, or damaged).</translation>
    </message>
    <message>
        <source>Связь с трекером потеряна: порт %1 исчез</source>
        <translation>Connection to the tracker lost: port %1 disappeared</translation>
    </message>
    <message>
        <source>Устройство не подключено или занято</source>
        <translation>Device not connected or busy</translation>
    </message>
    <message>
        <source>Устройство найдено</source>
        <translation>Device found</translation>
    </message>
    <message>
        <source>Порт:	%1
Тип:	%2
Версия:	%3
Номер:	%4
</source>
        <translation>Port:	%1
Type:	%2
Version:	%3
Number:	%4
</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Устройство не найдено</source>
        <translation>Device not found</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>строка %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>%1: длиннее %2 символов</source>
        <translation>%1: longer than %2 characters</translation>
    </message>
    <message>
        <source>%1: символ, которого нет в кодовой странице 1251</source>
        <translation>%1: a character that code page 1251 lacks</translation>
    </message>
    <message>
        <source>не является файлом настроек: ни одна строка не задаёт переменную</source>
        <translation>is no settings file: no line sets a variable</translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1: байты, которых нет в UTF-8</source>
        <translation>%1: bytes that are not UTF-8</translation>
    </message>
    <message>
        <source>файл прочитан как UTF-8</source>
        <translation>the file was read as UTF-8</translation>
    </message>
    <message>
        <source>файл прочитан в кодовой странице 1251 (Windows)</source>
        <translation>the file was read in code page 1251 (Windows)</translation>
    </message>
</context>
<context>
    <name>firmware_texts</name>
    <message>
        <source>Подготовка к обновлению, ждите ...</source>
        <translation>Preparing the update, wait ...</translation>
    </message>
    <message>
        <source>Загрузка новой версии программы ...</source>
        <translation>Loading the new firmware ...</translation>
    </message>
    <message>
        <source>Ошибка при передачи данных</source>
        <translation>Error sending the data</translation>
    </message>
    <message>
        <source>Нет подтвеждения CRC</source>
        <translation>No CRC confirmation</translation>
    </message>
    <message>
        <source>Обновление отменено.</source>
        <translation>Update cancelled.</translation>
    </message>
    <message>
        <source>Загрузка закончена.</source>
        <translation>Loading finished.</translation>
    </message>
    <message>
        <source>Настройки трекера сохранены в файл: </source>
        <translation>The tracker&apos;s settings are saved to the file: </translation>
    </message>
    <message>
        <source>Не удалось сохранить резервную копию настроек трекера.</source>
        <translation>The tracker&apos;s settings could not be backed up.</translation>
    </message>
    <message>
        <source>Перезагрузка, ожидание трекера ...</source>
        <translation>Restarting, waiting for the tracker ...</translation>
    </message>
    <message>
        <source>Трекер перезагружен, версия прошивки: </source>
        <translation>The tracker restarted, firmware version: </translation>
    </message>
    <message>
        <source>Ожидание трекера прервано.</source>
        <translation>Waiting for the tracker stopped.</translation>
    </message>
    <message>
        <source>Трекер не ответил в течение 30 с после перезагрузки. Дождитесь звукового сигнала и проверьте версию кнопкой &quot;Версия ПО&quot;.</source>
        <translation>The tracker did not answer within 30 s of the restart. Wait for its beep and check the version with &quot;Firmware version&quot;.</translation>
    </message>
    <message>
        <source>Команда завершения не отправлена: в трекере осталась прежняя прошивка. Обновление можно начать заново.</source>
        <translation>The finishing command was not sent: the tracker keeps its old firmware. The update can be started again.</translation>
    </message>
    <message>
        <source>Трекер не подтвердил контрольную сумму: новая прошивка могла не принята. Проверьте версию после перезагрузки или начните обновление заново.</source>
        <translation>The tracker did not confirm the checksum: the new firmware may not have been taken. Check the version after the restart or start the update again.</translation>
    </message>
</context>
<context>
    <name>journal</name>
    <message>
        <source>Журнал настройки недоступен: нет драйвера SQLite для Qt (пакет libqt6sql6-sqlite)</source>
        <translation>The provisioning journal is not available: no SQLite driver for Qt (package libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>Журнал настройки %1 недоступен: %2</source>
        <translation>The provisioning journal %1 is not available: %2</translation>
    </message>
    <message>
        <source>нет драйвера PostgreSQL для Qt (пакет libqt6sql6-psql)</source>
        <translation>no PostgreSQL driver for Qt (package libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>сервер журнала %1 недоступен: %2</source>
        <translation>the journal server %1 is not available: %2</translation>
    </message>
    <message>
        <source>Запись не добавлена в журнал %1: %2</source>
        <translation>The record was not added to the journal %1: %2</translation>
    </message>
    <message>
        <source>Запись сохранена в журнале на этом компьютере и будет отправлена позже:</source>
        <translation>The record is kept in the journal on this computer and will be sent later:</translation>
    </message>
    <message>
        <source>сервер журнала не задан</source>
        <translation>no journal server set</translation>
    </message>
    <message>
        <source>сервер журнала %1 не принял запись: %2</source>
        <translation>the journal server %1 did not accept the record: %2</translation>
    </message>
    <message>
        <source>журнал создан более новой версией программы (версия схемы %1)</source>
        <translation>the journal was made by a newer version of the program (schema version %1)</translation>
    </message>
    <message>
        <source>Журнал настройки недоступен: программа собрана без Qt SQL</source>
        <translation>The provisioning journal is not available: the program was built without Qt SQL</translation>
    </message>
    <message>
        <source>адрес журнала должен иметь вид postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА:</source>
        <translation>the journal address must look like postgresql://USER@SERVER/DATABASE:</translation>
    </message>
    <message>
        <source>%1; записи журнала остаются на этом компьютере</source>
        <translation>%1; the journal's records stay on this computer</translation>
    </message>
    <message>
        <source>в адресе журнала нет пользователя или базы (нужен вид postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА):</source>
        <translation>the journal address has no user or database (the form is postgresql://USER@SERVER/DATABASE):</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>(не задано)</source>
        <translation>(not set)</translation>
    </message>
    <message>
        <source>у SMS%1 не задан номер</source>
        <translation>SMS%1 has no number</translation>
    </message>
    <message>
        <source>у SMS%1 пустой текст</source>
        <translation>SMS%1 has an empty text</translation>
    </message>
    <message>
        <source>не задан номер %1 для звонка</source>
        <translation>number %1 to call is not set</translation>
    </message>
    <message>
        <source>у таймера %1 период 0</source>
        <translation>timer %1 has period 0</translation>
    </message>
    <message>
        <source>пустой USSD запрос %1</source>
        <translation>USSD request %1 is empty</translation>
    </message>
    <message>
        <source>пустой текст команды Command%1</source>
        <translation>the text of command Command%1 is empty</translation>
    </message>
    <message>
        <source>не активно ни в одном режиме</source>
        <translation>not active in any mode</translation>
    </message>
    <message>
        <source>то же событие и действие, что в правиле %1</source>
        <translation>the same event and action as rule %1</translation>
    </message>
    <message>
        <source>Правило %1: %2, %3: %4</source>
        <translation>Rule %1: %2, %3: %4</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>шина CAN включена</source>
        <translation>CAN bus on</translation>
    </message>
    <message>
        <source>протокол сообщений на сервер</source>
        <translation>protocol of messages to the server</translation>
    </message>
    <message>
        <source>состав сообщения</source>
        <translation>message contents</translation>
    </message>
    <message>
        <source>режим порта RS485</source>
        <translation>RS485 port mode</translation>
    </message>
    <message>
        <source>режим порта CAN</source>
        <translation>CAN port mode</translation>
    </message>
    <message>
        <source>режимы счетчиков</source>
        <translation>counter modes</translation>
    </message>
    <message>
        <source>фильтр входов DI0, DI1, x0.1 мс</source>
        <translation>filter of inputs DI0, DI1, x0.1 ms</translation>
    </message>
    <message>
        <source>фильтр входов DI2 ... DI5, мс</source>
        <translation>filter of inputs DI2 ... DI5, ms</translation>
    </message>
    <message>
        <source>период подсчета импульсов, мс</source>
        <translation>pulse counting period, ms</translation>
    </message>
    <message>
        <source>импульсов за период для CountStart</source>
        <translation>pulses per period for CountStart</translation>
    </message>
    <message>
        <source>импульсов за период для CountStop</source>
        <translation>pulses per period for CountStop</translation>
    </message>
    <message>
        <source>режим качества трека</source>
        <translation>track quality mode</translation>
    </message>
    <message>
        <source>порог минимальной скорости, км/ч</source>
        <translation>minimum speed threshold, km/h</translation>
    </message>
    <message>
        <source>разрешенные выходы</source>
        <translation>enabled outputs</translation>
    </message>
    <message>
        <source>аналоговый вход %n: верхний порог, мВ</source>
        <translation>analog input %n: upper threshold, mV</translation>
    </message>
    <message>
        <source>аналоговый вход %n: нижний порог, мВ</source>
        <translation>analog input %n: lower threshold, mV</translation>
    </message>
    <message>
        <source>аналоговый вход %n: фильтр, с</source>
        <translation>analog input %n: filter, s</translation>
    </message>
    <message>
        <source>правило %n: событие</source>
        <translation>rule %n: event</translation>
    </message>
    <message>
        <source>правило %n: действие</source>
        <translation>rule %n: action</translation>
    </message>
    <message>
        <source>правило %n: режимы</source>
        <translation>rule %n: modes</translation>
    </message>
    <message>
        <source>таймер %n: период, мс</source>
        <translation>timer %n: period, ms</translation>
    </message>
    <message>
        <source>таймер %n: тип</source>
        <translation>timer %n: type</translation>
    </message>
    <message>
        <source>повтор GPRS соединения, мс</source>
        <translation>GPRS connection retry, ms</translation>
    </message>
    <message>
        <source>число попыток соединения</source>
        <translation>number of connection attempts</translation>
    </message>
    <message>
        <source>подавление эха: voxGain</source>
        <translation>echo suppression: voxGain</translation>
    </message>
    <message>
        <source>подавление эха: minMicEnergy</source>
        <translation>echo suppression: minMicEnergy</translation>
    </message>
    <message>
        <source>подавление эха: sampSlncePrd</source>
        <translation>echo suppression: sampSlncePrd</translation>
    </message>
    <message>
        <source>громкость динамика, %</source>
        <translation>speaker volume, %</translation>
    </message>
    <message>
        <source>чувствительность микрофона</source>
        <translation>microphone sensitivity</translation>
    </message>
    <message>
        <source>APN (точка доступа)</source>
        <translation>APN (access point)</translation>
    </message>
    <message>
        <source>логин точки доступа</source>
        <translation>access point login</translation>
    </message>
    <message>
        <source>пароль точки доступа</source>
        <translation>access point password</translation>
    </message>
    <message>
        <source>адрес сервера</source>
        <translation>server address</translation>
    </message>
    <message>
        <source>порт сервера</source>
        <translation>server port</translation>
    </message>
    <message>
        <source>пароль сервера</source>
        <translation>server password</translation>
    </message>
    <message>
        <source>PIN код SIM карты</source>
        <translation>SIM card PIN code</translation>
    </message>
    <message>
        <source>входящий номер %n</source>
        <translation>incoming number %n</translation>
    </message>
    <message>
        <source>исходящий номер %n</source>
        <translation>outgoing number %n</translation>
    </message>
    <message>
        <source>SMS %n: текст</source>
        <translation>SMS %n: text</translation>
    </message>
    <message>
        <source>SMS %n: номер</source>
        <translation>SMS %n: number</translation>
    </message>
    <message>
        <source>текст команды %n</source>
        <translation>text of command %n</translation>
    </message>
    <message>
        <source>USSD %n: запрос</source>
        <translation>USSD %n: request</translation>
    </message>
    <message>
        <source>USSD %n: номер для ответа</source>
        <translation>USSD %n: number for the answer</translation>
    </message>
    <message>
        <source>строка длиннее 49 символов не помещается в текст настроек</source>
        <translation>a text longer than 49 characters does not fit into the settings text</translation>
    </message>
    <message>
        <source>вне допустимого диапазона %1 … %2</source>
        <translation>outside the allowed range %1 … %2</translation>
    </message>
    <message>
        <source>не номер порта от 1 до 65535</source>
        <translation>not a port number from 1 to 65535</translation>
    </message>
    <message>
        <source>обрезано до %1 символов</source>
        <translation>cut to %1 characters</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>не число: прочитано %1</source>
        <translation>not a number: read as %1</translation>
    </message>
    <message>
        <source>не помещается в %1 бит</source>
        <translation>does not fit into %1 bits</translation>
    </message>
    <message>
        <source>Запись не начата: строка текста настроек несёт не больше 49 символов, а эти значения длиннее. Трекер получил бы их пустыми. Сократите:</source>
        <translation>Nothing was written: a line of the settings text carries at most 49 characters, and these values are longer. The tracker would get them empty. Shorten:</translation>
    </message>
    <message>
        <source>%1: %2 симв., помещается не больше %3</source>
        <translation>%1: %2 characters, at most %3 fit</translation>
    </message>
</context>
<context>
    <name>station</name>
    <message>
        <source>Отправлено на сервер журнала записей: %1</source>
        <translation>Records sent to the journal server: %1</translation>
    </message>
    <message>
        <source>файл изменился, пока его читали; запустите ещё раз</source>
        <translation>the file changed while it was read; start again</translation>
    </message>
</context>
<context>
    <name>system_reason</name>
    <message>
        <source>Нет такого файла или каталога</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Это каталог</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Это не каталог</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Неподходящий ioctl для устройства</source>
        <translation>Inappropriate ioctl for device</translation>
    </message>
    <message>
        <source>Отказано в доступе</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Операция не позволена</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Файл уже существует</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>На устройстве не осталось свободного места</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Файловая система доступна только для чтения</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Устройство или ресурс занято</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Ошибка ввода/вывода</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Нет такого устройства или адреса</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>Нет такого устройства</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Файл слишком велик</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Недопустимый аргумент</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Слишком много открытых файлов</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Ресурс временно недоступен</source>
        <translation>Resource temporarily unavailable</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Трекер не начал обновление</source>
        <translation>The tracker did not start the update</translation>
    </message>
    <message>
        <source>Обновление остановлено, прежняя прошивка сохранена</source>
        <translation>Update stopped, the previous firmware kept</translation>
    </message>
    <message>
        <source>Прошивка загружена, перезагрузка не удалась</source>
        <translation>Firmware loaded, the restart failed</translation>
    </message>
    <message>
        <source>Трекер перезагружен с новой прошивкой</source>
        <translation>The tracker restarted with the new firmware</translation>
    </message>
    <message>
        <source>Прошивка загружена, трекер не ответил после перезагрузки</source>
        <translation>Firmware loaded, the tracker did not answer after the restart</translation>
    </message>
    <message>
        <source>Первый индекс:    </source>
        <translation>First index:  </translation>
    </message>
    <message>
        <source>Последний индекс: </source>
        <translation>Last index:   </translation>
    </message>
    <message>
        <source>Всего записей:    </source>
        <translation>Records:      </translation>
    </message>
    <message>
        <source>Журнал стерт, последний индекс:</source>
        <translation>Log erased, last index:</translation>
    </message>
    <message>
        <source>Обновление прошивки</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Перезагрузка трекера</source>
        <translation>Restarting the tracker</translation>
    </message>
    <message>
        <source>Прошивка загружена, но трекер не ответил после перезагрузки</source>
        <translation>Firmware loaded, but the tracker did not answer after the restart</translation>
    </message>
    <message>
        <source>Прошивка не обновлена: трекер не подтвердил контрольную сумму</source>
        <translation>Firmware not updated: the tracker did not confirm the checksum</translation>
    </message>
    <message>
        <source>Прошивка не обновлена:</source>
        <translation>Firmware not updated:</translation>
    </message>
    <message>
        <source>Готово: отключите трекер %1</source>
        <translation>Done: unplug tracker %1</translation>
    </message>
    <message>
        <source>Остановлено</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Резервная копия настроек</source>
        <translation>Settings backup</translation>
    </message>
    <message>
        <source>Резервная копия не сохранена, трекер не изменён:</source>
        <translation>Backup not saved, the tracker was not changed:</translation>
    </message>
    <message>
        <source>Запись настроек</source>
        <translation>Writing the settings</translation>
    </message>
    <message>
        <source>Настройки не записаны:</source>
        <translation>Settings not written:</translation>
    </message>
    <message>
        <source>Настройки записаны, но не проверены: трекер не отдал их обратно.</source>
        <translation>Settings written but not checked: the tracker did not give them back.</translation>
    </message>
    <message>
        <source>Трекер хранит не то, что записано (%1)</source>
        <translation>The tracker holds something other than what was written (%1)</translation>
    </message>
    <message>
        <source>Настройки не записаны</source>
        <translation>Settings not written</translation>
    </message>
    <message>
        <source>Настройки записаны.</source>
        <translation>Settings written.</translation>
    </message>
    <message>
        <source>Настройки записаны и проверены.</source>
        <translation>Settings written and checked.</translation>
    </message>
</context>
<context>
    <name>z51-configurator</name>
    <message>
        <source>Порт трекера (COM5, /dev/ttyACM0, ...).</source>
        <translation>The tracker&apos;s port (COM5, /dev/ttyACM0, ...).</translation>
    </message>
    <message>
        <source>Сохранить снимки всех страниц в папку и выйти (без окна на экране; сообщения идут в стандартный поток ошибок).</source>
        <translation>Save pictures of every page into a folder and exit (no window on the screen; messages go to standard error).</translation>
    </message>
    <message>
        <source>Файл настроек для снимков (вместо чтения из трекера).</source>
        <translation>A settings file for the pictures (instead of reading the tracker).</translation>
    </message>
    <message>
        <source>Язык окна: ru или en (иначе запомненный выбор или язык системы).</source>
        <translation>The window&apos;s language: ru or en (else the remembered choice or the system&apos;s language).</translation>
    </message>
    <message>
        <source>Конфигуратор трекера Z51.
Без --port ищет трекер и, если ни один порт не отвечает, предлагает встроенный симулятор (демонстрационный режим).</source>
        <translation>Z51 tracker configurator.
Without --port it looks for the tracker and, when no port answers, offers the built-in simulator (demonstration mode).</translation>
    </message>
</context>
<context>
    <name>z51-sim</name>
    <message>
        <source>Симулятор трекера Z51 на псевдотерминале.</source>
        <translation>A simulator of the Z51 tracker on a pseudo-terminal.</translation>
    </message>
    <message>
        <source>Путь, по которому будет доступен порт трекера.</source>
        <translation>The path at which the tracker&apos;s port will be available.</translation>
    </message>
    <message>
        <source>Идентификационный номер трекера.</source>
        <translation>The tracker&apos;s identification number.</translation>
    </message>
    <message>
        <source>Версия прошивки трекера.</source>
        <translation>The tracker&apos;s firmware version.</translation>
    </message>
    <message>
        <source>Файл, в котором хранятся настройки между запусками.</source>
        <translation>The file that keeps the settings between runs.</translation>
    </message>
    <message>
        <source>Число записей журнала.</source>
        <translation>The number of log records.</translation>
    </message>
    <message>
        <source>Хранить NAME=VALUE вместо присланного значения NAME.</source>
        <translation>Store NAME=VALUE instead of the value of NAME that was sent.</translation>
    </message>
    <message>
        <source>Оборвать линию (один раз) на N-м фрагменте прошивки.</source>
        <translation>Hang up the line (once) at the Nth firmware fragment.</translation>
    </message>
    <message>
        <source>Индекс первой записи журнала.</source>
        <translation>The index of the first log record.</translation>
    </message>
    <message>
        <source>Скорость линии, бит/с (0 - без ограничения).</source>
        <translation>Line speed, bit/s (0 - unlimited).</translation>
    </message>
    <message>
        <source>Неисправность: silence, wrong-type, undecodable, oversize, no-trailer, garbage, stale, drip, hangup.</source>
        <translation>Fault: silence, wrong-type, undecodable, oversize, no-trailer, garbage, stale, drip, hangup.</translation>
    </message>
    <message>
        <source>Задержка перед каждым ответом, мс.</source>
        <translation>Delay before each reply, ms.</translation>
    </message>
    <message>
        <source>Не подтвердить N-й фрагмент передачи прошивки (один раз).</source>
        <translation>Do not acknowledge the Nth fragment of a firmware transfer (once).</translation>
    </message>
    <message>
        <source>Не подтверждать завершение обновления.</source>
        <translation>Do not acknowledge the end of an update.</translation>
    </message>
    <message>
        <source>[PATH] После перезапуска порт пропадает на 2 с и появляется снова, под путём PATH, если он задан.</source>
        <translation>[PATH] After a restart the port disappears for 2 s and comes back, at PATH if given.</translation>
    </message>
    <message>
        <source>Язык сообщений: ru или en.</source>
        <translation>The language of messages: ru or en.</translation>
    </message>
    <message>
        <source>не задан --link PATH</source>
        <translation>--link PATH not given</translation>
    </message>
    <message>
        <source>нужно целое число без знака</source>
        <translation>an unsigned integer is needed</translation>
    </message>
    <message>
        <source>нужно целое число</source>
        <translation>an integer is needed</translation>
    </message>
    <message>
        <source>неизвестная неисправность</source>
        <translation>unknown fault</translation>
    </message>
    <message>
        <source>Печатать тип каждого запроса по его приходе и путь порта, когда он появляется снова.</source>
        <translation>Print the type of each request as it arrives, and the port&apos;s path when it appears again.</translation>
    </message>
</context>
<context>
    <name>z51::app::DeviceOperations</name>
    <message>
        <source>Загрузка настроек...</source>
        <translation>Loading the settings...</translation>
    </message>
    <message>
        <source>Поиск порта...</source>
        <translation>Looking for the port...</translation>
    </message>
    <message>
        <source>Поиск порта %1...</source>
        <translation>Looking for the port %1...</translation>
    </message>
</context>
<context>
    <name>z51::app::DeviceThread</name>
    <message>
        <source> (ждут очереди: %1)</source>
        <translation> (waiting in the queue: %1)</translation>
    </message>
</context>
<context>
    <name>z51::app::Dialogs</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source> (нет ответа: &quot;нет&quot;)</source>
        <translation> (no answer: &quot;no&quot;)</translation>
    </message>
    <message>
        <source> (нет ответа: &quot;%1&quot;)</source>
        <translation> (no answer: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Сохранить файл</source>
        <translation>Save file</translation>
    </message>
</context>
<context>
    <name>z51::app::DifferencesDialog</name>
    <message>
        <source>События</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Таймеры</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>Телефоны</source>
        <translation>Phones</translation>
    </message>
    <message>
        <source>Исходящие SMS</source>
        <translation>Outgoing SMS</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Запросы USSD</source>
        <translation>USSD requests</translation>
    </message>
    <message>
        <source>Качество трека</source>
        <translation>Track quality</translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Входы и выходы</source>
        <translation>Inputs and outputs</translation>
    </message>
    <message>
        <source>Связь</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Сравнение с файлом </source>
        <translation>Comparison with the file </translation>
    </message>
    <message>
        <source>Настройки в окне и в файле совпадают.</source>
        <translation>The settings in the window and in the file are the same.</translation>
    </message>
    <message>
        <source>Отличий: %1. Двойной щелчок открывает страницу переменной.</source>
        <translation>Differences: %1. A double click opens the variable&apos;s page.</translation>
    </message>
    <message>
        <source>Отличия</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>Переменная</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>В окне</source>
        <translation>In the window</translation>
    </message>
    <message>
        <source>В файле</source>
        <translation>In the file</translation>
    </message>
    <message>
        <source>Восстановить из резервной копии</source>
        <translation>Restore from backup</translation>
    </message>
    <message>
        <source>Резервных копий нет.</source>
        <translation>There are no backups.</translation>
    </message>
    <message>
        <source>Номер трекера и время записи (UTC), новые сверху:</source>
        <translation>Tracker number and time of the write (UTC), newest first:</translation>
    </message>
</context>
<context>
    <name>z51::app::FirstStart</name>
    <message>
        <source>Трекер найден: порт %1</source>
        <translation>Tracker found: port %1</translation>
    </message>
    <message>
        <source>Поиск трекера...</source>
        <translation>Looking for the tracker...</translation>
    </message>
    <message>
        <source>Трекер не найден.</source>
        <translation>No tracker found.</translation>
    </message>
    <message>
        <source>Трекер не найден</source>
        <translation>No tracker found</translation>
    </message>
    <message>
        <source>Трекер не найден: ни один порт не ответил.

Запустить встроенный симулятор трекера (демонстрационный режим)? В нём можно посмотреть все страницы программы без трекера; настройки записываются только в симулятор.</source>
        <translation>No tracker found: no port answered.

Start the built-in tracker simulator (demonstration mode)? In it every page of the program can be looked at without a tracker; settings are written to the simulator only.</translation>
    </message>
    <message>
        <source>Симулятор не запустился: </source>
        <translation>The simulator did not start: </translation>
    </message>
    <message>
        <source>нет ответа</source>
        <translation>no answer</translation>
    </message>
</context>
<context>
    <name>z51::app::HelpWindow</name>
    <message>
        <source>Руководство пользователя</source>
        <translation>User&apos;s guide</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>z51::app::HistoryDialog</name>
    <message>
        <source>История изменений программы. </source>
        <translation>Program version history. </translation>
    </message>
    <message>
        <source>История версий программы</source>
        <translation>Program version history</translation>
    </message>
    <message>
        <source>При обновлении будет произведены все изменения  начиная от имеющейся
в трекере версии до последней указанной. 
</source>
        <translation>An update brings every change from the version the tracker has
up to the last one listed. 
</translation>
    </message>
</context>
<context>
    <name>z51::app::IntegerField</name>
    <message>
        <source>Ошибка данных</source>
        <translation>Data error</translation>
    </message>
    <message>
        <source>  не является целым числом.</source>
        <translation>  is not a whole number.</translation>
    </message>
    <message>
        <source>%1: значение %2 вне допустимого диапазона %3 … %4.</source>
        <translation>%1: the value %2 is outside the allowed range %3 … %4.</translation>
    </message>
</context>
<context>
    <name>z51::app::JournalDialog</name>
    <message>
        <source>Журнал настройки трекеров</source>
        <translation>Tracker provisioning journal</translation>
    </message>
    <message>
        <source>Трекер:</source>
        <translation>Tracker:</translation>
    </message>
    <message>
        <source>все</source>
        <translation>all</translation>
    </message>
    <message>
        <source>С даты:</source>
        <translation>Since:</translation>
    </message>
    <message>
        <source>Начиная с даты</source>
        <translation>Since the date</translation>
    </message>
    <message>
        <source>Записи журнала настройки</source>
        <translation>Provisioning journal records</translation>
    </message>
    <message>
        <source>Время (UTC)</source>
        <translation>Time (UTC)</translation>
    </message>
    <message>
        <source>Трекер</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Операция</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Версия до</source>
        <translation>Version before</translation>
    </message>
    <message>
        <source>Версия после</source>
        <translation>Version after</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Станция</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Пользователь</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Файл настроек</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Time, s</translation>
    </message>
    <message>
        <source>Различия</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>Резервная копия</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>На сервере</source>
        <translation>On the server</translation>
    </message>
    <message>
        <source>Общий журнал (PostgreSQL):</source>
        <translation>Shared journal (PostgreSQL):</translation>
    </message>
    <message>
        <source>postgresql://пользователь@сервер/база</source>
        <translation>postgresql://user@server/database</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отправить на сервер</source>
        <translation>Send to the server</translation>
    </message>
    <message>
        <source>Файл журнала: </source>
        <translation>Journal file: </translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Записей: %1, не отправлено на сервер: %2</source>
        <translation>Records: %1, not sent to the server: %2</translation>
    </message>
    <message>
        <source>Журнал настройки</source>
        <translation>Provisioning journal</translation>
    </message>
    <message>
        <source>Общий журнал отключён: записи хранятся только на этом компьютере.</source>
        <translation>Shared journal off: records are kept on this computer only.</translation>
    </message>
    <message>
        <source>Записи будут отправляться на сервер </source>
        <translation>Records will be sent to the server </translation>
    </message>
    <message>
        <source>Сервер журнала не задан.</source>
        <translation>No journal server set.</translation>
    </message>
    <message>
        <source>Отправлено записей: %1, осталось: %2</source>
        <translation>Records sent: %1, left: %2</translation>
    </message>
    <message>
        <source>Запись настроек</source>
        <translation>Settings write</translation>
    </message>
    <message>
        <source>Обновление прошивки</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Серийная настройка</source>
        <translation>Serial setup</translation>
    </message>
</context>
<context>
    <name>z51::app::JournalThread</name>
    <message>
        <source>Журнал настройки:</source>
        <translation>Provisioning journal:</translation>
    </message>
</context>
<context>
    <name>z51::app::MainWindow</name>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>текстовые файлы настроек трекера | *.txt</source>
        <translation>tracker settings text files | *.txt</translation>
    </message>
    <message>
        <source>     Версия: </source>
        <translation>     Version: </translation>
    </message>
    <message>
        <source> - файл настроек не загружен!</source>
        <translation> - no settings file loaded!</translation>
    </message>
    <message>
        <source>Разделы</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Внимание, версия  для разработчиков.</source>
        <translation>Attention: a version for developers.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Подробнее...</source>
        <translation>Details...</translation>
    </message>
    <message>
        <source>Значения файла, записанные не так, как в файле, и пропущенные строки</source>
        <translation>Values of the file stored otherwise than the file has them, and the lines skipped</translation>
    </message>
    <message>
        <source>Открыть из файла...</source>
        <translation>Open from file...</translation>
    </message>
    <message>
        <source>Импорт настроек из текстового файла</source>
        <translation>Import the settings from a text file</translation>
    </message>
    <message>
        <source>Сохранить в файл...</source>
        <translation>Save to file...</translation>
    </message>
    <message>
        <source>Экспорт настроек в текстовый файл</source>
        <translation>Export the settings to a text file</translation>
    </message>
    <message>
        <source>Загрузить из устройства</source>
        <translation>Load from the device</translation>
    </message>
    <message>
        <source>Загрузить настройки из устройства</source>
        <translation>Load the settings from the device</translation>
    </message>
    <message>
        <source>Записать в устройство</source>
        <translation>Write to the device</translation>
    </message>
    <message>
        <source>Загрузить настройки в устройство</source>
        <translation>Write the settings to the device</translation>
    </message>
    <message>
        <source>История версий программы ..</source>
        <translation>Version history ..</translation>
    </message>
    <message>
        <source>Журнал настройки трекеров...</source>
        <translation>Tracker provisioning journal...</translation>
    </message>
    <message>
        <source>Записи настроек и обновлений прошивки: какой трекер, когда, где и с каким итогом</source>
        <translation>The settings writes and firmware updates: which tracker, when, where and with what result</translation>
    </message>
    <message>
        <source>Серийная настройка...</source>
        <translation>Serial setup...</translation>
    </message>
    <message>
        <source>Настройка трекеров одного за другим по мере подключения</source>
        <translation>Set up trackers one after another as they are plugged in</translation>
    </message>
    <message>
        <source>Экспорт кодов событий и списка переменных ..</source>
        <translation>Export the event codes and the list of variables ..</translation>
    </message>
    <message>
        <source>Создать ноый файл настройки ...</source>
        <translation>Create a new settings file ...</translation>
    </message>
    <message>
        <source>Сравнить с файлом...</source>
        <translation>Compare with file...</translation>
    </message>
    <message>
        <source>Показать отличия настроек в окне от файла настроек</source>
        <translation>Show how the settings in the window differ from a settings file</translation>
    </message>
    <message>
        <source>Восстановить из резервной копии...</source>
        <translation>Restore from backup...</translation>
    </message>
    <message>
        <source>Загрузить настройки из резервной копии, сохраненной перед записью в трекер</source>
        <translation>Load the settings from a backup kept before a write to the tracker</translation>
    </message>
    <message>
        <source>Мастер быстрой настройки</source>
        <translation>Quick setup wizard</translation>
    </message>
    <message>
        <source>Добавить контроль зажигания (для подсчета моточасов)</source>
        <translation>Add ignition control (to count engine hours)</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Журнал обмена...</source>
        <translation>Traffic trace...</translation>
    </message>
    <message>
        <source>Записывать в файл каждый кадр обмена с трекером (для службы поддержки)</source>
        <translation>Write every frame exchanged with the tracker to a file (for support)</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>User&apos;s guide</translation>
    </message>
    <message>
        <source>Руководство по работе с программой</source>
        <translation>How to work with the program</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Инструменты</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>[Демонстрационный режим: симулятор трекера]  </source>
        <translation>[Demonstration mode: tracker simulator]  </translation>
    </message>
    <message>
        <source>Демонстрационный режим: симулятор трекера</source>
        <translation>Demonstration mode: tracker simulator</translation>
    </message>
    <message>
        <source>Данные изменены, Сохранить данные?</source>
        <translation>The data changed. Save the data?</translation>
    </message>
    <message>
        <source> - файл настроек не сохранен</source>
        <translation> - settings file not saved</translation>
    </message>
    <message>
        <source>Трекер %1</source>
        <translation>Tracker %1</translation>
    </message>
    <message>
        <source>Трекер</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source> на </source>
        <translation> on </translation>
    </message>
    <message>
        <source>Версия прошивки трекера: %1</source>
        <translation>Tracker firmware version: %1</translation>
    </message>
    <message>
        <source>Трекер не подключён</source>
        <translation>No tracker connected</translation>
    </message>
    <message>
        <source> (трекер %1)</source>
        <translation> (tracker %1)</translation>
    </message>
    <message>
        <source>на странице «%1» есть изменения, не примененные к настройкам</source>
        <translation>the page &quot;%1&quot; has changes not applied to the settings</translation>
    </message>
    <message>
        <source>настройки изменены и не сохранены ни в файл, ни в трекер</source>
        <translation>the settings changed and are saved neither to a file nor to the tracker</translation>
    </message>
    <message>
        <source>идет обмен с трекером (%1): он будет прерван</source>
        <translation>an exchange with the tracker is under way (%1): it will be stopped</translation>
    </message>
    <message>
        <source>Загрузка не возможна</source>
        <translation>Loading is not possible</translation>
    </message>
    <message>
        <source>загружены из трекера</source>
        <translation>loaded from the tracker</translation>
    </message>
    <message>
        <source>Загрузить настройки из устройства?</source>
        <translation>Load the settings from the device?</translation>
    </message>
    <message>
        <source>Записать настройки в устройство?</source>
        <translation>Write the settings to the device?</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>созданы мастером быстрой настройки</source>
        <translation>made by the quick setup wizard</translation>
    </message>
    <message>
        <source>восстановлены из резервной копии %1</source>
        <translation>restored from the backup %1</translation>
    </message>
    <message>
        <source>Журнал обмена остановлен</source>
        <translation>Traffic trace stopped</translation>
    </message>
    <message>
        <source>Журнал обмена | *.txt</source>
        <translation>Traffic trace | *.txt</translation>
    </message>
    <message>
        <source>Журнал обмена пишется в файл %1</source>
        <translation>The traffic trace is written to the file %1</translation>
    </message>
    <message>
        <source>Перед запуском мастера необходимо загрузить
настройки из файла или устройства</source>
        <translation>Before the wizard runs, load
the settings from a file or the device</translation>
    </message>
    <message>
        <source>Данный мастер добавляет в редактируемый файл настроек действия
нужные для регистрации событий включения и выключения зажигания.
После окончания работы мастера сохраните настройки в файл или 
запишите в трекер.</source>
        <translation>This wizard adds to the settings being edited the actions
that record the ignition switched on and off.
When the wizard is done, save the settings to a file or
write them to the tracker.</translation>
    </message>
    <message>
        <source>Достигнуто максимальное количество событий</source>
        <translation>The largest number of events is reached</translation>
    </message>
    <message>
        <source>При выходе будет потеряно:
- </source>
        <translation>On exit this will be lost:
- </translation>
    </message>
    <message>
        <source>Выйти без сохранения</source>
        <translation>Exit without saving</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> - файл настроек (</source>
        <translation> - settings file (</translation>
    </message>
    <message>
        <source>открыты из файла %1</source>
        <translation>opened from the file %1</translation>
    </message>
    <message>
        <source>Файл задает переменных: %1, остальные — значения по умолчанию</source>
        <translation>The file sets %1 variables; the others have their default values</translation>
    </message>
    <message>
        <source>значений записано не так, как в файле: %1</source>
        <translation>values stored otherwise than the file has them: %1</translation>
    </message>
    <message>
        <source>пропущено строк файла: %1 (не задают переменную или слишком длинные)</source>
        <translation>lines of the file skipped: %1 (they set no variable or are too long)</translation>
    </message>
    <message>
        <source>Импорт настроек</source>
        <translation>Settings import</translation>
    </message>
    <message>
        <source>Серийная настройка</source>
        <translation>Serial setup</translation>
    </message>
    <message>
        <source>Трекер занят (%1). Серийную настройку можно начать, когда обмен закончится.</source>
        <translation>The tracker is busy (%1). The serial setup can start when the exchange ends.</translation>
    </message>
    <message>
        <source>текстовыt файлы | *.txt</source>
        <translation>text files | *.txt</translation>
    </message>
    <message>
        <source>Конфигуратор трекера Z51, версия %1
Лицензия: Apache License 2.0 (в поставке с Qt Charts - GNU GPL 3)
Qt %2
Резервные копии настроек: %3
Журнал настройки трекеров: %4</source>
        <translation>Z51 tracker configurator, version %1
Licence: Apache License 2.0 (as shipped with Qt Charts: GNU GPL 3)
Qt %2
Settings backups: %3
Tracker provisioning journal: %4</translation>
    </message>
    <message>
        <source> - настройки записаны в трекер</source>
        <translation> - settings written to the tracker</translation>
    </message>
    <message>
        <source>считанный журнал трекера (записей: %1) не сохранен в файл</source>
        <translation>the tracker log read (records: %1) is not saved to a file</translation>
    </message>
    <message>
        <source> - настройки загружены из трекера</source>
        <translation> - settings loaded from the tracker</translation>
    </message>
    <message>
        <source>Сохранить журнал...</source>
        <translation>Save the log...</translation>
    </message>
    <message>
        <source>Сохранить настройки и журнал перед выходом?</source>
        <translation>Save the settings and the log before leaving?</translation>
    </message>
    <message>
        <source>Сохранить журнал в файл перед выходом?</source>
        <translation>Save the log to a file before leaving?</translation>
    </message>
    <message>
        <source>Сохранить настройки в файл перед выходом?</source>
        <translation>Save the settings to a file before leaving?</translation>
    </message>
    <message>
        <source>Выйти?</source>
        <translation>Leave?</translation>
    </message>
</context>
<context>
    <name>z51::app::OverviewPage</name>
    <message>
        <source>Трекер</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Что дальше</source>
        <translation>What next</translation>
    </message>
    <message>
        <source>Трекер в этом сеансе еще не отвечал. Загрузите настройки из устройства или найдите трекер кнопкой «Поиск порта» на странице «Обновление».</source>
        <translation>The tracker has not answered in this session yet. Load the settings from the device, or find the tracker with &quot;Find port&quot; on the &quot;Update&quot; page.</translation>
    </message>
    <message>
        <source>Порт: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>Идентификационный номер: %1</source>
        <translation>Identification number: %1</translation>
    </message>
    <message>
        <source>Идентификационный номер: еще не известен (кнопка «ID номер» на странице «Обновление»)</source>
        <translation>Identification number: not known yet (&quot;ID number&quot; on the &quot;Update&quot; page)</translation>
    </message>
    <message>
        <source>Версия прошивки трекера: еще не известна (кнопка «Версия ПО» на странице «Обновление»)</source>
        <translation>Tracker firmware version: not known yet (&quot;Firmware version&quot; on the &quot;Update&quot; page)</translation>
    </message>
    <message>
        <source>Тип: %1, версия прошивки трекера: %2</source>
        <translation>Type: %1, tracker firmware version: %2</translation>
    </message>
    <message>
        <source>Настройки не загружены: загрузите их из устройства, откройте из файла или создайте мастером быстрой настройки.</source>
        <translation>No settings loaded: load them from the device, open them from a file or make them with the quick setup wizard.</translation>
    </message>
    <message>
        <source>Настройки %1.</source>
        <translation>Settings %1.</translation>
    </message>
    <message>
        <source>Изменены и еще не сохранены ни в файл, ни в трекер.</source>
        <translation>Changed, and saved neither to a file nor to the tracker yet.</translation>
    </message>
    <message>
        <source>Изменений после загрузки или сохранения нет.</source>
        <translation>No changes since they were loaded or saved.</translation>
    </message>
    <message>
        <source>В этом сеансе в трекер не записывались.</source>
        <translation>Not written to the tracker in this session.</translation>
    </message>
    <message>
        <source>Последняя запись в трекер: %1.</source>
        <translation>Last written to the tracker: %1.</translation>
    </message>
    <message>
        <source>Резервных копий настроек трекеров нет.</source>
        <translation>No tracker settings backups.</translation>
    </message>
    <message>
        <source>Последняя резервная копия: %1, в папке резервных копий («Файл» → «Восстановить из резервной копии...»).</source>
        <translation>Last backup: %1, in the backups folder (&quot;File&quot; → &quot;Restore from backup...&quot;).</translation>
    </message>
</context>
<context>
    <name>z51::app::QuickSetupWizard</name>
    <message>
        <source>Мастер начальной настройки</source>
        <translation>Initial setup wizard</translation>
    </message>
    <message>
        <source> Установка параметров точки доступа GPRS </source>
        <translation> GPRS access point </translation>
    </message>
    <message>
        <source>Выбрать параметры из списка</source>
        <translation>Choose from the list</translation>
    </message>
    <message>
        <source>Операторы</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>установить вручную</source>
        <translation>set by hand</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Логин</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source> Выбор сервера для приема данных</source>
        <translation> The server that receives the data</translation>
    </message>
    <message>
        <source>Сервер производителя (адрес — у поставщика)</source>
        <translation>The maker&apos;s server (the supplier has the address)</translation>
    </message>
    <message>
        <source>не забудте ввести пароль! </source>
        <translation>do not forget the password! </translation>
    </message>
    <message>
        <source>Адрес сервера производителя программа не знает: вместо него стоит заглушка «%1». Узнайте адрес у поставщика трекера и введите его, выбрав «Другой сервер».</source>
        <translation>The program does not know the maker&apos;s server address: &quot;%1&quot; stands in for it. Ask the tracker&apos;s supplier for the address and enter it under &quot;Another server&quot;.</translation>
    </message>
    <message>
        <source>Другой сервер</source>
        <translation>Another server</translation>
    </message>
    <message>
        <source>IP адрес сервера</source>
        <translation>Server IP address</translation>
    </message>
    <message>
        <source>Номер порта сервера</source>
        <translation>Server port number</translation>
    </message>
    <message>
        <source>Период передачи данных</source>
        <translation>Data sending period</translation>
    </message>
    <message>
        <source>30 сек</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1 мин</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2 мин</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>5 мин</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10 мин</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>30 мин</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1 час</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>2 часа</source>
        <translation>2 hours</translation>
    </message>
    <message>
        <source>Записывать путь движения (трек) в журнал</source>
        <translation>Record the way travelled (track) in the log</translation>
    </message>
    <message>
        <source>Период записи состояния входов и датчиков в журнал</source>
        <translation>Period of recording the inputs and sensors in the log</translation>
    </message>
    <message>
        <source>не записывать</source>
        <translation>do not record</translation>
    </message>
    <message>
        <source>15 мин</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>Дополнительные настройки (для отладки)</source>
        <translation>More settings (for debugging)</translation>
    </message>
    <message>
        <source>Звуковой сигнал 2 сек при соединении с сервером</source>
        <translation>Beep 2 s on connecting to the server</translation>
    </message>
    <message>
        <source>Звуковой сигнал 0,1 сек при записи точки трека</source>
        <translation>Beep 0.1 s on recording a track point</translation>
    </message>
    <message>
        <source>PIN код для SIM карты  (и пароль для настройки по SMS) </source>
        <translation>SIM card PIN (and the password for setup by SMS) </translation>
    </message>
    <message>
        <source>PIN код (4 цифры)</source>
        <translation>PIN code (4 digits)</translation>
    </message>
    <message>
        <source>Запись данных</source>
        <translation>Writing the data</translation>
    </message>
    <message>
        <source>    Выбранные Вами параметры необходимо записать в устройство, или открыть в редакторе настроек. Выберите нужные действия и нажмите кнопку &quot;Завершить&quot;.</source>
        <translation>    Write the parameters you chose to the device, or open them in the settings editor. Choose what to do and press &quot;Finish&quot;.</translation>
    </message>
    <message>
        <source>Записать в трекер</source>
        <translation>Write to the tracker</translation>
    </message>
    <message>
        <source>Открыть в редакторе</source>
        <translation>Open in the editor</translation>
    </message>
    <message>
        <source>Показать страницу «Связь» с результатом; без отметки остаётся текущая страница</source>
        <translation>Show the &quot;Connection&quot; page with the result; unchecked, the current page stays</translation>
    </message>
    <message>
        <source>Показать список...</source>
        <translation>Show the list...</translation>
    </message>
    <message>
        <source>Завершить</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&lt; Назад</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Далее &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Мастер создает настройки заново: все настройки, о которых он не спрашивает (телефоны, SMS, команды, запросы USSD, правила и остальные), вернутся к значениям по умолчанию.</source>
        <translation>The wizard makes the settings anew: every setting it does not ask about (phones, SMS, commands, USSD requests, rules and the others) returns to its default.</translation>
    </message>
    <message>
        <source> По сравнению с настройками в окне изменится переменных: %1.</source>
        <translation> Compared with the settings in the window, %1 variables change.</translation>
    </message>
    <message>
        <source>Изменения настроек</source>
        <translation>Settings changes</translation>
    </message>
    <message>
        <source>Настройки в окне не изменятся.</source>
        <translation>The settings in the window will not change.</translation>
    </message>
    <message>
        <source>Изменится (переменная: сейчас -&gt; после мастера):
</source>
        <translation>Will change (variable: now -&gt; after the wizard):
</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Пароль сервера</source>
        <translation>Server password</translation>
    </message>
    <message>
        <source>Адрес точки доступа не указан: без него трекер не выйдет в интернет.</source>
        <translation>No access point given: without it the tracker cannot reach the internet.</translation>
    </message>
    <message>
        <source>Надо указать пароль для доступа к серверу.</source>
        <translation>Enter the password for the server.</translation>
    </message>
    <message>
        <source>Номер порта сервера должен быть числом от 1 до 65535.</source>
        <translation>The server port number must be a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>Адрес сервера производителя программе не известен: вместо него стоит заглушка «%1», с ней трекер не передаст данные. Выберите «Другой сервер» и введите адрес, который дал поставщик трекера.</source>
        <translation>The program does not know the maker&apos;s server address: &quot;%1&quot; stands in for it, and with it the tracker sends nothing. Choose &quot;Another server&quot; and enter the address the tracker&apos;s supplier gave.</translation>
    </message>
    <message>
        <source>PIN код должен состоять ровно из 4 цифр.</source>
        <translation>The PIN must be exactly 4 digits.</translation>
    </message>
    <message>
        <source>Ошибка записи в трекер</source>
        <translation>Error writing to the tracker</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Для применения изменений необходима перезагрузка.
Перегрузить прибор сейчас ?</source>
        <translation>The changes need a restart.
Restart the device now?</translation>
    </message>
    <message>
        <source>Перезагрузка трекера...</source>
        <translation>Restarting the tracker...</translation>
    </message>
    <message>
        <source>Перезагрузка ...</source>
        <translation>Restarting ...</translation>
    </message>
    <message>
        <source>Дождитесь звукового сигнала от трекера и нажмите OK</source>
        <translation>Wait for the tracker&apos;s beep and press OK</translation>
    </message>
</context>
<context>
    <name>z51::app::SafeWrite</name>
    <message>
        <source>Запись настроек...</source>
        <translation>Writing the settings...</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Настройки записаны, но не проверены: трекер не отдал их обратно.
</source>
        <translation>The settings are written but not verified: the tracker did not give them back.
</translation>
    </message>
    <message>
        <source>Настройки записаны и проверены.</source>
        <translation>Settings written and verified.</translation>
    </message>
    <message>
        <source>Трекер хранит не то, что записано (переменная: записано -&gt; в трекере):</source>
        <translation>The tracker holds something other than what was written (variable: written -&gt; in the tracker):</translation>
    </message>
    <message>
        <source>Проверка записи</source>
        <translation>Write check</translation>
    </message>
    <message>
        <source>Резервная копия настроек трекера...</source>
        <translation>Backing up the tracker&apos;s settings...</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Резервную копию настроек трекера сохранить не удалось:
</source>
        <translation>The tracker&apos;s settings could not be backed up:
</translation>
    </message>
    <message>
        <source>
Записать настройки без резервной копии?</source>
        <translation>
Write the settings without a backup?</translation>
    </message>
</context>
<context>
    <name>z51::app::Screenshots</name>
    <message>
        <source>Мастер начальной настройки %1</source>
        <translation>Initial setup wizard %1</translation>
    </message>
    <message>
        <source>Редактор правила</source>
        <translation>Rule editor</translation>
    </message>
    <message>
        <source>Мастер подключения зажигания</source>
        <translation>Ignition connection wizard</translation>
    </message>
    <message>
        <source>Список тегов</source>
        <translation>List of tags</translation>
    </message>
    <message>
        <source>История изменений программы</source>
        <translation>Program version history</translation>
    </message>
    <message>
        <source>Сравнение с файлом</source>
        <translation>Comparison with a file</translation>
    </message>
    <message>
        <source>Журнал настройки трекеров</source>
        <translation>Tracker provisioning journal</translation>
    </message>
    <message>
        <source>Серийная настройка</source>
        <translation>Serial setup</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>User&apos;s guide</translation>
    </message>
</context>
<context>
    <name>z51::app::SettingsPage</name>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>z51::app::StationDialog</name>
    <message>
        <source>Серийная настройка</source>
        <translation>Serial setup</translation>
    </message>
    <message>
        <source>Каждый подключённый трекер получает резервную копию настроек, прошивку (если она старше встроенной и это выбрано) и настройки из файла с проверкой записи. Подключайте трекеры по одному или сразу несколько; отключайте после слов «Готово».</source>
        <translation>Each tracker plugged in gets a backup of its settings, the firmware (when older than the one built in and this is chosen) and the file&apos;s settings with a check of the write. Plug trackers in one at a time or several at once; unplug them after &quot;Done&quot;.</translation>
    </message>
    <message>
        <source>Файл настроек:</source>
        <translation>Settings file:</translation>
    </message>
    <message>
        <source>Обзор...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Порты:</source>
        <translation>Ports:</translation>
    </message>
    <message>
        <source>все порты USB (например, /dev/ttyACM*)</source>
        <translation>every USB port (for example /dev/ttyACM*)</translation>
    </message>
    <message>
        <source>Обновлять прошивку, если она старше встроенной</source>
        <translation>Update the firmware when older than the one built in</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Завершить</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Новые трекеры не принимаются; начатые настраиваются до конца</source>
        <translation>No new trackers are taken; those begun are finished</translation>
    </message>
    <message>
        <source>Выберите файл настроек и нажмите «Начать».</source>
        <translation>Choose a settings file and press &quot;Start&quot;.</translation>
    </message>
    <message>
        <source>Настроенные трекеры</source>
        <translation>Trackers set up</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Трекер</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Time, s</translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt);;Все файлы (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Выберите файл настроек.</source>
        <translation>Choose a settings file.</translation>
    </message>
    <message>
        <source>Встроенный образ прошивки не найден</source>
        <translation>The built-in firmware image is missing</translation>
    </message>
    <message>
        <source>Завершено. Трекеров: %1, с ошибкой: %2</source>
        <translation>Finished. Trackers: %1, failed: %2</translation>
    </message>
    <message>
        <source>Настраивается трекеров: %1</source>
        <translation>Trackers being set up: %1</translation>
    </message>
    <message>
        <source>Ожидание трекеров... Готово: %1</source>
        <translation>Waiting for trackers... Done: %1</translation>
    </message>
    <message>
        <source>Завершение...</source>
        <translation>Finishing...</translation>
    </message>
    <message>
        <source>Идёт серийная настройка. Завершить её? Начатые трекеры будут настроены до конца.</source>
        <translation>The serial setup is running. End it? The trackers begun will be finished.</translation>
    </message>
</context>
<context>
    <name>z51::app::TextCheck</name>
    <message>
        <source>: символ, которого нет в кодовой странице 1251. Трекер такой текст не примет; исправьте его.</source>
        <translation>: a character that code page 1251 lacks. The tracker will not take such a text; correct it.</translation>
    </message>
    <message>
        <source>Ошибка данных</source>
        <translation>Data error</translation>
    </message>
    <message>
        <source>обрезано до %1 символов</source>
        <translation>cut to %1 characters</translation>
    </message>
    <message>
        <source>строка «%1=…» длиннее %2 символов: в трекер не попадёт</source>
        <translation>the line &quot;%1=…&quot; is longer than %2 characters: it will not reach the tracker</translation>
    </message>
    <message>
        <source>запятая или точка с запятой: трекер разделит текст на части</source>
        <translation>a comma or semicolon: the tracker will split the text</translation>
    </message>
</context>
<context>
    <name>z51::app::TrackerPresence</name>
    <message>
        <source>Проверка трекера на порту %1...</source>
        <translation>Checking the tracker on port %1...</translation>
    </message>
    <message>
        <source>Трекер подключён</source>
        <translation>Tracker connected</translation>
    </message>
    <message>
        <source>Трекер отвечает на порту %1.

Запомнить этот порт для следующих запусков?</source>
        <translation>The tracker answers on port %1.

Remember this port for the next starts?</translation>
    </message>
    <message>
        <source>Запоминание порта...</source>
        <translation>Remembering the port...</translation>
    </message>
</context>
<context>
    <name>z51::pages::Calibration</name>
    <message>
        <source>Аналоговые входа</source>
        <translation>Analogue inputs</translation>
    </message>
    <message>
        <source>Введите напряжение установленное на аналоговых входах </source>
        <translation>Enter the voltage set on the analogue inputs </translation>
    </message>
    <message>
        <source>Аккумуляторная батарея</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Введите напряжение на аккумуляторной батарее</source>
        <translation>Enter the battery&apos;s voltage</translation>
    </message>
</context>
<context>
    <name>z51::pages::ConnectionPage</name>
    <message>
        <source>Качество GSM сигнала (1 байт)</source>
        <translation>GSM signal quality (1 byte)</translation>
    </message>
    <message>
        <source>GPS одометр (4 байта)</source>
        <translation>GPS odometer (4 bytes)</translation>
    </message>
    <message>
        <source>ID водителя (4 байта)</source>
        <translation>Driver ID (4 bytes)</translation>
    </message>
    <message>
        <source>Цифровые входы (2 байта)</source>
        <translation>Digital inputs (2 bytes)</translation>
    </message>
    <message>
        <source>Цифровые выходы (1 байт)</source>
        <translation>Digital outputs (1 byte)</translation>
    </message>
    <message>
        <source>Аналоговый вход %1 (2 байта)</source>
        <translation>Analogue input %1 (2 bytes)</translation>
    </message>
    <message>
        <source>Счетчик %1 (4 байта)</source>
        <translation>Counter %1 (4 bytes)</translation>
    </message>
    <message>
        <source>Доступ в сеть интернет</source>
        <translation>Internet access</translation>
    </message>
    <message>
        <source>APN (точка доступа)</source>
        <translation>APN (access point)</translation>
    </message>
    <message>
        <source>Login (имя доступа)</source>
        <translation>Login (access name)</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Доступ к серверу</source>
        <translation>Server access</translation>
    </message>
    <message>
        <source> IP адрес сервера</source>
        <translation> Server IP address</translation>
    </message>
    <message>
        <source>Номер порта сервера</source>
        <translation>Server port number</translation>
    </message>
    <message>
        <source>Дозвон</source>
        <translation>Reconnection</translation>
    </message>
    <message>
        <source>Повтор GPRS соединения при отсутствии связи через, (ms)</source>
        <translation>Retry the GPRS connection after no link for, (ms)</translation>
    </message>
    <message>
        <source>SIM карта</source>
        <translation>SIM card</translation>
    </message>
    <message>
        <source>PIN код</source>
        <translation>PIN code</translation>
    </message>
    <message>
        <source>Аудиоканал</source>
        <translation>Audio channel</translation>
    </message>
    <message>
        <source>Громкость динамика, (%)</source>
        <translation>Speaker volume, (%)</translation>
    </message>
    <message>
        <source>Чуствительность микрофона, (0-15)</source>
        <translation>Microphone sensitivity, (0-15)</translation>
    </message>
    <message>
        <source>Подавление эха (Осторожно!)</source>
        <translation>Echo suppression (Careful!)</translation>
    </message>
    <message>
        <source>voxGain</source>
        <translation>voxGain</translation>
    </message>
    <message>
        <source>minMicEnergy</source>
        <translation>minMicEnergy</translation>
    </message>
    <message>
        <source>sampSlnce.Prd</source>
        <translation>sampSlnce.Prd</translation>
    </message>
    <message>
        <source>GPRS модем</source>
        <translation>GPRS modem</translation>
    </message>
    <message>
        <source>Используемый протокол</source>
        <translation>Protocol used</translation>
    </message>
    <message>
        <source>Бинарный протокол трекера Z46 (сервисы мониторинга, принимающие протокол Z46)</source>
        <translation>Binary protocol of the Z46 tracker (monitoring services that take the Z46 protocol)</translation>
    </message>
    <message>
        <source>Бинарный протокол Z51 (сервис мониторинга производителя)</source>
        <translation>Binary protocol Z51 (the maker&apos;s monitoring service)</translation>
    </message>
    <message>
        <source>Текстовый протокол (для Wialon)</source>
        <translation>Text protocol (for Wialon)</translation>
    </message>
    <message>
        <source>Состав сообщения</source>
        <translation>Message contents</translation>
    </message>
    <message>
        <source>Время,  координаты (21 байт) </source>
        <translation>Time, coordinates (21 bytes) </translation>
    </message>
    <message>
        <source>Маска (4 байта)</source>
        <translation>Mask (4 bytes)</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Всего: %1 байт</source>
        <translation>Total: %1 bytes</translation>
    </message>
    <message>
        <source>Доступ в сеть интернет, Пароль</source>
        <translation>Internet access, Password</translation>
    </message>
    <message>
        <source>IP адрес сервера</source>
        <translation>Server IP address</translation>
    </message>
    <message>
        <source>Доступ к серверу, Пароль</source>
        <translation>Server access, Password</translation>
    </message>
    <message>
        <source>значение вне допустимого диапазона %1 … %2; оставлено как есть, пока его не изменят</source>
        <translation>value outside the allowed range %1 … %2; kept as it is until it is changed</translation>
    </message>
    <message>
        <source>Ошибка данных</source>
        <translation>Data error</translation>
    </message>
    <message>
        <source>Номер порта сервера должен быть числом от 1 до 65535.</source>
        <translation>The server port number must be a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Длина сообщения превышет 120 байт.
Уменьшите количество параметров.</source>
        <translation>The message is longer than 120 bytes.
Choose fewer parameters.</translation>
    </message>
    <message>
        <source>Повтор GPRS соединения, (ms)</source>
        <translation>GPRS connection retry, (ms)</translation>
    </message>
</context>
<context>
    <name>z51::pages::DiagnosticChart</name>
    <message>
        <source>Аналоговые входы (out) и спутники GPS, последние 10 минут. Щелчок по легенде скрывает или показывает линию.</source>
        <translation>Analogue inputs (out) and GPS satellites, the last 10 minutes. A click on the legend hides or shows a line.</translation>
    </message>
    <message>
        <source>спутники</source>
        <translation>satellites</translation>
    </message>
    <message>
        <source>Спутники</source>
        <translation>Satellites</translation>
    </message>
</context>
<context>
    <name>z51::pages::DiagnosticPage</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Состояние трекера</source>
        <translation>Tracker state</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Калибровка</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Очистить график</source>
        <translation>Clear the chart</translation>
    </message>
    <message>
        <source>Сохранить CSV</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>Сохранить точки графика в файл CSV</source>
        <translation>Save the chart&apos;s points to a CSV file</translation>
    </message>
    <message>
        <source>Диагностика...</source>
        <translation>Diagnostics...</translation>
    </message>
    <message>
        <source>Калибровка...</source>
        <translation>Calibration...</translation>
    </message>
    <message>
        <source>Калибровка запущена.</source>
        <translation>Calibration started.</translation>
    </message>
    <message>
        <source>Дождитесь звукового сигнала ...</source>
        <translation>Wait for the beep ...</translation>
    </message>
</context>
<context>
    <name>z51::pages::FirmwarePage</name>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Обновление</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Старт обновления</source>
        <translation>Start the update</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Остановить передачу после текущего фрагмента</source>
        <translation>Stop the transfer after the current part</translation>
    </message>
    <message>
        <source>Порт устройства</source>
        <translation>Device port</translation>
    </message>
    <message>
        <source>Поиск порта</source>
        <translation>Find port</translation>
    </message>
    <message>
        <source>ID номер</source>
        <translation>ID number</translation>
    </message>
    <message>
        <source>Вывести идентификационный номер прибора</source>
        <translation>Show the device&apos;s identification number</translation>
    </message>
    <message>
        <source>Версия ПО</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Вывод номера версии прибора и программы </source>
        <translation>Show the device and firmware version </translation>
    </message>
    <message>
        <source>Сообщения обновления</source>
        <translation>Update messages</translation>
    </message>
    <message>
        <source>Идёт обновление прошивки. Прервать его? Прежняя прошивка останется в трекере.</source>
        <translation>A firmware update is running. Stop it? The old firmware stays in the tracker.</translation>
    </message>
    <message>
        <source>Чтение версии...</source>
        <translation>Reading the version...</translation>
    </message>
    <message>
        <source>Тип устройства   : </source>
        <translation>Device type      : </translation>
    </message>
    <message>
        <source>Версия прошивки : </source>
        <translation>Firmware version : </translation>
    </message>
    <message>
        <source>Чтение номера...</source>
        <translation>Reading the number...</translation>
    </message>
    <message>
        <source>Идентификационный номер:</source>
        <translation>Identification number:</translation>
    </message>
    <message>
        <source>Введите номер</source>
        <translation>Enter the number</translation>
    </message>
    <message>
        <source>номер</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Запись номера...</source>
        <translation>Writing the number...</translation>
    </message>
    <message>
        <source>Установлен серийный номер:</source>
        <translation>Serial number set:</translation>
    </message>
    <message>
        <source>Перезагрузка, дождитесь звукового сигнала ...</source>
        <translation>Restarting, wait for the beep ...</translation>
    </message>
    <message>
        <source>Устройство уже содержит новейшую или равную версию.
                         Обновлять или нет?</source>
        <translation>The device already holds the newest or an equal version.
                         Update or not?</translation>
    </message>
    <message>
        <source>Продолжить обновление без резервной копии?</source>
        <translation>Go on with the update without a backup?</translation>
    </message>
    <message>
        <source>Новая версия програмы загружена.
Для применения нужна перезагрузка.
Перегрузить прибор сейчас ?</source>
        <translation>The new firmware is loaded.
It takes effect after a restart.
Restart the device now?</translation>
    </message>
    <message>
        <source>Перезагрузка трекера...</source>
        <translation>Restarting the tracker...</translation>
    </message>
    <message>
        <source>Трекер вернулся на порт </source>
        <translation>The tracker came back on the port </translation>
    </message>
    <message>
        <source>Трекер занят (%1). Обновление можно начать, когда обмен закончится или будет остановлен.</source>
        <translation>The tracker is busy (%1). The update can start when the exchange ends or is stopped.</translation>
    </message>
    <message>
        <source>После обновления возможно произойдет сброс настроек.
Рекомендуется сохранить текущие настройки. (Кнопка &quot;Сохранить в файл&quot;).
Начать обновление ?</source>
        <translation>The update may reset the settings.
Saving the current settings first is advised (&quot;Save to file&quot;).
Start the update?</translation>
    </message>
    <message>
        <source>Обновление прошивки...</source>
        <translation>Updating the firmware...</translation>
    </message>
    <message>
        <source>Идёт обновление прошивки. Прервать его и закрыть программу? Прежняя прошивка останется в трекере.</source>
        <translation>A firmware update is running. Stop it and close the program? The old firmware stays in the tracker.</translation>
    </message>
    <message>
        <source>Ошибка обновления.</source>
        <translation>Update error.</translation>
    </message>
</context>
<context>
    <name>z51::pages::GridPage</name>
    <message>
        <source>разовый</source>
        <translation>one-shot</translation>
    </message>
    <message>
        <source>циклический</source>
        <translation>cyclic</translation>
    </message>
    <message>
        <source>Ошибка данных</source>
        <translation>Data error</translation>
    </message>
    <message>
        <source>: длиннее %1 символов.</source>
        <translation>: longer than %1 characters.</translation>
    </message>
    <message>
        <source> обрезано до %1 символов</source>
        <translation> cut to %1 characters</translation>
    </message>
</context>
<context>
    <name>z51::pages::GridPages</name>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Период, мс</source>
        <translation>Period, ms</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Действий</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Циклические таймера</source>
        <translation>Cyclic timers</translation>
    </message>
    <message>
        <source>Период таймеров устанавливается в миллисекундах. Если таймер не используется  необходимо установить период равным нулю. Циклический таймер запускается автоматически при включении и перезапускается после срабатывания</source>
        <translation>Timer periods are set in milliseconds. A timer not in use needs the period zero. A cyclic timer starts by itself at power-on and starts again after it fires</translation>
    </message>
    <message>
        <source>Входящие</source>
        <translation>Incoming</translation>
    </message>
    <message>
        <source>Исходящие</source>
        <translation>Outgoing</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Текст SMS, (только латиница)</source>
        <translation>SMS text, (Latin letters only)</translation>
    </message>
    <message>
        <source>Исходящие SMS</source>
        <translation>Outgoing SMS</translation>
    </message>
    <message>
        <source>Список тегов</source>
        <translation>List of tags</translation>
    </message>
    <message>
        <source>При получении SMS с заданным содержимым (командой), или получении GPRS сообщения с текстом команды  генерируется соответствующее событие -  &quot;Command#&quot;</source>
        <translation>When an SMS with the given text (a command) or a GPRS message with the command&apos;s text arrives, the matching event is raised: &quot;Command#&quot;</translation>
    </message>
    <message>
        <source>Текст команды (только латиница)</source>
        <translation>Command text (Latin letters only)</translation>
    </message>
    <message>
        <source>Кол-во акций</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Пример запроса:  *100#  (*# обязательно) . Поле &quot;Телефон&quot; - номер на который отсылается SMS с ответом.</source>
        <translation>Example request: *100# (* and # are needed). &quot;Phone&quot; is the number the answer is sent to by SMS.</translation>
    </message>
    <message>
        <source>Имя #</source>
        <translation>Name #</translation>
    </message>
    <message>
        <source>*запрос#</source>
        <translation>*request#</translation>
    </message>
    <message>
        <source>USSD Запросы</source>
        <translation>USSD requests</translation>
    </message>
    <message>
        <source>Устройство может находится в одном из 4-х режимов. В зависимости от режима изменяется реакция устройства на возникающие события. После включения всегда устанавливается режим &quot;Mode0&quot;.</source>
        <translation>The device is always in one of 4 modes. How it answers events depends on the mode. After power-on the mode is always &quot;Mode0&quot;.</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Пользовательское имя</source>
        <translation>User&apos;s name</translation>
    </message>
    <message>
        <source>Список  режимов</source>
        <translation>List of modes</translation>
    </message>
</context>
<context>
    <name>z51::pages::IgnitionRuleDialog</name>
    <message>
        <source>Дискретный вход DI2 - вывод 11 разъема</source>
        <translation>Discrete input DI2 - connector pin 11</translation>
    </message>
    <message>
        <source>Дискретный вход DI3 - вывод 12 разъема</source>
        <translation>Discrete input DI3 - connector pin 12</translation>
    </message>
    <message>
        <source>Дискретный вход DI4 - вывод 6 разъема</source>
        <translation>Discrete input DI4 - connector pin 6</translation>
    </message>
    <message>
        <source>Дискретный вход DI5 - вывод 4 разъема</source>
        <translation>Discrete input DI5 - connector pin 4</translation>
    </message>
    <message>
        <source>Мастер подключения зажигания</source>
        <translation>Ignition connection wizard</translation>
    </message>
    <message>
        <source>Выберите вход к которому подключено зажигание</source>
        <translation>Choose the input the ignition is connected to</translation>
    </message>
    <message>
        <source>Разъём трекера</source>
        <translation>The tracker&apos;s connector</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>z51::pages::InputsOutputsPage</name>
    <message>
        <source>Фильтрация помех</source>
        <translation>Noise filtering</translation>
    </message>
    <message>
        <source>Минимальная длина импульса для входов  DI0, DI1 (x0.1мс)</source>
        <translation>Shortest pulse for inputs DI0, DI1 (x0.1 ms)</translation>
    </message>
    <message>
        <source>Минимальная длина импульса для входов  DI2... DI5 (мс)</source>
        <translation>Shortest pulse for inputs DI2... DI5 (ms)</translation>
    </message>
    <message>
        <source>Разрешение  выходов</source>
        <translation>Outputs allowed</translation>
    </message>
    <message>
        <source>Разрешенные выхода будут доступны для управления</source>
        <translation>The outputs allowed can be controlled</translation>
    </message>
    <message>
        <source>Выход %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>Дискретные</source>
        <translation>Discrete</translation>
    </message>
    <message>
        <source>Аналоговые входы</source>
        <translation>Analogue inputs</translation>
    </message>
    <message>
        <source>Аналоговые</source>
        <translation>Analogue</translation>
    </message>
    <message>
        <source>Режимы работы счетчиков</source>
        <translation>Counter modes</translation>
    </message>
    <message>
        <source>Включить режим частотомера счетчика С0</source>
        <translation>Counter C0 measures frequency</translation>
    </message>
    <message>
        <source>Включить режим частотомера счетчика С1</source>
        <translation>Counter C1 measures frequency</translation>
    </message>
    <message>
        <source>Настройка событий счетчиков</source>
        <translation>Counter events</translation>
    </message>
    <message>
        <source>    Для генерации событий &quot;CountStart&quot; и &quot;CountStop&quot; (появление и остановка потока импульсов) необходимо задать параметры: период подстчета импульсов и количество импульсов за период.</source>
        <translation>    To raise the &quot;CountStart&quot; and &quot;CountStop&quot; events (pulses starting and stopping), set the counting period and the number of pulses in a period.</translation>
    </message>
    <message>
        <source>Период подсчета импульсов, мс</source>
        <translation>Pulse counting period, ms</translation>
    </message>
    <message>
        <source>Количество импульсов за период для события &quot;CountStart&quot;</source>
        <translation>Pulses in a period for the &quot;CountStart&quot; event</translation>
    </message>
    <message>
        <source>Количество импульсов за период для события &quot;CountStop&quot;</source>
        <translation>Pulses in a period for the &quot;CountStop&quot; event</translation>
    </message>
    <message>
        <source>Счетчики</source>
        <translation>Counters</translation>
    </message>
    <message>
        <source>Один цифровой датчик уровня с неизвестным адресом (255)</source>
        <translation>One digital level sensor, address unknown (255)</translation>
    </message>
    <message>
        <source>Один цифровой датчик уровня с  адресом  &quot;1&quot;</source>
        <translation>One digital level sensor with address &quot;1&quot;</translation>
    </message>
    <message>
        <source>Два цифровых  датчика уровня с адресами  &quot;1&quot; и &quot;2&quot;</source>
        <translation>Two digital level sensors with addresses &quot;1&quot; and &quot;2&quot;</translation>
    </message>
    <message>
        <source>CAN выключен</source>
        <translation>CAN off</translation>
    </message>
    <message>
        <source>Протокол FMS: уровень топлива в AI12, расход топлива в С0.</source>
        <translation>FMS protocol: fuel level in AI12, fuel used in C0.</translation>
    </message>
    <message>
        <source>Режим работы RS485 порта</source>
        <translation>RS485 port mode</translation>
    </message>
    <message>
        <source>Режим работы CAN порта</source>
        <translation>CAN port mode</translation>
    </message>
    <message>
        <source>RS485 и CAN</source>
        <translation>RS485 and CAN</translation>
    </message>
    <message>
        <source>  Вход</source>
        <translation>  Input</translation>
    </message>
    <message>
        <source>Фильтр (сек)</source>
        <translation>Filter (s)</translation>
    </message>
    <message>
        <source>Количество импульсов для события &quot;CountStart&quot;</source>
        <translation>Pulses for the &quot;CountStart&quot; event</translation>
    </message>
    <message>
        <source>Количество импульсов для события &quot;CountStop&quot;</source>
        <translation>Pulses for the &quot;CountStop&quot; event</translation>
    </message>
    <message>
        <source>Минимальная длина импульса для входов DI0, DI1</source>
        <translation>Shortest pulse for inputs DI0, DI1</translation>
    </message>
    <message>
        <source>Минимальная длина импульса для входов DI2... DI5</source>
        <translation>Shortest pulse for inputs DI2... DI5</translation>
    </message>
    <message>
        <source>AI%1, фильтр</source>
        <translation>AI%1, filter</translation>
    </message>
    <message>
        <source>Ошибка данных</source>
        <translation>Data error</translation>
    </message>
    <message>
        <source>Значение фильтра должно быть в диапазоне 0...255</source>
        <translation>The filter must be within 0...255</translation>
    </message>
</context>
<context>
    <name>z51::pages::LogChartsView</name>
    <message>
        <source>Вторая линия:</source>
        <translation>Second line:</translation>
    </message>
    <message>
        <source>Высота, м</source>
        <translation>Height, m</translation>
    </message>
    <message>
        <source>Спутники (FULL)</source>
        <translation>Satellites (FULL)</translation>
    </message>
    <message>
        <source>Аналоговый вход A0 (FULL)</source>
        <translation>Analogue input A0 (FULL)</translation>
    </message>
    <message>
        <source>Скорость, км/ч</source>
        <translation>Speed, km/h</translation>
    </message>
    <message>
        <source>Выбранная запись</source>
        <translation>Chosen record</translation>
    </message>
    <message>
        <source>км/ч</source>
        <translation>km/h</translation>
    </message>
</context>
<context>
    <name>z51::pages::LogEntryModel</name>
    <message>
        <source>Нет координат (приёмник без решения)</source>
        <translation>No position (the receiver has no fix)</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Широта</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Долгота</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Курс</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Спутники</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Содержимое</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>z51::pages::LogPage</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>текст с разделителями | *.txt</source>
        <translation>delimited text | *.txt</translation>
    </message>
    <message>
        <source>kml фалы | *.kml;;GPX | *.gpx;;CSV (UTF-8) | *.csv</source>
        <translation>KML files | *.kml;;GPX | *.gpx;;CSV (UTF-8) | *.csv</translation>
    </message>
    <message>
        <source>Кол-во записей</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source>Показать состояние журнала</source>
        <translation>Show the state of the log</translation>
    </message>
    <message>
        <source>Считать</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Считать журнал </source>
        <translation>Read the log </translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Остановить процесс чтения</source>
        <translation>Stop the read</translation>
    </message>
    <message>
        <source>Очистить журнал</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <source>Удалить все записи из прибора</source>
        <translation>Delete every record from the device</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить считанный журнал в файл</source>
        <translation>Save the log read to a file</translation>
    </message>
    <message>
        <source>Экспорт в KML</source>
        <translation>Export to KML</translation>
    </message>
    <message>
        <source>Создание файла трека для просмотра в программе &quot;Google Планета Земля&quot;</source>
        <translation>Make a track file to view in &quot;Google Earth&quot;</translation>
    </message>
    <message>
        <source>Открыть журнал из файла...</source>
        <translation>Open log from file...</translation>
    </message>
    <message>
        <source>Показать журнал, сохранённый раньше (в том числе другим компьютером)</source>
        <translation>Show a log saved before (on another computer too)</translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Весь трек</source>
        <translation>Whole track</translation>
    </message>
    <message>
        <source>Показать весь трек</source>
        <translation>Show the whole track</translation>
    </message>
    <message>
        <source>Сохранить изображение...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Сохранить карту как рисунок PNG или SVG</source>
        <translation>Save the map as a PNG or SVG picture</translation>
    </message>
    <message>
        <source>Подложка карты</source>
        <translation>Map background</translation>
    </message>
    <message>
        <source>Источник подложки...</source>
        <translation>Background source...</translation>
    </message>
    <message>
        <source>Адрес рисунков карты и подпись их источника</source>
        <translation>The address of the map tiles and their source&apos;s credit</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Рисунки карты под треком (нужен доступ в интернет)</source>
        <translation>Map tiles under the track (needs internet access)</translation>
    </message>
    <message>
        <source>Программа собрана без Qt Network: подложки нет</source>
        <translation>The program was built without Qt Network: no background</translation>
    </message>
    <message>
        <source>Включить CAN</source>
        <translation>Turn CAN on</translation>
    </message>
    <message>
        <source>Служебные настройки</source>
        <translation>Service settings</translation>
    </message>
    <message>
        <source>Чтение состояния журнала...</source>
        <translation>Reading the state of the log...</translation>
    </message>
    <message>
        <source>Чтение журнала...</source>
        <translation>Reading the log...</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Стереть журнал? Вы уверены?</source>
        <translation>Erase the log? Are you sure?</translation>
    </message>
    <message>
        <source>Очистка журнала...</source>
        <translation>Clearing the log...</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Записей: %1</source>
        <translation>Records: %1</translation>
    </message>
    <message>
        <source>с %1 по %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>пройдено %1 км</source>
        <translation>%1 km travelled</translation>
    </message>
    <message>
        <source>наибольшая скорость %1 км/ч</source>
        <translation>highest speed %1 km/h</translation>
    </message>
    <message>
        <source>самый долгий перерыв без координат %1 мин (с %2)</source>
        <translation>longest time without a position %1 min (from %2)</translation>
    </message>
    <message>
        <source>текст с разделителями (*.txt);;Все файлы (*)</source>
        <translation>delimited text (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png);;Рисунок SVG (*.svg)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Трек</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;</source>
        <translation>Could not write the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Адрес рисунков карты, с {z} (масштаб), {x} и {y} (номер рисунка):</source>
        <translation>The address of the map tiles, with {z} (zoom), {x} and {y} (the tile):</translation>
    </message>
    <message>
        <source>Адрес подложки &quot;%1&quot; не подходит: %2.</source>
        <translation>The background address &quot;%1&quot; will not do: %2.</translation>
    </message>
    <message>
        <source>Подпись источника на карте (её требуют правила сервера):</source>
        <translation>The source&apos;s credit on the map (the server&apos;s rules ask for it):</translation>
    </message>
    <message>
        <source>Чтение остановлено: считано записей %1.</source>
        <translation>Reading stopped: %1 records read.</translation>
    </message>
    <message>
        <source>Журнал пуст: считайте его кнопкой &quot;Считать&quot; или откройте из файла.</source>
        <translation>The log is empty: read it with &quot;Read&quot; or open it from a file.</translation>
    </message>
    <message>
        <source>Файл %1 записан, но трек в нём пуст: в журнале нет координат (записей GPS и FULL).</source>
        <translation>The file %1 is written, but its track is empty: the log holds no positions (GPS and FULL records).</translation>
    </message>
    <message>
        <source>наибольшая скорость неизвестна (в тексте журнала нет скоростей)</source>
        <translation>highest speed unknown (the log text holds no speeds)</translation>
    </message>
    <message>
        <source>GPS %1, FULL %2, SENSORS %3, EVENT %4, состояний %5, прочих %6</source>
        <translation>GPS %1, FULL %2, SENSORS %3, EVENT %4, states %5, other %6</translation>
    </message>
</context>
<context>
    <name>z51::pages::LogTableView</name>
    <message>
        <source>Вид:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>все</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Записи с событием или все</source>
        <translation>Records with an event or all</translation>
    </message>
    <message>
        <source>все записи</source>
        <translation>all records</translation>
    </message>
    <message>
        <source>только с событием</source>
        <translation>with an event only</translation>
    </message>
    <message>
        <source>Поиск:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Время, к которому перейти</source>
        <translation>Time to go to</translation>
    </message>
    <message>
        <source>Перейти ко времени</source>
        <translation>Go to time</translation>
    </message>
    <message>
        <source>Записи журнала</source>
        <translation>Log records</translation>
    </message>
</context>
<context>
    <name>z51::pages::MessageTagsDialog</name>
    <message>
        <source>Правильность определения координат</source>
        <translation>Whether the position is valid</translation>
    </message>
    <message>
        <source>Долгота в виде E(W)gg.ggggggg</source>
        <translation>Longitude as E(W)gg.ggggggg</translation>
    </message>
    <message>
        <source>Широта в виде N(S)gg.ggggggg</source>
        <translation>Latitude as N(S)gg.ggggggg</translation>
    </message>
    <message>
        <source>Долгота в виде E(W)ggg mm.mmmm</source>
        <translation>Longitude as E(W)ggg mm.mmmm</translation>
    </message>
    <message>
        <source>Широта в виде N(S)gg mm.mmmm</source>
        <translation>Latitude as N(S)gg mm.mmmm</translation>
    </message>
    <message>
        <source>Долгота в виде E(W)ggg mm&apos; ss.ss&apos;&apos;</source>
        <translation>Longitude as E(W)ggg mm&apos; ss.ss&apos;&apos;</translation>
    </message>
    <message>
        <source>Широта в виде N(S)gg mm&apos; ss.ss&apos;&apos;</source>
        <translation>Latitude as N(S)gg mm&apos; ss.ss&apos;&apos;</translation>
    </message>
    <message>
        <source>Скорость м/с</source>
        <translation>Speed m/s</translation>
    </message>
    <message>
        <source>Скорость км/ч</source>
        <translation>Speed km/h</translation>
    </message>
    <message>
        <source>Состояние входов 0-31</source>
        <translation>State of inputs 0-31</translation>
    </message>
    <message>
        <source>Состояние выходов 0-15</source>
        <translation>State of outputs 0-15</translation>
    </message>
    <message>
        <source>Аналоговый вход 0</source>
        <translation>Analogue input 0</translation>
    </message>
    <message>
        <source>Аналоговый вход 1</source>
        <translation>Analogue input 1</translation>
    </message>
    <message>
        <source>UTC время целым числом</source>
        <translation>UTC time as a whole number</translation>
    </message>
    <message>
        <source>UTC время строкой дд.мм.гггг чч.мм.сс</source>
        <translation>UTC time as text dd.mm.yyyy hh.mm.ss</translation>
    </message>
    <message>
        <source>Направление движения в градусах</source>
        <translation>Direction of travel in degrees</translation>
    </message>
    <message>
        <source>Список тегов</source>
        <translation>List of tags</translation>
    </message>
    <message>
        <source>Теги сообщений</source>
        <translation>Message tags</translation>
    </message>
    <message>
        <source>Двойной щелчок копирует тег в буфер обмена</source>
        <translation>A double click copies the tag to the clipboard</translation>
    </message>
    <message>
        <source>Двойной щелчок по строке копирует тег в буфер обмена.</source>
        <translation>A double click on a row copies its tag to the clipboard.</translation>
    </message>
    <message>
        <source>Тег</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>z51::pages::RuleEditDialog</name>
    <message>
        <source>1. Выберите событие</source>
        <translation>1. Choose the event</translation>
    </message>
    <message>
        <source>Описание события</source>
        <translation>About the event</translation>
    </message>
    <message>
        <source>2. Выберите действие</source>
        <translation>2. Choose the action</translation>
    </message>
    <message>
        <source>Описание действия</source>
        <translation>About the action</translation>
    </message>
    <message>
        <source>3. Установите режимы, в которых выбранная пара будет активна</source>
        <translation>3. Set the modes in which the pair is active</translation>
    </message>
    <message>
        <source>РЕЖИМ</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>СОБЫТИЯ</source>
        <translation>EVENTS</translation>
    </message>
    <message>
        <source>ДЕЙСТВИЯ</source>
        <translation>ACTIONS</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>none chosen</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Не выбран ни один режим.</source>
        <translation>No mode is chosen.</translation>
    </message>
</context>
<context>
    <name>z51::pages::RulesPage</name>
    <message>
        <source>Фильт событий</source>
        <translation>Event filter</translation>
    </message>
    <message>
        <source>Фильт действий</source>
        <translation>Action filter</translation>
    </message>
    <message>
        <source>Фильтр  режимов</source>
        <translation>Mode filter</translation>
    </message>
    <message>
        <source>Все события</source>
        <translation>All events</translation>
    </message>
    <message>
        <source>Все действия</source>
        <translation>All actions</translation>
    </message>
    <message>
        <source>Все режимы</source>
        <translation>All modes</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>При возникновении события:</source>
        <translation>When the event occurs:</translation>
    </message>
    <message>
        <source>необходимо сделать следующее:</source>
        <translation>do the following:</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Добавить...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>код %1 (неизвестен)</source>
        <translation>code %1 (unknown)</translation>
    </message>
    <message>
        <source>Проверка правил: замечаний нет.</source>
        <translation>Rules check: no findings.</translation>
    </message>
    <message>
        <source>Проверка правил: правил с замечаниями: %1.</source>
        <translation>Rules check: rules with findings: %1.</translation>
    </message>
    <message>
        <source>Добавление события</source>
        <translation>Adding an event</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Выбранное Вами событие + действие уже имеется.</source>
        <translation>The event + action you chose is there already.</translation>
    </message>
    <message>
        <source>Достигнуто максимальное количество событий</source>
        <translation>The largest number of events is reached</translation>
    </message>
    <message>
        <source>Изменение свойств события</source>
        <translation>Changing the event</translation>
    </message>
</context>
<context>
    <name>z51::pages::TileSettings</name>
    <message>
        <source>© участники OpenStreetMap</source>
        <translation>© OpenStreetMap contributors</translation>
    </message>
    <message>
        <source>адрес должен начинаться с http:// или https://</source>
        <translation>the address must start with http:// or https://</translation>
    </message>
    <message>
        <source>в адресе нет %1</source>
        <translation>the address has no %1</translation>
    </message>
</context>
<context>
    <name>z51::pages::TrackMapView</name>
    <message>
        <source>Нет координат с </source>
        <translation>No position since </translation>
    </message>
    <message>
        <source>В журнале нет координат</source>
        <translation>The log holds no positions</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Скорость, км/ч</source>
        <translation>Speed, km/h</translation>
    </message>
    <message>
        <source>событие</source>
        <translation>event</translation>
    </message>
    <message>
        <source>нет координат</source>
        <translation>no position</translation>
    </message>
    <message>
        <source>%1 км</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 м</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>неизвестна</source>
        <translation>unknown</translation>
    </message>
</context>
<context>
    <name>z51::pages::TrackPage</name>
    <message>
        <source>Режим качества записи трека</source>
        <translation>Track recording quality</translation>
    </message>
    <message>
        <source>Данный парметр влияет на алгоритм вычисления точек трека. Для режима &quot;город&quot; трек описывается подробно, но большим количеством точек, что влияет на траффик. Режим &quot;трасса&quot; соответственно наоборот.</source>
        <translation>This parameter sets how the track&apos;s points are computed. In &quot;city&quot; mode the track is described in detail, with many points, which costs traffic. &quot;Highway&quot; mode is the other way round.</translation>
    </message>
    <message>
        <source>город (подробный трек, много точек)</source>
        <translation>city (a detailed track, many points)</translation>
    </message>
    <message>
        <source>норма (оптимальный режим)</source>
        <translation>normal (the best balance)</translation>
    </message>
    <message>
        <source>трасса  (мало точек, приблизительный трек)</source>
        <translation>highway (few points, an approximate track)</translation>
    </message>
    <message>
        <source>Порог минимальной скорости</source>
        <translation>Lowest speed</translation>
    </message>
    <message>
        <source>Данный параметр используется для фильтрации эффекта &quot;звезды&quot; (запись ошибочного трека во время стоянки) и генерации событий &quot;TrackStop&quot; и &quot;TrackStart&quot;. Для автомобиля обычно равно 10 км/ч. Для выключения надо ввести 0.</source>
        <translation>This parameter filters the &quot;star&quot; effect (a false track recorded while standing) and raises the &quot;TrackStop&quot; and &quot;TrackStart&quot; events. For a car it is usually 10 km/h. Enter 0 to turn it off.</translation>
    </message>
    <message>
        <source>км/ч</source>
        <translation>km/h</translation>
    </message>
</context>
<context>
    <name>z51::tools::Language</name>
    <message>
        <source>язык может быть ru или en</source>
        <translation>the language can be ru or en</translation>
    </message>
</context>
<context>
    <name>z51ctl</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>(нет ответа: считаю &quot;нет&quot;)</source>
        <translation>(no answer: taking it as &quot;no&quot;)</translation>
    </message>
    <message>
        <source>Журнал настройки:</source>
        <translation>Provisioning journal:</translation>
    </message>
    <message>
        <source>ports: лишние аргументы</source>
        <translation>ports: too many arguments</translation>
    </message>
    <message>
        <source>find: лишние аргументы</source>
        <translation>find: too many arguments</translation>
    </message>
    <message>
        <source>id: лишние аргументы</source>
        <translation>id: too many arguments</translation>
    </message>
    <message>
        <source>version: лишние аргументы</source>
        <translation>version: too many arguments</translation>
    </message>
    <message>
        <source>restart: лишние аргументы</source>
        <translation>restart: too many arguments</translation>
    </message>
    <message>
        <source>log clear --yes (журнал стирается без вопроса, поэтому нужен --yes)</source>
        <translation>log clear --yes (the log is erased without a question, hence --yes)</translation>
    </message>
    <message>
        <source>неизвестная команда %1</source>
        <translation>unknown command %1</translation>
    </message>
    <message>
        <source>--port без имени порта</source>
        <translation>--port without a port name</translation>
    </message>
    <message>
        <source>--trace без имени файла</source>
        <translation>--trace without a file name</translation>
    </message>
    <message>
        <source>порт %1 указан дважды</source>
        <translation>port %1 given twice</translation>
    </message>
    <message>
        <source>несколько --port: только settings write, settings read -o ПАПКА и firmware update --yes</source>
        <translation>several --port: only settings write, settings read -o FOLDER and firmware update --yes</translation>
    </message>
    <message>
        <source>firmware update на нескольких трекерах: нужен --yes (вопросы задать некому)</source>
        <translation>firmware update on several trackers: --yes is needed (there is nobody to ask)</translation>
    </message>
    <message>
        <source>settings read на нескольких трекерах: -o ПАПКА</source>
        <translation>settings read on several trackers: -o FOLDER</translation>
    </message>
    <message>
        <source>доступно только в сервисной сборке</source>
        <translation>available in the service build only</translation>
    </message>
    <message>
        <source>Установлен серийный номер:</source>
        <translation>Serial number set:</translation>
    </message>
    <message>
        <source>Тип устройства   : </source>
        <translation>Device type      : </translation>
    </message>
    <message>
        <source>Версия прошивки : </source>
        <translation>Firmware version: </translation>
    </message>
    <message>
        <source>Команда перезагрузки отправлена.</source>
        <translation>Restart command sent.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value (0 ... 65.535 В)</source>
        <translation>&apos;%1&apos; is not a valid floating point value (0 ... 65.535 V)</translation>
    </message>
    <message>
        <source>Калибровка запущена.
Дождитесь звукового сигнала ...
</source>
        <translation>Calibration started.
Wait for the beep ...
</translation>
    </message>
    <message>
        <source>Тип: %1
Версия: %2
Длина: %3
CRC: %4
</source>
        <translation>Type: %1
Version: %2
Length: %3
CRC: %4
</translation>
    </message>
    <message>
        <source>Устройство уже содержит новейшую или равную версию (%1). Обновлять или нет?</source>
        <translation>The device already has the newest or an equal version (%1). Update anyway?</translation>
    </message>
    <message>
        <source>Фрагменты</source>
        <translation>Fragments</translation>
    </message>
    <message>
        <source>Новая версия програмы загружена. Для применения нужна перезагрузка. Перегрузить прибор сейчас?</source>
        <translation>The new program version is loaded. A restart is needed to apply it. Restart the device now?</translation>
    </message>
    <message>
        <source>Дождитесь звукового сигнала от трекера.</source>
        <translation>Wait for the beep from the tracker.</translation>
    </message>
    <message>
        <source>Трекер вернулся на порт %1</source>
        <translation>The tracker came back on port %1</translation>
    </message>
    <message>
        <source>После обновления возможно произойдет сброс настроек. Начать обновление прошивки трекера?</source>
        <translation>The settings may be reset after the update. Start updating the tracker&apos;s firmware?</translation>
    </message>
    <message>
        <source>Обновление не начато (без резервной копии: --no-backup).</source>
        <translation>Update not started (without a backup: --no-backup).</translation>
    </message>
    <message>
        <source>Трекер не ответил в течение 30 с после перезагрузки. Дождитесь звукового сигнала и проверьте версию: z51ctl version</source>
        <translation>The tracker did not answer within 30 s after the restart. Wait for the beep and check the version: z51ctl version</translation>
    </message>
    <message>
        <source>Встроенный образ прошивки не найден</source>
        <translation>The built-in firmware image was not found</translation>
    </message>
    <message>
        <source>Запись отменена</source>
        <translation>Write cancelled</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Трекер</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Time, s</translation>
    </message>
    <message>
        <source>Успешно: %1 из %2</source>
        <translation>Succeeded: %1 of %2</translation>
    </message>
    <message>
        <source>дата вида 2026-12-01 или 2026-12-01T08:00:00Z, а не %1</source>
        <translation>a date like 2026-12-01 or 2026-12-01T08:00:00Z, not %1</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>(не отправлено)</source>
        <translation>(not sent)</translation>
    </message>
    <message>
        <source>Записей нет.</source>
        <translation>No records.</translation>
    </message>
    <message>
        <source>Сервер журнала не задан (--journal postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА)</source>
        <translation>No journal server set (--journal postgresql://USER@SERVER/DATABASE)</translation>
    </message>
    <message>
        <source>Отправлено записей: %1, осталось: %2</source>
        <translation>Records sent: %1, left: %2</translation>
    </message>
    <message>
        <source>Чтение журнала</source>
        <translation>Reading the log</translation>
    </message>
    <message>
        <source>файл %1 указан для двух выводов</source>
        <translation>file %1 given for two outputs</translation>
    </message>
    <message>
        <source>Считано записей:</source>
        <translation>Records read:</translation>
    </message>
    <message>
        <source>ч</source>
        <translation>h</translation>
    </message>
    <message>
        <source>мин</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Время: %1 - %2 (%3)</source>
        <translation>Time: %1 - %2 (%3)</translation>
    </message>
    <message>
        <source>Позиций с координатами: %1</source>
        <translation>Positions with coordinates: %1</translation>
    </message>
    <message>
        <source>Пройдено: %1 км</source>
        <translation>Travelled: %1 km</translation>
    </message>
    <message>
        <source>Самый долгий перерыв без координат: %1 (с %2)</source>
        <translation>Longest gap without coordinates: %1 (from %2)</translation>
    </message>
    <message>
        <source>Наибольшая скорость: %1 км/ч (%2)</source>
        <translation>Highest speed: %1 km/h (%2)</translation>
    </message>
    <message>
        <source>Предупреждение:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source>(не задаёт переменную, пропущена)</source>
        <translation>(sets no variable, skipped)</translation>
    </message>
    <message>
        <source>(пропущена)</source>
        <translation>(skipped)</translation>
    </message>
    <message>
        <source>Не войдет в текст настроек (строка из 50 символов или длиннее):</source>
        <translation>Will not go into the settings text (a text of 50 characters or longer):</translation>
    </message>
    <message>
        <source>Трекер разделит строку на запятой или точке с запятой:</source>
        <translation>The tracker will split the line at a comma or semicolon:</translation>
    </message>
    <message>
        <source>Не удалось создать папку &quot;%1&quot;: %2</source>
        <translation>Could not make the folder &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Настройки сохранены:</source>
        <translation>Settings saved:</translation>
    </message>
    <message>
        <source>(без резервной копии: --no-backup).</source>
        <translation>(without a backup: --no-backup).</translation>
    </message>
    <message>
        <source>Запись изменит переменных в трекере: %1 (файл задаёт %2, остальные не меняются)</source>
        <translation>The write changes variables in the tracker: %1 (the file sets %2, the others stay as they are)</translation>
    </message>
    <message>
        <source>Запись изменит переменных в трекере: %1 (файл задаёт %2, остальные возвращаются к значениям по умолчанию; только заданные файлом: --merge)</source>
        <translation>The write changes variables in the tracker: %1 (the file sets %2, the others return to their defaults; only the file&apos;s: --merge)</translation>
    </message>
    <message>
        <source>Настройки записаны.</source>
        <translation>Settings written.</translation>
    </message>
    <message>
        <source>Настройки записаны, но не проверены: трекер не отдал их обратно.</source>
        <translation>Settings written but not checked: the tracker did not give them back.</translation>
    </message>
    <message>
        <source>Настройки записаны и проверены.</source>
        <translation>Settings written and checked.</translation>
    </message>
    <message>
        <source>Трекер хранит не то, что записано (%1):</source>
        <translation>The tracker holds something other than what was written (%1):</translation>
    </message>
    <message>
        <source>Различий нет.</source>
        <translation>No differences.</translation>
    </message>
    <message>
        <source>Резервных копий нет.</source>
        <translation>No backups.</translation>
    </message>
    <message>
        <source>Замечаний нет.</source>
        <translation>No remarks.</translation>
    </message>
    <message>
        <source>--count должно быть больше нуля</source>
        <translation>--count must be greater than zero</translation>
    </message>
    <message>
        <source>Ожидание трекеров (Ctrl+C - завершить)</source>
        <translation>Waiting for trackers (Ctrl+C - finish)</translation>
    </message>
    <message>
        <source>Ожидание трекеров на портах %1 (Ctrl+C - завершить)</source>
        <translation>Waiting for trackers on ports %1 (Ctrl+C - finish)</translation>
    </message>
    <message>
        <source>Журнал настройки: %1 и сервер из --journal</source>
        <translation>Provisioning journal: %1 and the server from --journal</translation>
    </message>
    <message>
        <source>Журнал настройки: %1</source>
        <translation>Provisioning journal: %1</translation>
    </message>
    <message>
        <source>Завершение после трекеров, настройка которых идёт:</source>
        <translation>Finishing after the trackers being set up:</translation>
    </message>
    <message>
        <source>Трекер на %1...</source>
        <translation>Tracker on %1...</translation>
    </message>
    <message>
        <source>Трекеров: %1, с ошибкой: %2</source>
        <translation>Trackers: %1, failed: %2</translation>
    </message>
    <message>
        <source>Не отправлено на сервер журнала записей: %1 (отправить: z51ctl journal push)</source>
        <translation>Records not sent to the journal server: %1 (to send: z51ctl journal push)</translation>
    </message>
    <message>
        <source>Резервная копия не сохранена:</source>
        <translation>Backup not saved:</translation>
    </message>
    <message>
        <source>Резервная копия настроек трекера:</source>
        <translation>The tracker&apos;s settings backup:</translation>
    </message>
    <message>
        <source>Использование: z51ctl [--port PORT]... [--quiet] [--json] [--trace FILE] [--journal URL] [--lang ru|en] [--encoding cp1251|utf-8] COMMAND [ARGS]

  ports                          порты, которые проверяет поиск
  find                           найти трекер и запомнить его порт
  id                             идентификационный номер
  set-id N                       установить номер (сервисная сборка)
  version                        тип и версия прошивки трекера
  settings read [-o FILE]        считать настройки в файл настроек
  settings write [--no-verify] [--no-backup] [--merge] [--verbose] FILE
                                 записать файл настроек в трекер (с резервной
                                 копией прежних и проверкой записанного);
                                 --merge: менять только переменные из файла,
                                 --verbose: перечислить, что изменится
  settings text FILE             текст настроек, который будет отправлен
  settings check FILE            правила, которые не сработают как ожидается
  settings diff FILE [FILE]      отличия двух файлов или файла и трекера
  settings backups               резервные копии настроек трекеров
  log bounds                     состояние журнала
  log read [-o TEXT] [--kml KML] [--gpx GPX] [--csv CSV]
                                 считать журнал (текст; трек KML, GPX, CSV)
  log stats [FILE]               сводка журнала (трекера или файла журнала):
                                 записи по видам, время, пройденный путь,
                                 перерывы без координат, наибольшая скорость
  log clear --yes                стереть журнал
  firmware info                  встроенный образ прошивки
  firmware update [--yes] [--no-backup]
                                 обновить прошивку (с резервной копией настроек)
  firmware save-image FILE       сохранить образ (сервисная сборка)
  diag [--watch]                 диагностика (--watch: каждые 500 мс)
  calibrate AI_VOLTS BAT_VOLTS   калибровка (сервисная сборка)
  restart                        перезагрузить трекер
  codes FILE                     записать список кодов и переменных
  station --settings FILE [--firmware] [--ports PATTERN] [--count N]
                                 серийная настройка: каждому подключённому
                                 трекеру - резервная копия, прошивка (--firmware,
                                 если старше встроенной), настройки с проверкой;
                                 Ctrl+C - завершить после начатых трекеров
  journal [--id N] [--since DATE] [--csv]
                                 журнал настройки трекеров
  journal push                   отправить на сервер журнала неотправленные записи

Без --port используется запомненный порт (его запоминает find).
Несколько --port: settings write FILE, settings read -o ПАПКА и
firmware update --yes выполняются на всех трекерах сразу, затем печатается
таблица результатов.
--quiet: без индикатора хода операции.
--lang ru|en: язык сообщений (без него - выбранный в окне программы
или язык системы).
--encoding cp1251|utf-8: как читать файлы настроек (без него - по их байтам:
кодовая страница 1251, если файл не наверняка UTF-8).
--trace FILE: дописывать в FILE каждый отправленный и принятый кадр (время, порт,
направление, тип, байты) - для службы поддержки.
--journal postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА: общий журнал настройки на сервере
PostgreSQL (записи всегда сохраняются и на этом компьютере; без --journal -
сервер, заданный в окне программы).
--json: id, version, find, log bounds, log stats, diag, settings diff, settings check и journal
печатают один документ JSON.
Файлы настроек и журнала в кодовой странице 1251; на терминал текст выводится в UTF-8.
Файл настроек хранит только переменные, отличные от значений по умолчанию:
переменные, которых в файле нет, при записи возвращаются к значениям по
умолчанию (пустой файл сбрасывает все настройки), если не указан --merge.

Код завершения: 0 успех, 1 другая ошибка (файл, отказ), 2 ошибка в команде
(и вопрос, на который без --yes некому ответить), 3 порт не открывается,
4 нет ответа вовремя, 5 ответ не распознан. settings diff и settings check,
как diff(1): 0 нет различий или замечаний, 1 они есть, 2 файл не читается.
</source>
        <translation>Usage: z51ctl [--port PORT]... [--quiet] [--json] [--trace FILE] [--journal URL] [--lang ru|en] [--encoding cp1251|utf-8] COMMAND [ARGS]

  ports                          the ports the search tries
  find                           find the tracker and remember its port
  id                             identification number
  set-id N                       set the number (service build)
  version                        the tracker&apos;s firmware type and version
  settings read [-o FILE]        read the settings into a settings file
  settings write [--no-verify] [--no-backup] [--merge] [--verbose] FILE
                                 write a settings file to the tracker (with a
                                 backup of the old ones and a check of what was
                                 written); --merge: change only the file&apos;s
                                 variables, --verbose: list what changes
  settings text FILE             the settings text that would be sent
  settings check FILE            rules that will not work as expected
  settings diff FILE [FILE]      differences of two files or of a file and the tracker
  settings backups               the trackers&apos; settings backups
  log bounds                     the log&apos;s state
  log read [-o TEXT] [--kml KML] [--gpx GPX] [--csv CSV]
                                 read the log (text; track as KML, GPX, CSV)
  log stats [FILE]               the log&apos;s summary (the tracker&apos;s or a log file&apos;s):
                                 records by kind, time, distance travelled,
                                 gaps without a position, highest speed
  log clear --yes                erase the log
  firmware info                  the built-in firmware image
  firmware update [--yes] [--no-backup]
                                 update the firmware (with a settings backup)
  firmware save-image FILE       save the image (service build)
  diag [--watch]                 diagnostics (--watch: every 500 ms)
  calibrate AI_VOLTS BAT_VOLTS   calibration (service build)
  restart                        restart the tracker
  codes FILE                     write the list of codes and variables
  station --settings FILE [--firmware] [--ports PATTERN] [--count N]
                                 serial setup: every tracker plugged in gets a
                                 backup, the firmware (--firmware, when older
                                 than the built-in one), the settings with a check;
                                 Ctrl+C - finish after the trackers under way
  journal [--id N] [--since DATE] [--csv]
                                 the trackers&apos; provisioning journal
  journal push                   send the unsent records to the journal server

Without --port the remembered port is used (find remembers it).
Several --port: settings write FILE, settings read -o FOLDER and
firmware update --yes run on all the trackers at once, then a table of
results is printed.
--quiet: no progress indicator.
--lang ru|en: the language of messages (without it - the one chosen in the program&apos;s
window or the system&apos;s).
--encoding cp1251|utf-8: how settings files are read (without it, by their bytes:
code page 1251 unless the file is surely UTF-8).
--trace FILE: append to FILE every frame sent and received (time, port,
direction, type, bytes) - for support.
--journal postgresql://USER@SERVER/DATABASE: a shared provisioning journal on a
PostgreSQL server (records are always kept on this computer too; without --journal -
the server set in the program&apos;s window).
--json: id, version, find, log bounds, log stats, diag, settings diff, settings check and journal
print one JSON document.
Settings and log files are in code page 1251; text goes to a terminal in UTF-8.
A settings file keeps only the variables that differ from their defaults:
variables missing from the file return to their defaults when written
(an empty file resets all settings), unless --merge is given.

Exit status: 0 success, 1 other failure (file, refusal), 2 error in the command
(and a question nobody can answer without --yes), 3 the port does not open,
4 no reply in time, 5 reply not recognised. settings diff and settings check,
as diff(1): 0 no differences or findings, 1 there are some, 2 a file cannot be read.
</translation>
    </message>
    <message>
        <source>--encoding %1: кодировка может быть cp1251 или utf-8</source>
        <translation>--encoding %1: the encoding can be cp1251 or utf-8</translation>
    </message>
    <message>
        <source>firmware update --yes (вопрос задать некому, поэтому нужен --yes)</source>
        <translation>firmware update --yes (there is nobody to ask, so --yes is needed)</translation>
    </message>
    <message>
        <source>Обновление не начато.</source>
        <translation>The update was not started.</translation>
    </message>
    <message>
        <source>Запись отменена.</source>
        <translation>The write was cancelled.</translation>
    </message>
    <message>
        <source>Список кодов записан:</source>
        <translation>Code list written:</translation>
    </message>
    <message>
        <source>Записей: %1 (GPS %2, FULL %3, SENSORS %4, EVENT %5, состояний %6, прочих %7)</source>
        <translation>Records: %1 (GPS %2, FULL %3, SENSORS %4, EVENT %5, states %6, other %7)</translation>
    </message>
    <message>
        <source>Наибольшая скорость: неизвестна (в тексте журнала нет скоростей)</source>
        <translation>Highest speed: unknown (the log text holds no speeds)</translation>
    </message>
    <message>
        <source>Общие параметры (--port, --json, --lang...) и коды завершения: z51ctl --help.</source>
        <translation>Global options (--port, --json, --lang...) and exit statuses: z51ctl --help.</translation>
    </message>
</context>
</TS>
