#pragma once
// Dialogs for GUI tests: every text shown is recorded, every question and
// file dialog is answered from a queue (an empty queue answers Cancel).

#include "app/Dialogs.h"

#include <deque>
#include <optional>
#include <vector>

namespace z51::testing {

class ScriptedDialogs final : public app::Dialogs {
public:
    struct Shown {
        QString kind;  // "message", "ask", "input", "open", "save", "error"
        QString title;
        QString text;
    };

    void Message(const QString& title, const QString& text) override { shown.push_back({"message", title, text}); }
    bool Ask(const QString& title, const QString& text, app::Buttons) override {
        shown.push_back({"ask", title, text});
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> InputText(const QString& title, const QString& prompt, const QString& proposed) override {
        shown.push_back({"input", title, prompt + "|" + proposed});
        return Next();
    }
    std::optional<QString> OpenFile(const QString& filter, const QString& suffix) override {
        shown.push_back({"open", suffix, filter});
        return Next();
    }
    std::optional<QString> SaveFile(const QString& filter, const QString& suffix) override {
        shown.push_back({"save", suffix, filter});
        return Next();
    }
    void Error(const QString& text) override { shown.push_back({"error", QString(), text}); }

    std::deque<bool> answers;              // questions: true = OK / Yes
    std::deque<std::optional<QString>> texts;  // input and file dialogs
    std::vector<Shown> shown;

private:
    std::optional<QString> Next() {
        if (texts.empty()) return std::nullopt;
        auto text = texts.front();
        texts.pop_front();
        return text;
    }
};

}  // namespace z51::testing
