#include "device/PortFailure.h"

#include "settings/SystemReason.h"

#include "device/ReplyReceiver.h"

namespace z51::device {

namespace {

std::string Named(const std::string& port) { return port.empty() ? std::string("(не задан)") : port; }

std::string WithDetail(std::string sentence, const std::string& detail) {
    // The system's reason in Russian, like the sentence around it.
    if (!detail.empty()) sentence += " (" + settings::TranslateReason(detail) + ")";
    return sentence + ".";
}

// Who holds a busy port, and what to do when it is ModemManager, which
// probes every new ACM port for several seconds after it appears.
std::string Holders(const PortFailure& f) {
    if (f.holders.empty()) return {};
    std::string text = " Порт открыт: ";
    bool modemManager = false;
    for (std::size_t i = 0; i < f.holders.size(); ++i) {
        if (i) text += ", ";
        text += f.holders[i];
        modemManager = modemManager || f.holders[i].rfind("ModemManager", 0) == 0;
    }
    text += ".";
    if (modemManager) {
        text +=
            " ModemManager проверяет новый порт несколько секунд после подключения: подождите и повторите или "
            "остановите его (sudo systemctl stop ModemManager).";
    }
    return text;
}

}  // namespace

std::string DescribePortFailure(const PortFailure& f) {
    const std::string port = Named(f.port);
    switch (f.problem) {
        case PortProblem::None: return {};
        case PortProblem::NotFound:
            return f.port.empty() ? "Порт не задан: найдите трекер поиском порта или укажите порт."
                                  : "Порт " + port + " не существует.";
        case PortProblem::NotSerial: return port + " не является последовательным портом.";
        case PortProblem::Busy: return WithDetail("Порт " + port + " занят другой программой", f.detail) + Holders(f);
        case PortProblem::PermissionDenied:
            return "Нет прав на чтение и запись порта " + port +
                   ". Добавьте пользователя в группу dialout (sudo usermod -aG dialout $USER) и войдите в "
                   "систему заново.";
        case PortProblem::LineSettings: return WithDetail("Порт " + port + " не принимает параметры линии", f.detail);
        case PortProblem::PortGone: return PortLostText(port);
        case PortProblem::LinkLost:
            return WithDetail("Связь с портом " + port + " потеряна во время обмена: трекер отключён?", f.detail);
        case PortProblem::Other: return WithDetail("Порт " + port + " не открывается", f.detail);
    }
    return {};
}

std::string DeviceFailureText(Result result, const PortFailure& failure, const std::string& port) {
    std::string text = "Устройство не подключено или занято\n";
    if (failure.problem != PortProblem::None) return text + DescribePortFailure(failure);
    switch (result) {
        case Result::PortClosed: return text + DescribePortFailure({PortProblem::Other, port, {}});
        case Result::Timeout: return text + "Нет ответа от трекера на порту " + Named(port) + ".";
        default: return text + "Ответ на порту " + Named(port) + " не распознан (не тот тип или повреждён).";
    }
}

std::string PortLostText(const std::string& port) { return "Связь с трекером потеряна: порт " + port + " исчез"; }

}  // namespace z51::device
