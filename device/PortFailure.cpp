/*
 * Builds the user-facing Russian text for port failures. DescribePortFailure chooses one sentence
 * per PortProblem, puts the port name in with Fill, and appends the system's reason in parentheses
 * where one was recorded. For a busy port it also lists the programs holding it. DeviceFailureText
 * puts the common caption on its own line first; when no port problem was recorded, it picks the
 * text from the operation's result instead.
 */
#include "device/PortFailure.h"

#include "settings/SystemReason.h"
#include "settings/UserText.h"

#include "device/ReplyReceiver.h"

namespace z51::device {

namespace {

using settings::Fill;

// An empty port name is replaced by the "not set" text so the sentences never show an empty name.
std::string Named(const std::string& port) { return port.empty() ? Z51_TR("device", "(не задан)") : port; }

// Produces "sentence (reason)." when a detail is present and "sentence." otherwise.
std::string WithDetail(std::string sentence, const std::string& detail) {
    // The system's reason in Russian, like the sentence around it.
    if (!detail.empty()) sentence += " (" + settings::TranslateReason(detail) + ")";
    return sentence + ".";
}

// Who holds a busy port, and what to do when it is ModemManager, which
// probes every new ACM port for several seconds after it appears.
std::string Holders(const PortFailure& f) {
    // With no known holders the busy sentence stands alone.
    if (f.holders.empty()) return {};
    std::string text = Z51_TR("device", " Порт открыт: ");
    bool modemManager = false;
    for (std::size_t i = 0; i < f.holders.size(); ++i) {
        if (i) text += ", ";
        text += f.holders[i];
        // rfind at position 0 is a prefix test, so "ModemManager (PID 812)" matches. The hint is
        // added once even if several holders match.
        modemManager = modemManager || f.holders[i].rfind("ModemManager", 0) == 0;
    }
    text += ".";
    if (modemManager) {
        text += Z51_TR("device",
                       " ModemManager проверяет новый порт несколько секунд после подключения: подождите и "
                       "повторите или остановите его (sudo systemctl stop ModemManager).");
    }
    return text;
}

}  // namespace

std::string DescribePortFailure(const PortFailure& f) {
    const std::string port = Named(f.port);
    switch (f.problem) {
        // No problem yields empty text.
        case PortProblem::None: return {};
        case PortProblem::NotFound:
            // An unset port gets its own advice to search for the port or enter one, instead of a
            // sentence with the placeholder name.
            return f.port.empty() ? Z51_TR("device", "Порт не задан: найдите трекер поиском порта или укажите порт.")
                                  : Fill(Z51_TR("device", "Порт %1 не существует."), {port});
        case PortProblem::NotSerial: return Fill(Z51_TR("device", "%1 не является последовательным портом."), {port});
        case PortProblem::Busy:
            return WithDetail(Fill(Z51_TR("device", "Порт %1 занят другой программой"), {port}), f.detail) + Holders(f);
        case PortProblem::PermissionDenied:
            return Fill(Z51_TR("device",
                               "Нет прав на чтение и запись порта %1. Добавьте пользователя в группу dialout "
                               "(sudo usermod -aG dialout $USER) и войдите в систему заново."),
                        {port});
        case PortProblem::LineSettings:
            return WithDetail(Fill(Z51_TR("device", "Порт %1 не принимает параметры линии"), {port}), f.detail);
        // An unplugged port uses the same wording as PortLostText and ignores the detail.
        case PortProblem::PortGone: return PortLostText(port);
        case PortProblem::LinkLost:
            return WithDetail(
                Fill(Z51_TR("device", "Связь с портом %1 потеряна во время обмена: трекер отключён?"), {port}),
                f.detail);
        case PortProblem::Other: return WithDetail(Fill(Z51_TR("device", "Порт %1 не открывается"), {port}), f.detail);
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

std::string DeviceFailureText(Result result, const PortFailure& failure, const std::string& port) {
    const std::string text = DeviceFailureCaption() + "\n";
    // A recorded port problem takes precedence over the result code.
    if (failure.problem != PortProblem::None) return text + DescribePortFailure(failure);
    switch (result) {
        // A closed port with no recorded problem is described as the generic "does not open" case
        // on the given port, with no detail.
        case Result::PortClosed: return text + DescribePortFailure({PortProblem::Other, port, {}});
        case Result::Timeout: return text + Fill(Z51_TR("device", "Нет ответа от трекера на порту %1."), {Named(port)});
        // Any other negative result is reported as an unrecognized reply on that port.
        default:
            return text +
                   Fill(Z51_TR("device", "Ответ на порту %1 не распознан (не тот тип или повреждён)."), {Named(port)});
    }
}

std::string PortLostText(const std::string& port) {
    return Fill(Z51_TR("device", "Связь с трекером потеряна: порт %1 исчез"), {port});
}

std::string DeviceFailureCaption() { return Z51_TR("device", "Устройство не подключено или занято"); }

}  // namespace z51::device
