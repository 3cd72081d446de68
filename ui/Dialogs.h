#pragma once
// Every message box, question, input dialog and file dialog of the program
// goes through this interface: the window uses the Qt one, tests a scripted
// one that records the texts and answers from a queue.

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace z51::app {

enum class Buttons { OkCancel, YesNo };
// Which answer Enter gives: OK or Yes, as on the original platform, or the
// safe one before something that cannot be undone (erasing, flashing).
enum class DefaultAnswer { Proceed, Safe };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A note with an OK button.
    virtual void Message(const QString& title, const QString& text) = 0;
    // A failure said with an OK button: as a note, with the error icon where
    // the dialogs have icons.
    virtual void Failure(const QString& title, const QString& text) { Message(title, text); }
    // A question; true for OK or Yes.
    virtual bool Ask(const QString& title, const QString& text, Buttons buttons,
                     DefaultAnswer defaultAnswer = DefaultAnswer::Proceed) = 0;
    // A question with answers of its own (button texts, left to right): the
    // index of the one chosen, or -1 when the box is closed without one.
    // Enter gives `defaultIndex`; Escape gives `cancelIndex`.
    virtual int Choose(const QString& title, const QString& text, const QStringList& answers, int defaultIndex,
                       int cancelIndex) = 0;
    virtual std::optional<QString> InputText(const QString& title, const QString& prompt, const QString& proposed) = 0;
    // File dialogs take the filter as "description | pattern", several
    // separated by ";;". The save dialog asks before replacing an existing file.
    virtual std::optional<QString> OpenFile(const QString& filter, const QString& defaultSuffix) = 0;
    virtual std::optional<QString> SaveFile(const QString& filter, const QString& defaultSuffix) = 0;
    // The standard error box for errors from files and the like.
    virtual void Error(const QString& text) = 0;
};

// The real dialogs, owned by a window.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* owner) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }
    void Message(const QString& title, const QString& text) override;
    void Failure(const QString& title, const QString& text) override;
    bool Ask(const QString& title, const QString& text, Buttons buttons, DefaultAnswer defaultAnswer) override;
    int Choose(const QString& title, const QString& text, const QStringList& answers, int defaultIndex,
               int cancelIndex) override;
    std::optional<QString> InputText(const QString& title, const QString& prompt, const QString& proposed) override;
    std::optional<QString> OpenFile(const QString& filter, const QString& defaultSuffix) override;
    std::optional<QString> SaveFile(const QString& filter, const QString& defaultSuffix) override;
    void Error(const QString& text) override;

private:
    QWidget* owner_;
};

// The message box buttons of a question and the one Enter presses.
struct QuestionButtons {
    int buttons;        // QMessageBox::StandardButtons
    int defaultButton;  // QMessageBox::StandardButton
};
QuestionButtons ButtonsFor(Buttons buttons, DefaultAnswer defaultAnswer);

// "description | *.ext" as Qt writes filters: "description (*.ext)".
QString QtFilter(const QString& filter);

}  // namespace z51::app
