#pragma once
// Dialogs for GUI tests: every text shown is recorded, every question and
// file dialog is answered from a queue (an empty queue answers Cancel).

#include "ui/Dialogs.h"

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
        app::DefaultAnswer defaultAnswer = app::DefaultAnswer::Proceed;  // questions only
    };

    void Message(const QString& title, const QString& text) override { shown.push_back({"message", title, text}); }
    bool Ask(const QString& title, const QString& text, app::Buttons,
             app::DefaultAnswer defaultAnswer = app::DefaultAnswer::Proceed) override {
        shown.push_back({"ask", title, text, defaultAnswer});
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Answered from `choices`; an empty queue closes the box (-1).
    int Choose(const QString& title, const QString& text, const QStringList& options, int defaultIndex,
               int cancelIndex) override {
        shown.push_back({"choose", title, text});
        lastChoice = {options, defaultIndex, cancelIndex};
        if (choices.empty()) return -1;
        const int choice = choices.front();
        choices.pop_front();
        return choice;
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

    std::deque<bool> answers;  // questions: true = OK / Yes
    std::deque<int> choices;   // questions with answers of their own
    struct Choice {
        QStringList options;
        int defaultIndex = -1;
        int cancelIndex = -1;
    } lastChoice;
    std::deque<std::optional<QString>> texts;  // input and file dialogs
    std::vector<Shown> shown;

private:
    // Copies the queued answer out as a plain QString: copying the optional
    // itself trips g++ 12's -Wmaybe-uninitialized at -O2.
    std::optional<QString> Next() {
        if (texts.empty()) return std::nullopt;
        const bool given = texts.front().has_value();
        QString text = given ? *texts.front() : QString();
        texts.pop_front();
        if (!given) return std::nullopt;
        return std::optional<QString>(std::move(text));
    }
};

}  // namespace z51::testing
