#pragma once
// Dialogs for runs without anyone to answer them (--screenshots): every
// message goes to standard error, every question is answered no, and the run
// remembers that something went wrong so it can exit non-zero.

#include "ui/Dialogs.h"

namespace z51::app {

class StderrDialogs final : public Dialogs {
public:
    void Message(const QString& title, const QString& text) override;
    bool Ask(const QString& title, const QString& text, Buttons buttons, DefaultAnswer defaultAnswer) override;
    int Choose(const QString& title, const QString& text, const QStringList& answers, int defaultIndex,
               int cancelIndex) override;
    std::optional<QString> InputText(const QString& title, const QString& prompt, const QString& proposed) override;
    std::optional<QString> OpenFile(const QString& filter, const QString& defaultSuffix) override;
    std::optional<QString> SaveFile(const QString& filter, const QString& defaultSuffix) override;
    void Error(const QString& text) override;

    // A message, error or question came up: the run did not go as planned.
    bool Failed() const { return failed_; }

private:
    bool failed_ = false;
    void Print(const QString& title, const QString& text);
};

}  // namespace z51::app
