/*
 * Stands in for the window's dialogs by printing each message, question or file prompt as one line
 * on standard error, headed by the program name and the title. Every call goes through Print,
 * which sets the failure flag, so a run that reached any dialog ends up reporting Failed. Each
 * question gets its negative answer, and the line says which one: Ask gives false, Choose gives
 * the cancel index, and text or file inputs give no value.
 */
#include "ui/StderrDialogs.h"

#include <QCoreApplication>

#include <iostream>

namespace z51::app {

void StderrDialogs::Print(const QString& title, const QString& text) {
    failed_ = true;
    QString line = text;
    // Newlines become spaces so each report stays one line of standard error.
    line.replace('\n', ' ');
    std::cerr << "z51-configurator: " << title.toStdString() << ": " << line.toStdString() << "\n";
}

void StderrDialogs::Message(const QString& title, const QString& text) { Print(title, text); }

bool StderrDialogs::Ask(const QString& title, const QString& text, Buttons, DefaultAnswer) {
    // The note is appended to the printed text only, so the log shows that "no" was taken without
    // asking.
    Print(title, text + QCoreApplication::translate("z51::app::Dialogs", " (нет ответа: \"нет\")"));
    return false;
}

int StderrDialogs::Choose(const QString& title, const QString& text, const QStringList& answers, int, int cancelIndex) {
    // When cancelIndex is out of range, e.g. -1, the note shows an empty answer, yet -1 is still
    // returned.
    const QString given = cancelIndex >= 0 && cancelIndex < answers.size() ? answers[cancelIndex] : QString();
    Print(title, text + QCoreApplication::translate("z51::app::Dialogs", " (нет ответа: \"%1\")").arg(given));
    return cancelIndex;
}

std::optional<QString> StderrDialogs::InputText(const QString& title, const QString& prompt, const QString&) {
    Print(title, prompt);
    return std::nullopt;
}

std::optional<QString> StderrDialogs::OpenFile(const QString& filter, const QString&) {
    Print(QCoreApplication::translate("z51::app::Dialogs", "Открыть файл"), filter);
    return std::nullopt;
}

std::optional<QString> StderrDialogs::SaveFile(const QString& filter, const QString&) {
    Print(QCoreApplication::translate("z51::app::Dialogs", "Сохранить файл"), filter);
    return std::nullopt;
}

void StderrDialogs::Error(const QString& text) {
    Print(QCoreApplication::translate("z51::app::Dialogs", "Ошибка"), text);
}

}  // namespace z51::app
